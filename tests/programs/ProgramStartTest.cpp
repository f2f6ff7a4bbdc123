// Both programs open their windows where Qt would open a bare program's, and where Qt opens none
// they say in one line which display or platform failed and end with 1, rather than Qt's abort.
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "not an abort";
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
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
    EXPECT_EQ(said.exitCode, 1);
    EXPECT_EQ(said.error, line + u'\n');
}

// A live X server of the test's own on a display number that was free, for as long as it lives.
class LiveXServer {
public:
    LiveXServer()
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (server.isEmpty()) {
            return;
        }
        // The server writes its display number once it takes connections. It does not reset when
        // its last client leaves, which would turn away a client that came meanwhile.
        m_process.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                 QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp"), QStringLiteral("-noreset")});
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
