#pragma once

// Article records written by hand from the record tables, byte by byte, with a value other than
// zero in every field.

#include <QByteArray>

#include <initializer_list>
#include <utility>

namespace lc::testing {

struct BytesAt {
    qsizetype Offset;
    QByteArray Bytes;
};

inline QByteArray recordBytes(qsizetype size, std::initializer_list<BytesAt> fields, char filler = '\0')
{
    QByteArray record(size, filler);
    for (const BytesAt& field : fields) {
        record.replace(field.Offset, field.Bytes.size(), field.Bytes);
    }
    return record;
}

inline QByteArray counted(const QByteArray& text)
{
    return char(text.size()) + text;
}

// ZUK/JOV layout B. Name3 is cp1251 "Ябъл", Name4 fills its 31 characters.
inline QByteArray layoutBFixture()
{
    return recordBytes(214, {{0, counted("Apple")},
                             {32, counted("Red")},
                             {64, counted("\xDF\xE1\xFA\xEB")},
                             {96, counted(QByteArray(31, 'N'))},
                             {128, QByteArray("\x02\x01\xFF", 3)},
                             {131, counted("12345678")},
                             {140, counted("N5")},
                             {172, counted("N6")},
                             {204, QByteArray("\x99\x99\x99", 3)},
                             {207, QByteArray("\x45\x23\x01", 3)},
                             {210, QByteArray("\x93\x43\x7F\xAA", 4)}});
}

// ZUK/JOV layout A: price 12.50, tare 100 kg, the unused bytes 138..213 filled with 0x5A.
inline QByteArray layoutAFixture()
{
    QByteArray record = recordBytes(214, {{0, counted("Apple")},
                                          {32, counted("Red")},
                                          {64, counted("\xDF\xE1\xFA\xEB")},
                                          {96, counted(QByteArray(23, 'D'))},
                                          {120, QByteArray("\x02\x03\x07", 3)},
                                          {123, counted("ART-01")},
                                          {132, QByteArray("\x50\x12\x00", 3)},
                                          {135, QByteArray("\x00\x00\x10", 3)}});
    record.replace(138, 76, QByteArray(76, '\x5A'));
    return record;
}

// QAX: the layout B fixture's first 214 bytes, then Name7..Name11, Name12 full (63), Name13..15,
// and the reserved last byte.
inline QByteArray qaxFixture()
{
    QByteArray record = layoutBFixture() + QByteArray(631 - 214, '\0');
    const std::initializer_list<BytesAt> tail = {{214, counted("N7")},        {246, counted("N8")},
                                                 {278, counted("N9")},        {310, counted("N10")},
                                                 {342, counted("N11")},       {374, counted(QByteArray(63, 'W'))},
                                                 {438, counted("N13")},       {502, counted("N14")},
                                                 {566, counted("N15")},       {630, QByteArray("\xAA", 1)}};
    for (const BytesAt& field : tail) {
        record.replace(field.Offset, field.Bytes.size(), field.Bytes);
    }
    return record;
}

} // namespace lc::testing
