/*
 * Builds the byte messages the ZUK and JOV article editors send to a scale: the scale-info and
 * memory-layout requests, price and field writes and reads for the current firmware with a
 * two-byte PLU number, the older firmware's variants with a one-byte PLU, the report mode and
 * table reads. Most bodies start with a direction byte and the PLU, and scaleMessage wraps each
 * body into a frame. Field writes locate the field through PluFieldOf and the record layout, and
 * text is converted through WinToDos for the chosen code page.
 */
#include "scaleparams/link/ZukJovMessages.h"

#include "shared/core/UserError.h"
#include "shared/link/ScaleMessage.h"

#include <algorithm>

namespace lc {

namespace {

// Low byte first: PLU 300 gives 0x2C, 0x01.
QByteArray pluWord(int plu)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(plu & 0xFF));
    bytes.append(static_cast<char>((plu >> 8) & 0xFF));
    return bytes;
}

char pluByte(int plu)
{
    // The older messages hold the PLU in one byte, so 0 and anything above 255 throw instead of
    // wrapping.
    if (plu < 1 || plu > 255) {
        throw RangeError(QStringLiteral("PLU %1 cannot be addressed by the older firmware").arg(plu));
    }
    return static_cast<char>(plu);
}

QByteArray recordBytes(const PluRecord& record, qsizetype offset, qsizetype count)
{
    return QByteArray(record.Bytes.data() + offset, count);
}

qsizetype priceOffset(PluLayout layout)
{
    return ArticleLayoutOf(layout).Price;
}

// The first `length` characters converted for the scale, the rest of `width` as given.
QByteArray toScaleText(QByteArrayView stored, qsizetype length, TCyrCodePage codePage)
{
    QByteArray out = stored.toByteArray();
    // The loop also stops at the end of the data, so a length larger than the data converts only
    // what is there.
    for (qsizetype i = 0; i < length && i < out.size(); ++i) {
        out[i] = static_cast<char>(WinToDos(static_cast<unsigned char>(out[i]), codePage));
    }
    return out;
}

} // namespace

QByteArray DirAndPlu(std::uint8_t dir, int plu)
{
    return QByteArray(1, static_cast<char>(dir)) + pluWord(plu);
}

PluFieldPlace PluFieldOf(PluLayout layout, int field)
{
    const ArticleLayout& l = ArticleLayoutOf(layout);
    if (field >= 0 && field < 4) {
        const CountedField name = l.Names[size_t(field)];
        return {name.Offset, name.Capacity, true};
    }
    if (field == kFieldShelfLife) {
        return {l.ShelfLifeLength, 2, false};
    }
    if (field == kFieldParameter5) {
        return {l.Parameter5.Offset, l.Parameter5.Capacity, true};
    }
    // Names 5 and 6 exist only in layout B, so in layout A fields 6 and 7 fall through to the
    // no-place result.
    if ((field == 6 || field == 7) && layout == PluLayout::B) {
        const CountedField name = l.Names[size_t(field - 2)];
        return {name.Offset, name.Capacity, true};
    }
    return {};
}

QByteArray ScaleInfoMessage()
{
    return scaleMessage(cmdScaleInfo);
}

QByteArray MemoryLayoutMessage(std::uint8_t code)
{
    return scaleMessage(cmdMemoryLayout, QByteArray(1, static_cast<char>(code)));
}

QByteArray PluPriceWrite(const PluRecord& record, PluLayout layout, int plu)
{
    return PluDataWrite(cmdPluPrice, plu, recordBytes(record, priceOffset(layout), 6));
}

QByteArray PluPriceRead(int plu)
{
    return scaleMessage(cmdPluPrice, DirAndPlu(kReadDir, plu));
}

QByteArray PluPriceOnlyWrite(const PluRecord& record, PluLayout layout, int plu)
{
    return PluDataWrite(cmdPluPriceOnly, plu, recordBytes(record, priceOffset(layout), 3));
}

QByteArray PluPriceOnlyRead(int plu)
{
    return scaleMessage(cmdPluPriceOnly, DirAndPlu(kReadDir, plu));
}

QByteArray PluDataWrite(char cmd, int plu, QByteArrayView data)
{
    return scaleMessage(cmd, DirAndPlu(kWriteDir, plu) + data.toByteArray());
}

QByteArray CountedFieldWrite(char cmd, int plu, int field, QByteArrayView stored, int size, bool isText,
                             TCyrCodePage codePage)
{
    // The length is the stored length byte capped by size and by the characters present: length
    // byte 40, size 31 and 32 stored bytes give 31; an empty view gives 0.
    const int length = stored.isEmpty() ? 0 : std::min<int>({static_cast<std::uint8_t>(stored[0]), size, int(stored.size()) - 1});
    QByteArray characters = stored.isEmpty() ? QByteArray() : stored.sliced(1, length).toByteArray();
    if (isText) {
        characters = toScaleText(characters, length, codePage);
    }
    // Zero padding up to size keeps every message of one field the same length: a two-character
    // name with size 31 still sends 31 characters.
    characters.resize(size, '\0');
    QByteArray body = DirAndPlu(kWriteDir, plu);
    body.append(static_cast<char>(field));
    body.append(static_cast<char>(length));
    return scaleMessage(cmd, body + characters);
}

