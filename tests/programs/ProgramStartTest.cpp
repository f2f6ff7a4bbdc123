// Both programs open their windows where Qt would open a bare program's, and where Qt opens none
// they say in one line which display or platform failed and end with 1, rather than Qt's abort.
#include "shared/app/XServerProbe.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>

namespace {

// An X display number that no server on this machine listens on.
QString silentX11Display()
{
    for (int number = 42;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            return QStringLiteral(":%1").arg(number);
        }
    }
}

struct Said {
    int exitCode = -1;
    bool crashed = false;
    QString error;
};

using Variables = std::map<QString, QString>;

// The environment of a session that names no display and chose no platform, with a runtime folder
// of its own, plus what `set` holds; a variable set to "-" is left out.
QProcessEnvironment sessionEnvironment(const QTemporaryDir& runtime, const Variables& set)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The desktop's names too: Qt tries X11 first on GNOME.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                 "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const auto& [variable, value] : set) {
        if (value == u"-") {
            environment.remove(variable);
        } else {
            environment.insert(variable, value);
        }
    }
    return environment;
}

Said finish(QProcess& process)
{
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    return {process.exitCode(), process.exitStatus() == QProcess::CrashExit,
            QString::fromUtf8(process.readAllStandardError())};
}

Said start(const char* path, const QStringList& arguments, const Variables& set)
{
    const QTemporaryDir runtime;
    EXPECT_TRUE(runtime.isValid());
    QProcess process;
    process.setProcessEnvironment(sessionEnvironment(runtime, set));
    process.start(QString::fromLocal8Bit(path), arguments);
    return finish(process);
}

// The program's name as it begins its line.
QString programOf(const char* path)
{
    return QFileInfo(QString::fromLocal8Bit(path)).fileName();
}

void expectOneLine(const Said& said, const QString& line)
{
    EXPECT_FALSE(said.crashed) << "not an abort";
    EXPECT_EQ(said.exitCode, 1);
    EXPECT_EQ(said.error.toStdString(), (line + u'\n').toStdString());
}

// A live X server of the test's own on a display number that was free, for as long as it lives.
class LiveXServer {
public:
    explicit LiveXServer(const QStringList& options = {})
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (server.isEmpty()) {
            return;
        }
        // The server writes its display number once it takes connections. It does not reset when
        // its last client leaves, which would turn away a client that came meanwhile.
        m_process.start(server, QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp"), QStringLiteral("-noreset")} +
                                    options);
        const QDeadlineTimer deadline(60000);
        QByteArray said;
        while (!said.contains('\n') && m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            m_process.waitForReadyRead(int(deadline.remainingTime()));
            said += m_process.readAllStandardOutput();
        }
        if (said.contains('\n')) {
            m_display = u':' + QString::fromLatin1(said.trimmed());
        }
    }
    ~LiveXServer()
    {
        m_process.terminate();
        m_process.waitForFinished(30000);
    }
    LiveXServer(const LiveXServer&) = delete;
    LiveXServer& operator=(const LiveXServer&) = delete;

    bool installed() const { return m_process.program().size() > 0; }
    // Empty when the server did not come up.
    const QString& display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

} // namespace

