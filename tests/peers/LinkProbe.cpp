/*
 * Mirrors each signal of the watched ScaleLink into the probe's public fields, so a test can check
 * status, progress, gauge, buttons and outcome once the event loop has run.
 */
#include "peers/LinkProbe.h"

#include "peers/EventLoopWait.h"

namespace lc::sim {

LinkProbe::LinkProbe(ScaleLink& watched) : link(watched)
{
    QObject::connect(&link, &ScaleLink::statusChanged, [this](const QString& text, StatusTone tone) {
        status = text;
        statusTone = tone;
        statusHistory.append(text);
    });
    QObject::connect(&link, &ScaleLink::transferEnded, [this](TransferOutcome o) { outcome = o; });
    QObject::connect(&link, &ScaleLink::progressChanged, [this](int p) { progress.append(p); });
    QObject::connect(&link, &ScaleLink::gaugeVisibleChanged, [this](bool v) { gaugeVisible = v; });
    QObject::connect(&link, &ScaleLink::buttonsEnabledChanged, [this](bool e) { buttonsEnabled = e; });
    // Send times are milliseconds counted from construction, because the clock starts at the end
    // of the constructor.
    QObject::connect(&link, &ScaleLink::frameSent, [this](const QByteArray&) { sendTimes.append(clock.elapsed()); });
    clock.start();
}

bool LinkProbe::run(const QByteArray& messages, bool readRequested, std::uint8_t payloadFlags)
{
    // Cleared first so that waitForEnd stops at this transfer's end, not at an outcome left over
    // from an earlier run.
    outcome.reset();
    link.startTransfer(messages, readRequested, payloadFlags);
    return waitForEnd();
}

bool LinkProbe::waitForEnd()
{
    return waitUntil([this] { return outcome.has_value(); });
}

} // namespace lc::sim
