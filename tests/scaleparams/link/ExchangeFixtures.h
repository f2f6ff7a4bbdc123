#pragma once

#include "scaleparams/records/PluRecord.h"
#include "shared/link/FrameCodec.h"
#include "shared/link/ScaleReply.h"
#include "support/TestFiles.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

#include <memory>

namespace lc::testing {

// The messages of a queue, one per entry.
inline QList<QByteArray> splitQueue(const QByteArray& queue)
{
    QList<QByteArray> messages;
    for (qsizetype pos = 0; pos < queue.size();) {
        const qsizetype size = static_cast<std::uint8_t>(queue[pos]) + 1;
        messages.append(queue.mid(pos, size));
        pos += size;
    }
    return messages;
}

// A reply as the scale codes it: address 0, then the bytes given from Cmd on, then the sum.
inline ScaleReply replyOf(FrameCoding coding, const QByteArray& fromCmd)
{
    QByteArray message = fromCmd;
    message.prepend(static_cast<char>(fromCmd.size()));
    const ReplyDecoding decoded = decodeReply(coding, encodeFrame(coding, 0, message));
    EXPECT_TRUE(decoded.reply.has_value()) << decoded.fault.toStdString();
    return *decoded.reply;
}

inline std::unique_ptr<PluTable> emptyTable(int maxPlu)
{
    auto table = std::make_unique<PluTable>();
    table->MaxPluCount = static_cast<std::uint16_t>(maxPlu);
    return table;
}

} // namespace lc::testing