TEST(DisplayCheck, BothProgramsSayInOneLineWhichDisplayOrPlatformFailed)
{
    const QString dead = silentX11Display();
    struct Case {
        QStringList arguments;
        Variables set;
        QString line; // after "labelcraft: " or "scalecraft: "
    };
    const Case cases[] = {
        {{}, {}, QStringLiteral("needs a graphical session (X11 or Wayland) to open its windows and finds no display "
                                "here (DISPLAY, WAYLAND_DISPLAY)")},
        {{}, {{QStringLiteral("DISPLAY"), dead}},
         QStringLiteral("cannot open its windows on the X display DISPLAY=") + dead},
        // A dropped ssh forward: nothing listens on its port any more.
        {{}, {{QStringLiteral("DISPLAY"), QStringLiteral("127.0.0.1") + dead}},
         QStringLiteral("cannot open its windows on the X display DISPLAY=127.0.0.1") + dead},
        {{QStringLiteral("-display"), dead}, {},
         QStringLiteral("cannot open its windows on the X display %1 given by -display").arg(dead)},
        {{QStringLiteral("-platform"), QStringLiteral("xcb")}, {},
         QStringLiteral("cannot open its windows with -platform xcb on the X display (DISPLAY is not set)")},
        {{}, {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")}},
         QStringLiteral("cannot open its windows with QT_QPA_PLATFORM=wayland on the Wayland display wayland-0 "
                        "(WAYLAND_DISPLAY is not set)")},
        // The Wayland library's own line on the missing runtime folder is not shown as well.
        {{},
         {{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-silent")},
          {QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("-")}},
         QStringLiteral("cannot open its windows on the Wayland display WAYLAND_DISPLAY=wayland-silent "
                        "(XDG_RUNTIME_DIR is not set) nor on the X display (DISPLAY is not set)")},
        // Qt takes a platform named in capitals in small letters; the Wayland library's line is held
        // for it as well.
        {{},
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("Wayland")},
          {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-silent")},
          {QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("-")}},
         QStringLiteral("cannot open its windows with QT_QPA_PLATFORM=Wayland on the Wayland display "
                        "WAYLAND_DISPLAY=wayland-silent (XDG_RUNTIME_DIR is not set)")},
        {{}, {{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-silent")}, {QStringLiteral("DISPLAY"), dead}},
         QStringLiteral("cannot open its windows on the Wayland display WAYLAND_DISPLAY=wayland-silent nor on the X "
                        "display DISPLAY=") + dead},
        {{}, {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform")}},
         QStringLiteral("cannot open its windows with QT_QPA_PLATFORM=no-such-platform on the platform "
                        "\"no-such-platform\", which is not installed")},
    };
    for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(path + (" " + c.line.toStdString()));
            expectOneLine(start(path, c.arguments, c.set), programOf(path) + QStringLiteral(": ") + c.line);
        }
    }
}

// With a live X server: "-display" opens the windows there as in any Qt program, and a platform
// chosen over it is the one named when it fails.
TEST(DisplayCheck, BothProgramsTakeTheDisplayAndPlatformQtTakes)
{
    const LiveXServer server;
    if (!server.installed()) {
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    }
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not come up";
    for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
        SCOPED_TRACE(path);
        // The library ends the program, with 0, once its first window has painted.
        const Said opened = start(path, {QStringLiteral("-display"), server.display()},
                                  {{QStringLiteral("LD_PRELOAD"), QStringLiteral(QUIT_AT_FIRST_PAINT)}});
        EXPECT_FALSE(opened.crashed);
        EXPECT_EQ(opened.exitCode, 0) << opened.error.toStdString();
        EXPECT_FALSE(opened.error.contains(QStringLiteral("cannot open"))) << opened.error.toStdString();

        expectOneLine(start(path, {}, {{QStringLiteral("DISPLAY"), server.display()},
                                       {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")}}),
                      programOf(path) + QStringLiteral(": cannot open its windows with QT_QPA_PLATFORM=wayland on "
                                                       "the Wayland display wayland-0 (WAYLAND_DISPLAY is not set)"));
    }
}

// A compositor that starts a program hands it a connection in WAYLAND_SOCKET, which can be used once:
// the program leaves it to Qt, whose Wayland platform speaks on it first. (A program that had
// connected and let go would have closed it; Qt would then look for the display wayland-0.)
TEST(DisplayCheck, BothProgramsLeaveAHandedInWaylandConnectionToQt)
{
    for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
        SCOPED_TRACE(path);
        int ends[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        const int compositor = ends[0];
        const int handedIn = ends[1];
        const QTemporaryDir runtime;
        QProcess process;
        process.setProcessEnvironment(
            sessionEnvironment(runtime, {{QStringLiteral("WAYLAND_SOCKET"), QString::number(handedIn)},
                                         {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0")}}));
        process.setChildProcessModifier([handedIn] { ::fcntl(handedIn, F_SETFD, 0); });
        process.start(QString::fromLocal8Bit(path), {});
        ::close(handedIn);

        // The first request on a Wayland connection goes to the display object, whose id is 1.
        pollfd ready{compositor, POLLIN, 0};
        ASSERT_EQ(::poll(&ready, 1, 120000), 1) << "nothing came on the connection";
        std::uint32_t header[2] = {0, 0};
        ASSERT_EQ(::recv(compositor, header, sizeof header, MSG_WAITALL), ssize_t(sizeof header));
        EXPECT_EQ(header[0], 1U);
        process.kill();
        process.waitForFinished(120000);
        ::close(compositor);
    }
}

namespace {

// Both Qt's and ours where the programs end: each line apart, the last line break dropped.
QStringList linesOf(const QString& error)
{
    QStringList lines = error.split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// A folder of platform plugins for QT_PLUGIN_PATH whose X platform plugin is the installed one but
// for one library it needs, which no machine has: Qt finds the plugin and reads its metadata, and
// the system's loader refuses it, as where a library of Qt's is missing.
class UnloadableXcbPlugin {
public:
    UnloadableXcbPlugin()
    {
        QFile installed(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so"));
        if (!m_folder.isValid() || !installed.open(QIODevice::ReadOnly)) {
            return;
        }
        m_installed = true;
        QByteArray plugin = installed.readAll();
        // The name is a string of the dynamic string table, between two zero bytes.
        const QByteArray needed("\0libQt6XcbQpa.so.6\0", 19);
        if (plugin.count(needed) != 1 || !QDir(m_folder.path()).mkdir(QStringLiteral("platforms"))) {
            return;
        }
        plugin.replace(needed, QByteArray("\0libQt6XcbQpX.so.6\0", 19));
        QFile copy(m_folder.filePath(QStringLiteral("platforms/libqxcb.so")));
        m_made = copy.open(QIODevice::WriteOnly) && copy.write(plugin) == plugin.size();
    }

    bool installed() const { return m_installed; }
    bool made() const { return m_made; }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_installed = false;
    bool m_made = false;
};

const QString kNotLoaded = QStringLiteral(": cannot open its windows on the platform \"xcb\", whose plugin could not be "
                                          "loaded (a library it needs may be missing; reinstalling the Qt packages "
                                          "mends it)");

// A display that works and an X platform plugin that cannot be loaded (the commonest way a Qt
// program fails to start on Linux).
class DisplayCheckPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_server.installed() || !m_plugin.installed()) {
            GTEST_SKIP() << "Xvfb or Qt's X platform plugin is not installed (scripts/install-deps.sh installs them)";
        }
        ASSERT_FALSE(m_server.display().isEmpty()) << "Xvfb did not come up";
        ASSERT_TRUE(m_plugin.made());
    }

    Variables session(Variables more = {}) const
    {
        more.emplace(QStringLiteral("DISPLAY"), m_server.display());
        more.emplace(QStringLiteral("QT_PLUGIN_PATH"), m_plugin.path());
        return more;
    }

private:
    const LiveXServer m_server;
    const UnloadableXcbPlugin m_plugin;
};

} // namespace

// The plugin is named, not the display.
TEST_F(DisplayCheckPlugin, BothProgramsNameAPlatformPluginThatCouldNotBeLoaded)
{
    // Qt found the plugin and could not load it; it did not try the display.
    const Said bare = start(BARE_WINDOW, {}, session());
    EXPECT_TRUE(bare.crashed);
    EXPECT_TRUE(linesOf(bare.error).contains(
        QStringLiteral("qt.qpa.plugin: Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.")))
        << bare.error.toStdString();
    EXPECT_FALSE(bare.error.contains(QStringLiteral("could not connect"))) << bare.error.toStdString();

    for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
        SCOPED_TRACE(path);
        expectOneLine(start(path, {}, session()), programOf(path) + kNotLoaded);
        // QT_DEBUG_PLUGINS=0 asks Qt for nothing.
        expectOneLine(start(path, {}, session({{QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("0")}})),
                      programOf(path) + kNotLoaded);
    }
}

// Where the user asks Qt why (QT_DEBUG_PLUGINS, logging rules), what Qt says follows the line: the
// library the plugin misses among it, as a bare Qt program says it.
TEST_F(DisplayCheckPlugin, QtsDiagnosisFollowsTheLineWhereTheUserAskedForIt)
{
    const Variables asking[] = {
        {{QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1")}},
        {{QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.core.library.debug=true")}},
    };
    for (const Variables& asked : asking) {
        SCOPED_TRACE(asked.begin()->first.toStdString());
        const Variables set = session(asked);
        QStringList diagnosis;
        const Said bare = start(BARE_WINDOW, {}, set);
        for (const QString& line : linesOf(bare.error)) {
            if (line.contains(QStringLiteral("libQt6XcbQpX.so.6")) || line.startsWith(QStringLiteral("qt.qpa.plugin: Could not load"))) {
                diagnosis.push_back(line);
            }
        }
        ASSERT_GE(diagnosis.size(), 2) << bare.error.toStdString();

        for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
            SCOPED_TRACE(path);
            const Said said = start(path, {}, set);
            EXPECT_FALSE(said.crashed);
            EXPECT_EQ(said.exitCode, 1);
            QStringList lines = linesOf(said.error);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.takeFirst().toStdString(), (programOf(path) + kNotLoaded).toStdString());
            for (const QString& line : diagnosis) {
                EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\nnot in\n" << said.error.toStdString();
            }
        }
    }
}

// Told to end at the first warning, Qt ends the programs where it ends a bare program, at the line
// on the display that does not answer, and that line reaches standard error first.
TEST(DisplayCheck, AWarningThatEndsTheProgramStillReachesStandardError)
{
    const Variables set = {{QStringLiteral("DISPLAY"), silentX11Display()}, {QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1")}};
    const Said bare = start(BARE_WINDOW, {}, set);
    EXPECT_TRUE(bare.crashed);
    ASSERT_FALSE(bare.error.isEmpty());
    for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
        SCOPED_TRACE(path);
        const Said said = start(path, {}, set);
        EXPECT_TRUE(said.crashed);
        EXPECT_EQ(said.error.toStdString(), bare.error.toStdString());
    }
}

namespace {

// An X authority file of one cookie that serves every display.
bool writeAuthority(const QString& path, const QByteArray& cookie)
{
    const auto counted = [](const QByteArray& bytes) {
        return QByteArray(1, char(bytes.size() >> 8)) + char(bytes.size() & 0xFF) + bytes;
    };
    const QByteArray anyHost("\xFF\xFF", 2);
    const QByteArray entry = anyHost + counted({}) + counted({}) + counted("MIT-MAGIC-COOKIE-1") + counted(cookie);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(entry) == entry.size();
}

} // namespace

// An X server that takes only clients with its cookie turns away one without (as under sudo) or
// with another; the X library says why in its own words, and the line says the display refused.
TEST(DisplayCheck, BothProgramsSayThatTheXDisplayRefusedThem)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString serverCookies = folder.filePath(QStringLiteral("server"));
    const QString wrongCookie = folder.filePath(QStringLiteral("wrong"));
    ASSERT_TRUE(writeAuthority(serverCookies, QByteArray(16, '\x5A')));
    ASSERT_TRUE(writeAuthority(wrongCookie, QByteArray(16, '\x3C')));
    const LiveXServer server({QStringLiteral("-auth"), serverCookies});
    if (!server.installed()) {
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    }
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not come up";

    for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
        SCOPED_TRACE(path);
        const QString refused =
            programOf(path) + QStringLiteral(": cannot open its windows on the X display DISPLAY=%1, which refused the program")
                                  .arg(server.display());
        for (const QString& authority : {QStringLiteral("/dev/null"), wrongCookie}) {
            SCOPED_TRACE(authority.toStdString());
            const Said said = start(path, {}, {{QStringLiteral("DISPLAY"), server.display()}, {QStringLiteral("XAUTHORITY"), authority}});
            EXPECT_FALSE(said.crashed);
            EXPECT_EQ(said.exitCode, 1);
            QStringList lines = linesOf(said.error);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.takeLast().toStdString(), refused.toStdString());
            // Before it only the X library's lines, none of Qt's.
            for (const QString& line : lines) {
                EXPECT_FALSE(line.startsWith(QStringLiteral("qt.")) || line.contains(programOf(path))) << line.toStdString();
            }
        }
        // With the server's cookie the window opens.
        const Said opened = start(path, {QStringLiteral("-display"), server.display()},
                                  {{QStringLiteral("XAUTHORITY"), serverCookies},
                                             {QStringLiteral("LD_PRELOAD"), QStringLiteral(QUIT_AT_FIRST_PAINT)}});
        EXPECT_FALSE(opened.crashed);
        EXPECT_EQ(opened.exitCode, 0) << opened.error.toStdString();
    }
}

// The X server is asked as the X library asks it, on the same socket; only one that answers and
// turns away a client without authorisation refuses.
TEST(DisplayCheck, AnXServerIsAskedWhetherItTakesTheProgram)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString cookies = folder.filePath(QStringLiteral("server"));
    ASSERT_TRUE(writeAuthority(cookies, QByteArray(16, '\x5A')));
    const LiveXServer open;
    const LiveXServer guarded({QStringLiteral("-auth"), cookies});
    if (!open.installed()) {
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    }
    ASSERT_FALSE(open.display().isEmpty() || guarded.display().isEmpty()) << "Xvfb did not come up";
    const auto ask = [](const QString& display) { return lc::AskXServer(display.toStdString(), std::chrono::seconds(60)); };
    EXPECT_EQ(ask(open.display()), lc::XServerAnswer::Accepts);
    EXPECT_EQ(ask(open.display() + QStringLiteral(".0")), lc::XServerAnswer::Accepts);
    EXPECT_EQ(ask(QStringLiteral("unix") + open.display()), lc::XServerAnswer::Accepts);
    EXPECT_EQ(ask(guarded.display()), lc::XServerAnswer::Refuses);
    EXPECT_EQ(ask(QStringLiteral("unix") + guarded.display()), lc::XServerAnswer::Refuses);
    // The X libraries take no local socket for another protocol.
    EXPECT_EQ(ask(QStringLiteral("tcp/") + guarded.display()), lc::XServerAnswer::None);
    EXPECT_EQ(ask(QStringLiteral("inet/unix") + guarded.display()), lc::XServerAnswer::None);
    // The servers take no TCP connections; nothing answers where none listens.
    EXPECT_EQ(ask(QStringLiteral("127.0.0.1") + guarded.display()), lc::XServerAnswer::None);
    EXPECT_EQ(ask(silentX11Display()), lc::XServerAnswer::None);
    EXPECT_EQ(ask(QStringLiteral("no display")), lc::XServerAnswer::None);
}

// A platform that starts and finds no screen, as the framebuffer platform without its device, would
// end the program at its first window; the line says so first, as for any platform that fails.
TEST(DisplayCheck, BothProgramsSayInOneLineThatAPlatformFoundNoScreen)
{
    const Variables set = {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("linuxfb:fb=/nonexistent/fb0")}};
    const Said bare = start(BARE_WINDOW, {}, set);
    EXPECT_TRUE(bare.crashed);
    EXPECT_TRUE(linesOf(bare.error).contains(QStringLiteral("linuxfb: Failed to initialize screen"))) << bare.error.toStdString();
    for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
        SCOPED_TRACE(path);
        expectOneLine(start(path, {}, set),
                      programOf(path) + QStringLiteral(": cannot open its windows with QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/"
                                                       "fb0 on the platform \"linuxfb\", which finds no screen"));
    }
}