QByteArray PluFieldWrite(const PluRecord& record, PluLayout layout, int plu, int field, int size, TCyrCodePage codePage)
{
    const PluFieldPlace place = PluFieldOf(layout, field);
    if (place.Offset < 0) {
        throw RangeError(QStringLiteral("Field %1 is not sent to the scale").arg(field));
    }
    if (layout == PluLayout::A && field == kFieldShelfLife) {
        // The older firmware takes the shelf life's three bytes as they stand.
        QByteArray body = DirAndPlu(kWriteDir, plu);
        body.append(static_cast<char>(field));
        return scaleMessage(cmdPluField, body + recordBytes(record, place.Offset, 3));
    }
    // size comes from the caller and sets the padding and the length cap, while place.Size only
    // sets how many record bytes are read.
    return CountedFieldWrite(cmdPluField, plu, field, recordBytes(record, place.Offset, 1 + place.Size), size,
                             place.IsText, codePage);
}

QByteArray PluFieldRead(int plu, int field)
{
    return scaleMessage(cmdPluField, DirAndPlu(kReadDir, plu) + QByteArray(1, static_cast<char>(field)));
}

QByteArray PluOldPriceWrite(const PluRecord& record, int plu)
{
    QByteArray body(1, static_cast<char>(kWriteDir));
    body.append(pluByte(plu));
    return scaleMessage(cmdPluOldPrice, body + recordBytes(record, priceOffset(PluLayout::A), 6));
}

QByteArray PluOldPriceRead(int plu)
{
    QByteArray body(1, static_cast<char>(kReadDir));
    body.append(pluByte(plu));
    return scaleMessage(cmdPluOldPrice, body);
}

QByteArray PluOldPriceOnlyWrite(const PluRecord& record, int plu)
{
    // This message carries no direction byte, only the PLU and the three price bytes.
    return scaleMessage(cmdPluOldPriceOnly, QByteArray(1, pluByte(plu)) + recordBytes(record, priceOffset(PluLayout::A), 3));
}

QByteArray PluOldFieldWrite(const PluRecord& record, int plu, int field, TCyrCodePage codePage)
{
    const PluFieldPlace place = PluFieldOf(PluLayout::A, field);
    if (place.Offset < 0) {
        throw RangeError(QStringLiteral("Field %1 is not sent to the scale").arg(field));
    }
    QByteArray body(1, static_cast<char>(kWriteDir));
    body.append(pluByte(plu));
    body.append(static_cast<char>(field));
    if (!place.IsText) {
        // Non-text fields go raw, length byte included, with no cap applied.
        return scaleMessage(cmdPluOldField, body + recordBytes(record, place.Offset, 1 + place.Size));
    }
    // The length byte is capped at the field's size; the characters that follow are always
    // place.Size bytes, with only the first length of them converted.
    const auto length = std::min<int>(static_cast<std::uint8_t>(record.Bytes[size_t(place.Offset)]), place.Size);
    body.append(static_cast<char>(length));
    body.append(toScaleText(recordBytes(record, place.Offset + 1, place.Size), length, codePage));
    return scaleMessage(cmdPluOldField, body);
}

QByteArray PluOldFieldRead(int plu, int field)
{
    QByteArray body(1, static_cast<char>(kReadDir));
    body.append(pluByte(plu));
    body.append(static_cast<char>(field));
    return scaleMessage(cmdPluOldField, body);
}

QByteArray ReportModeRead()
{
    return scaleMessage(cmdReportMode, QByteArray(1, static_cast<char>(kReadDir)));
}

QByteArray ReportModeWrite(char enable, std::uint16_t counter)
{
    QByteArray body(1, static_cast<char>(kWriteDir));
    body.append(enable);
    // The counter follows the enable byte, low byte first.
    return scaleMessage(cmdReportMode, body + pluWord(counter));
}

QByteArray ReadTableMessage(std::uint16_t offset, std::uint8_t count)
{
    QByteArray body(1, static_cast<char>(kReadDir));
    body.append('\0');
    body.append(pluWord(offset));
    // Body: read direction, a zero, the offset low byte first and the count, e.g. offset 256 and
    // count 64 end in 0, 0x00, 0x01, 0x40.
    body.append(static_cast<char>(count));
    return scaleMessage(cmdReadTable, body);
}

} // namespace lc
