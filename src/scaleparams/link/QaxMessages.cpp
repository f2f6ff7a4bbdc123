/*
 * Maps the QAX article editor's field numbers to places in a QAX PLU record and builds the byte
 * messages that write a PLU's price, price and tare, or one field to the scale. QaxFieldOf is the
 * hub: QaxFieldWrite looks up the place, refuses fields without one, and sends the group,
 * department and label numbers as a single byte, while counted fields go through
 * CountedFieldWrite. QaxPluFieldCount picks how many fields a scale accepts from the digits of its
 * version.
 */
#include "scaleparams/link/QaxMessages.h"

#include "scaleparams/link/ScaleInfo.h"
#include "shared/core/UserError.h"

namespace lc {

namespace {

// Field 14 takes name 7, field 15 name 8, and so on upward.
constexpr int kFirstLateName = 14; // Name7..Name11

QByteArray recordBytes(const QaxPluRecord& record, qsizetype offset, qsizetype count)
{
    return QByteArray(record.Bytes.data() + offset, count);
}

PluFieldPlace namePlace(int name)
{
    // Name numbers are 1-based, so name 1 reads Names[0].
    const CountedField f = kQaxLayout.Names[size_t(name - 1)];
    return {f.Offset, f.Capacity, true};
}

} // namespace

PluFieldPlace QaxFieldOf(int field)
{
    if (field >= 0 && field <= 3) {
        return namePlace(field + 1);
    }
    switch (field) {
    case kFieldShelfLife:
        return {kQaxLayout.ShelfLifeLength, 2, false};
    case kFieldParameter5:
        return {kQaxLayout.Parameter5.Offset, kQaxLayout.Parameter5.Capacity, true};
    case 6:
    case 7:
        // Fields 6 and 7 take names 5 and 6, after the four names of fields 0..3.
        return namePlace(field - 1);
    case kFieldGroup:
    case kQaxFieldDept:
    case kFieldLabel:
        // The three numbers sit one byte each from GroupNo, in field order.
        return {kQaxLayout.GroupNo + field - kFieldGroup, 1, false};
    default:
        break;
    }
    if (field >= kFirstLateName && field <= kQaxLastField) {
        return namePlace(field - kFirstLateName + 7);
    }
    return {};
}

int QaxFieldCheckBox(int field)
{
    static constexpr std::array<int, kQaxFieldCount> boxes{1, 2, 3, 4, 17, 16, 5, 6, 0, 0, 18, 19, 20, 0,
                                                           7, 8, 9, 10, 11, 12, 13, 14, 15};
    return field >= 0 && field < kQaxFieldCount ? boxes[size_t(field)] : 0;
}

bool IsQaxNumberField(int field)
{
    return field >= kFieldGroup && field <= kFieldLabel;
}

int QaxPluFieldCount(const QByteArray& scaleVersion)
{
    const VersionNumber number = ScaleVersionNumber(scaleVersion);
    // E.g. "VN08" gives 22, "VN07" gives 12, and digits that do not convert also give 12.
    return number.Error.isEmpty() && number.Value >= kQaxNewFirmwareVersion ? kQaxLastField : kQaxOldFieldCount;
}

QByteArray QaxPriceWrite(const QaxPluRecord& record, int plu)
{
    return PluDataWrite(cmdPluPrice, plu, recordBytes(record, kQaxLayout.Price, 6));
}

QByteArray QaxPriceOnlyWrite(const QaxPluRecord& record, int plu)
{
    return PluDataWrite(cmdPluPriceOnly, plu, recordBytes(record, kQaxLayout.Price, 3));
}

QByteArray QaxFieldWrite(const QaxPluRecord& record, int plu, int field, TCyrCodePage codePage, bool recipe)
{
    const PluFieldPlace place = QaxFieldOf(field);
    if (place.Offset < 0) {
        throw RangeError(QStringLiteral("Field %1 is not sent to the scale").arg(field));
    }
    const char cmd = recipe ? cmdPluRecipeField : cmdPluField;
    if (IsQaxNumberField(field)) {
        QByteArray data(1, static_cast<char>(field));
        data.append(record.Bytes[size_t(place.Offset)]);
        data.append('\0');
        return PluDataWrite(cmd, plu, data);
    }
    return CountedFieldWrite(cmd, plu, field, recordBytes(record, place.Offset, 1 + place.Size), place.Size,
                             place.IsText, codePage);
}

} // namespace lc
