// Both programs started where there is no display: one line that says so, and exit code 1,
// rather than Qt's abort.
#include "shared/app/DisplayCheck.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace lc;

TEST(DisplayCheck, AWindowNeedsADisplayThatAnswersOnlyOnX11AndWayland)
{
    struct Case {
        const char* platform;
        bool x11;
        bool wayland;
        bool missing;
    };
    const Case cases[] = {
        {"", false, false, true},
        {"", true, false, false},
        {"", false, true, false},
        {"xcb", false, false, true},
        {"xcb", false, true, true},
        {"xcb", true, false, false},
        {"wayland", true, false, true},
        {"wayland-egl", false, true, false},
        {"wayland;xcb", true, false, false},
        {"wayland;xcb", false, false, true},
        {"xcb:nograb", false, false, true},
        {"offscreen", false, false, false},
        {"minimal", false, false, false},
        {"xcb;offscreen", false, false, false},
    };
    for (const Case& c : cases) {
        // Named and answering, named and silent, or not named at all: only an answer counts.
        for (const bool named : {false, true}) {
            const DisplayEnvironment environment{c.platform, named || c.x11 ? ":0" : "",
                                                 named || c.wayland ? "wayland-0" : "", c.x11, c.wayland};
            const std::optional<std::string> message = MissingDisplayMessage("labelcraft", environment);
            EXPECT_EQ(message.has_value(), c.missing) << "'" << c.platform << "' " << c.x11 << c.wayland << named;
            if (message && named) {
                EXPECT_NE(message->find("cannot reach the display WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0"),
                          std::string::npos) << *message;
            }
        }
    }
}

TEST(DisplayCheck, TheProgramArgumentChoosesThePlatformBeforeTheEnvironment)
{
    char program[] = "scalecraft";
    char option[] = "-platform";
    char offscreen[] = "offscreen";
    char folder[] = "/tmp";
    char* withOption[] = {program, option, offscreen, folder};
    EXPECT_EQ(CurrentDisplayEnvironment(4, withOption).platform, "offscreen");
}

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

Said startWithout(const char* path, const std::map<QString, QString>& set)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    for (const auto& [variable, value] : set) {
        environment.insert(variable, value);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromLocal8Bit(path), {});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "not an abort";
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(DisplayCheck, BothProgramsSayInOneLineThatTheyNeedAGraphicalSession)
{
    for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
        SCOPED_TRACE(path);
        const Said said = startWithout(path, {});
        EXPECT_EQ(said.exitCode, 1);
        EXPECT_EQ(said.error.count(u'\n'), 1) << said.error.toStdString();
        EXPECT_TRUE(said.error.contains(QStringLiteral("needs a graphical session"))) << said.error.toStdString();
        EXPECT_TRUE(said.error.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen"))) << said.error.toStdString();
    }
}

TEST(DisplayCheck, BothProgramsNameInOneLineTheDisplayThatDoesNotAnswer)
{
    const QString display = silentX11Display();
    const QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    struct Case {
        std::map<QString, QString> set;
        QString named;
    };
    const Case cases[] = {
        {{{QStringLiteral("DISPLAY"), display}}, QStringLiteral("DISPLAY=") + display},
        {{{QStringLiteral("DISPLAY"), display}, {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}},
         QStringLiteral("DISPLAY=") + display},
        // A dropped ssh forward: nothing listens on its port any more.
        {{{QStringLiteral("DISPLAY"), QStringLiteral("127.0.0.1") + display}},
         QStringLiteral("DISPLAY=127.0.0.1") + display},
        {{{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-silent")},
          {QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()}},
         QStringLiteral("WAYLAND_DISPLAY=wayland-silent")},
        // Past the check, Qt itself finds no platform it can open.
        {{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform")}},
         QStringLiteral("(QT_QPA_PLATFORM=no-such-platform)")},
    };
    for (const char* path : {LABELCRAFT_PROGRAM, SCALECRAFT_PROGRAM}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(path + (" " + c.named.toStdString()));
            const Said said = startWithout(path, c.set);
            EXPECT_EQ(said.exitCode, 1);
            EXPECT_EQ(said.error.count(u'\n'), 1) << said.error.toStdString();
            EXPECT_TRUE(said.error.contains(c.named)) << said.error.toStdString();
        }
    }
}
