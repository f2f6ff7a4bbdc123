#pragma once

#include "shared/text/CyrCodePage.h"

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <optional>

namespace lc {

class ScaleReply;

// Reading a label (its form part, then its execute part), an execute part alone (numbers above 90)
// or a logo back from a scale's memory. Each part is asked for its 3-byte header first; the length
// in it decides the data reads. The bytes after each part's header are kept as the scale sent them
// until the read ends and the window writes them whole (FileBytes).
class FormReadBack {
public:
    enum class Kind { Label, Image };

    // LoadBtnClick: the header read that opens the read.
    QByteArray Start(Kind kind, std::uint8_t number);

    // ProcessReply with a reply the link accepted. Returns the messages that replace the queue
    // (the window sends them with the closing TransferClose after them), or none when the queue
    // goes on as it is. A reply that does not answer the read outstanding (its address or count),
    // or a header whose length would not fit the upload buffer, throws the UserError to show.
    std::optional<QByteArray> ProcessReply(const ScaleReply& reply);

    // A header announced data: from now on the read has something to keep.
    bool Open() const { return m_open; }
    // 0 idle, 1 waiting for the first header, 2 reading the first part (or waiting for the execute
    // header), 3 reading the execute part.
    int ReadPhase() const { return m_phase; }
    Kind kind() const { return m_kind; }
    std::uint8_t number() const { return m_number; }
    // The bytes as the scale sent them.
    const QByteArray& Bytes() const { return m_bytes; }
    // What the read-back file holds: a logo as it came, a label in the Windows code page, converted
    // here once, in the code page its code-page line names (`fallback` for an execute part alone).
    QByteArray FileBytes(TCyrCodePage fallback) const;

    // The read ended, or failed: nothing more is kept.
    void Reset();

    bool operator==(const FormReadBack&) const = default;

private:
    struct Expected {
        char cmd;
        std::uint16_t offset;
        std::uint8_t count;
        bool header;

        bool operator==(const Expected&) const = default;
    };

    QByteArray ask(char cmd, std::uint16_t offset, std::uint8_t count, bool header);
    QByteArray partReads(char cmd, qsizetype objectLength);

    Kind m_kind = Kind::Label;
    std::uint8_t m_number = 0;
    int m_phase = 0;
    bool m_open = false;
    std::deque<Expected> m_expected;
    QByteArray m_bytes;
};

} // namespace lc
