#pragma once

#include "shared/link/ScaleLink.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <optional>

namespace lc::sim {

// Watches one ScaleLink the way its window would: status line, gauge, buttons, the end of a
// transfer and when each frame went out.
struct LinkProbe {
    explicit LinkProbe(ScaleLink& link);

    // Starts a transfer and runs the event loop until it ends; false when it never did.
    bool run(const QByteArray& messages, bool readRequested = false, std::uint8_t payloadFlags = 3);
    bool waitForEnd();

    ScaleLink& link;
    std::optional<TransferOutcome> outcome;
    QString status;
    StatusTone statusTone = StatusTone::Info;
    QStringList statusHistory;
    QList<int> progress;
    bool gaugeVisible = false;
    bool buttonsEnabled = true;
    QElapsedTimer clock;
    QList<qint64> sendTimes;
};

} // namespace lc::sim
