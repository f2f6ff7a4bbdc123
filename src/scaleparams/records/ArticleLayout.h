#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>

namespace lc {

// A counted text inside a record: a length byte at Offset, then up to Capacity characters.
struct CountedField {
    qsizetype Offset = -1;
    std::uint8_t Capacity = 0;
};

// Where the fields of one article record layout stand. The ZUK/JOV layouts A and B and the QAX
// record share the kinds of field and their codings; only the places and the number of names
// differ. A field that a layout lacks has the offset -1.
struct ArticleLayout {
    qsizetype RecordSize = 0;
    int NameCount = 0;
    std::array<CountedField, 15> Names{}; // Name1..Name15
    qsizetype ShelfLifeLength = -1;
    qsizetype ShelfLifeUnit = -1;
    qsizetype ShelfLifeValue = -1;
    CountedField Parameter5;
    qsizetype Price = -1;
    qsizetype Tare = -1;
    qsizetype GroupNo = -1;
    qsizetype DeptNo = -1;
    qsizetype LabelNo = -1;
};

// The shelf life's own length byte always holds this in a record that we have written.
inline constexpr std::uint8_t kShelfLifeFieldLength = 2;
inline constexpr std::uint8_t kMaxShelfLifeUnit = 3; // 0 hours, 1 days, 2 months, 3 years

// ZUK/JOV layout B (scale modes 0..3). The QAX record begins with the same 214 bytes.
inline constexpr ArticleLayout kPluLayoutB{
    .RecordSize = 214,
    .NameCount = 6,
    .Names = {{{0, 31}, {32, 31}, {64, 31}, {96, 31}, {140, 31}, {172, 31}}},
    .ShelfLifeLength = 128,
    .ShelfLifeUnit = 129,
    .ShelfLifeValue = 130,
    .Parameter5 = {131, 8},
    .Price = 204,
    .Tare = 207,
    .GroupNo = 210,
    .DeptNo = 211,
    .LabelNo = 212,
};

// ZUK/JOV layout A (scale mode 4, the older firmware). Bytes 138..213 are not used and kept.
inline constexpr ArticleLayout kPluLayoutA{
    .RecordSize = 214,
    .NameCount = 4,
    .Names = {{{0, 31}, {32, 31}, {64, 31}, {96, 23}}},
    .ShelfLifeLength = 120,
    .ShelfLifeUnit = 121,
    .ShelfLifeValue = 122,
    .Parameter5 = {123, 8},
    .Price = 132,
    .Tare = 135,
};

// The QAX record: layout B, then Name7..Name11 of 31 characters at 214, 246, 278, 310, 342 and
// Name12..Name15 of 63 at 374, 438, 502, 566. Byte 213 and byte 630 are reserved.
constexpr ArticleLayout qaxLayout()
{
    ArticleLayout layout = kPluLayoutB;
    layout.RecordSize = 631;
    layout.NameCount = 15;
    qsizetype offset = kPluLayoutB.RecordSize;
    for (size_t n = 6; n < 15; ++n) {
        layout.Names[n] = {offset, std::uint8_t(n < 11 ? 31 : 63)};
        offset += 1 + layout.Names[n].Capacity;
    }
    return layout;
}
inline constexpr ArticleLayout kQaxLayout = qaxLayout();
static_assert(kQaxLayout.Names[11].Offset == 374 && kQaxLayout.Names[14].Offset == 566);

} // namespace lc
