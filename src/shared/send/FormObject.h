#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace lc {

// What a label form, a logo, a report or a receipt form becomes in a scale's memory, and the write
// and read messages that move it there and back.

inline constexpr char cmdLabelForm = '>';
inline constexpr char cmdLabelExec = '?';
inline constexpr char cmdImage = 'G';

// The upload buffer: no object may be longer.
inline constexpr qsizetype kUploadBufferSize = 11000;
// A form object's header: 0xAA and its length less 3, then '^', 'R' and the channel digit.
inline constexpr qsizetype kObjectHeaderSize = 3;
inline constexpr qsizetype kFormHeaderSize = 6;
// Object bytes carried by one write message.
inline constexpr qsizetype kRecordBytes = 16;
// Header read: the 3 bytes of an object's header.
inline constexpr std::uint8_t kHeaderReadCount = 3;

// The start of a form object, printing on channel 1 or 2; its length is set by BuildWritePackets.
QByteArray FormObjectStart(int channel);
// 0xBB, the file's size low byte first, the file. A file that would not fit the upload buffer is a
// RangeError.
QByteArray ImageObject(QByteArrayView file);

// The object cut into write messages [Len, Cmd, 0, slot, offset lo, offset hi, count, bytes], 16
// bytes each and a shorter last one; a form object (0xAA) gets its length field first. An object
// longer than the upload buffer is a RangeError, and nothing is built.
QByteArray BuildWritePackets(char cmd, std::uint8_t slot, QByteArray object);

// [6, Cmd, 1, slot, offset lo, offset hi, count].
QByteArray ReadMessage(char cmd, std::uint8_t slot, std::uint16_t offset, std::uint8_t count);

} // namespace lc
