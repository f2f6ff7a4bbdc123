#include "shared/app/DisplayConnectionGuard.h"

#include "shared/app/PlatformFailure.h"
#include "shared/app/XServerProbe.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace lc {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct GuardState {
    std::string program;
    DisplayRequest request;
    bool diagnosisAsked = false;
    bool warningsMayEnd = false;
    std::vector<HeldMessage> held; // not yet passed on
    std::vector<QtLine> said;      // everything, for the one line
};

// The handlers run on whichever thread logs: the Wayland platform logs from its event thread, also
// while the guard ends. The state is read and dropped only under the lock; Qt's handler from before
// the guard outlives it, for a line that reached the guard's handler as it was taken back.
constinit std::mutex guardLock;
GuardState* guardState = nullptr;
std::atomic<QtMessageHandler> previousHandler{nullptr};

// QT_DEBUG_PLUGINS counts, as for Qt, when it is a number other than 0; logging rules when they
// are given.
bool DiagnosisAsked()
{
    return qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") != 0 || !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES") ||
           !qEnvironmentVariableIsEmpty("QT_LOGGING_CONF");
}

// Qt ends the program at the n-th warning (or critical line) when one of these holds a number
// other than 0 or no number at all.
bool WarningsMayEnd()
{
    const auto set = [](const char* variable) {
        bool number = false;
        const int value = qEnvironmentVariable(variable).toInt(&number, 0);
        return !qEnvironmentVariableIsEmpty(variable) && (!number || value != 0);
    };
    return set("QT_FATAL_WARNINGS") || set("QT_FATAL_CRITICALS");
}

void PassOn(const HeldMessage& message)
{
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.isEmpty() ? nullptr : message.category.constData());
    previousHandler.load()(message.type, context, message.text);
}

void PassOnHeld(GuardState& state)
{
    for (const HeldMessage& message : state.held) {
        PassOn(message);
    }
    state.held.clear();
}

// How long an X server that took the connection may take to answer whether it takes the program.
// A server that does not answer at all has already kept Qt from giving up.
constexpr std::chrono::milliseconds kXServerAnswerWait{10000};

SessionChecks CurrentSession()
{
    return {[](std::string_view category) {
                const QByteArray name(category.data(), qsizetype(category.size()));
                return QLoggingCategory(name.constData()).isWarningEnabled();
            },
            [](std::string_view display) { return AskXServer(display, kXServerAnswerWait) == XServerAnswer::Refuses; }};
}

// Says the one line in place of Qt's end, then, where the user asked for it, what Qt said, and
// ends the program. The caller holds the lock.
[[noreturn]] void EndWithTheLine(GuardState& state, std::vector<FailedPlatform> tried, const HeldMessage* last)
{
    if (tried.empty()) {
        tried = PlatformsQtCouldNotOpen(state.said, CurrentSession());
    }
    const std::string line = CannotOpenWindowsMessage(state.program, state.request, tried);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    if (state.diagnosisAsked) {
        PassOnHeld(state);
        if (last != nullptr) {
            PassOn(*last);
        }
    }
    std::fflush(stderr);
    std::_Exit(1);
}

void Hold(GuardState& state, HeldMessage message)
{
    state.said.push_back({message.category.toStdString(), message.text.toStdString()});
    if (state.warningsMayEnd) {
        PassOn(message);
    } else {
        state.held.push_back(std::move(message));
    }
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    HeldMessage message{type, QByteArray(context.category), text};
    std::unique_lock lock(guardLock);
    if (guardState == nullptr) {
        lock.unlock();
        PassOn(message);
        return;
    }
    // Qt found no platform it could open and would abort, suggesting a reinstall; or the Wayland
    // platform lost its compositor while it started, and ends the program right after saying so.
    if (type == QtFatalMsg) {
        EndWithTheLine(*guardState, {}, &message);
    }
    Hold(*guardState, message);
    if (WaylandConnectionLost(guardState->said.back())) {
        EndWithTheLine(*guardState, {}, nullptr);
    }
}

// The Wayland library writes its complaints (a missing XDG_RUNTIME_DIR) straight to standard error;
// while Qt looks for a platform they are held with Qt's own.
[[gnu::format(printf, 1, 0)]] void HoldWaylandLine(const char* format, va_list arguments)
{
    std::unique_lock lock(guardLock);
    if (guardState == nullptr) {
        lock.unlock();
        std::vfprintf(stderr, format, arguments);
        return;
    }
    char line[1024];
    std::vsnprintf(line, sizeof line, format, arguments);
    Hold(*guardState, {QtWarningMsg, QByteArray(), QString::fromLocal8Bit(line).trimmed()});
}

// Loads the Wayland library and hands its complaints to the guard; it stays loaded for the Wayland
// platform, which uses the same library. Nothing connects: a socket a compositor handed in is Qt's.
void HoldWaylandLines()
{
    void* wayland = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (wayland == nullptr) {
        return;
    }
    using LogFunction = void (*)(const char*, va_list);
    using SetHandler = void (*)(LogFunction);
    if (const auto setHandler = reinterpret_cast<SetHandler>(::dlsym(wayland, "wl_log_set_handler_client"))) {
        setHandler(HoldWaylandLine);
    }
}

} // namespace

DisplayConnectionGuard::DisplayConnectionGuard(const char* program, int argc, char* argv[])
{
    auto* state = new GuardState{program, CurrentDisplayRequest(argc, argv), DiagnosisAsked(), WarningsMayEnd(), {}, {}};
    const bool holdWaylandLines = MayTryWayland(state->request);
    {
        std::lock_guard lock(guardLock);
        guardState = state;
        previousHandler = qInstallMessageHandler(HoldMessage);
    }
    if (holdWaylandLines) {
        HoldWaylandLines();
    }
}

DisplayConnectionGuard::~DisplayConnectionGuard()
{
    std::unique_lock lock(guardLock);
    // A platform without a screen opens no window either: Qt would end the program at the first.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr && QGuiApplication::screens().isEmpty()) {
        EndWithTheLine(*guardState, {{QGuiApplication::platformName().toStdString(), PlatformFailure::NoScreen}},
                       nullptr);
    }
    qInstallMessageHandler(previousHandler.load());
    GuardState* state = std::exchange(guardState, nullptr);
    lock.unlock();
    // Lines that come meanwhile go their own way at once; none is lost.
    PassOnHeld(*state);
    delete state;
}

} // namespace lc
