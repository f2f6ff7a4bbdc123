#include "peers/QaxArticleScale.h"
#include "peers/MessageBytes.h"

#include <algorithm>

namespace lc::sim {

namespace {

constexpr char kWrite = 0;
constexpr int kPrice = 204;

// The QAX record as the scale keeps it: where each field number's length byte stands and how many
// bytes follow it. Numbers 10..12 are one byte each; 8, 9 and 13 have no place.
struct Place {
    int offset = -1;
    int size = 0;
};
Place placeOf(int field)
{
    static const Place places[23] = {
        {0, 31},   {32, 31},  {64, 31},  {96, 31},  {128, 2},  {131, 8},  {140, 31}, {172, 31},
        {},        {},        {210, 0},  {211, 0},  {212, 0},  {},        {214, 31}, {246, 31},
        {278, 31}, {310, 31}, {342, 31}, {374, 63}, {438, 63}, {502, 63}, {566, 63}};
    return field >= 0 && field < 23 ? places[field] : Place{};
}

} // namespace

QaxArticleScale::QaxArticleScale(SimScaleCore& core) : ScaleIdentity(core)
{
    Version = "VN12";
    MaxPlu = 9000;
    ModeByte = 0x0A;
    MemoryKb = 0x203;
    // 'J' and 'I': [Len, Cmd, Dir, lo, hi, price...]; the answer repeats the PLU.
    for (const char cmd : {'J', 'I'}) {
        const int count = cmd == 'J' ? 6 : 3;
        core.setCommandHandler(cmd, [this, count](const QByteArray& m) {
            const int plu = word(m, 3);
            QByteArray stored = record(plu);
            if (m[2] == kWrite) {
                stored.replace(kPrice, count, m.mid(5, count));
                m_records[plu] = stored;
                return QByteArray();
            }
            return m.mid(3, 2) + stored.mid(kPrice, count);
        });
    }
    core.setCommandHandler('L', [this](const QByteArray& m) { return field(m, m_records); });
    core.setCommandHandler('V', [this](const QByteArray& m) { return field(m, m_recipes); });
}

// [Len, Cmd, Dir, lo, hi, field, length or number byte, characters...]; the read answer is
// lo, hi, field, then the length byte and its characters, or the number byte.
QByteArray QaxArticleScale::field(const QByteArray& m, Records& records)
{
    const int plu = word(m, 3);
    const int fieldNo = at(m, 5);
    const Place place = placeOf(fieldNo);
    QByteArray stored = records.value(plu, QByteArray(kRecordSize, '\0'));
    if (place.offset < 0) {
        return m[2] == kWrite ? QByteArray() : m.mid(3, 3) + QByteArray(1, '\0');
    }
    if (m[2] == kWrite) {
        stored.replace(place.offset, 1 + place.size, m.mid(6, 1 + place.size));
        records[plu] = stored.left(kRecordSize);
        return QByteArray();
    }
    // Shelf life answers its three bytes as they stand.
    const int length = place.size == 0 ? 0 : fieldNo == 4 ? 2 : std::min(at(stored, place.offset), place.size);
    return m.mid(3, 3) + stored.mid(place.offset, 1 + length);
}

} // namespace lc::sim
