/*
 * Supplies the names of the scale parameters, where each name's position is its kind, and the
 * format list for each kind. It also builds the data references that scale fields use. A format
 * string holds a sample before ';' and a note after it, and SampleOf cuts the sample out.
 */
#include "labeldesigner/model/elements/FieldParameters.h"

namespace lc::FieldParameters {
namespace {

// Sixteen price formats, listed for both kind 0 and kind 4.
QStringList Prices()
{
    return {QStringLiteral("x.yy ;witout space"),          QStringLiteral("xx.yy ;with space"),
            QStringLiteral("xxx.yy ;with space"),          QStringLiteral("xxxx.yy ;with space"),
            QStringLiteral("xxx ; Integer, with space"),   QStringLiteral("xxxx ; Integer, with space"),
            QStringLiteral("xxxxx ; Integer, with space"), QStringLiteral("xxxxxx ; Integer, with space"),
            QStringLiteral("xx.yy ;with zero"),            QStringLiteral("xxx.yy ;with zero"),
            QStringLiteral("xxxx.yy ;with zero"),          QStringLiteral("x ;Integer, witout space"),
            QStringLiteral("xxx ;Integer, witout space"),  QStringLiteral("xxxx ;Integer, witout space"),
            QStringLiteral("xxxxx ;Integer, witout space"), QStringLiteral("xxxxxx ;Integer, witout space")};
}

QStringList Weights()
{
    return {QStringLiteral("xyYY ;grams only with space"),      QStringLiteral("xyYY ;grams only witout space"),
            QStringLiteral("x.YYY ;without zero, witout space"), QStringLiteral("xX.YYY ; with space"),
            QStringLiteral("xxX.YYY ; with space"),              QStringLiteral("XX.YYY ; with zero"),
            QStringLiteral("XXX.YYY ; with zero"),               QStringLiteral("XYYY ; with zero"),
            QStringLiteral("XXYYY ; with zero"),                 QStringLiteral("XXXYYY ; with zero")};
}

QStringList Dates()
{
    return {QStringLiteral("dd MMMM yyyy "), QStringLiteral("dd-mm-yyyy "), QStringLiteral("dd-mm-yy "),
            QStringLiteral("yyyy-mm-dd "),   QStringLiteral("yy-mm-dd "),   QStringLiteral("ddMMMMyyyy "),
            QStringLiteral("ddmmyyyy "),     QStringLiteral("ddmmyy "),     QStringLiteral("yyyymmdd "),
            QStringLiteral("yymmdd ")};
}

// Twelve entries: a single "x", then 2 to 12 x's, each followed by "; with zero".
QStringList Batches()
{
    QStringList list{QStringLiteral("x")};
    for (int width = 2; width <= 12; ++width)
        list << QString(width, u'x') + QStringLiteral("; with zero");
    return list;
}

} // namespace

// Each name's index is its kind. Kinds 0..24 have 25 fixed names, 25..40 have sixteen "Общ"
// entries, and 41..48 have eight set elements. Kinds 49..51 have three numbers, 52..60 have names
// 7 to 15, and 61..63 have the printer date, the printer time and KZ.
QStringList Names()
{
    QStringList names{QStringLiteral("Цена"),       QStringLiteral("Нето"),        QStringLiteral("Дата"),
                      QStringLiteral("Час"),        QStringLiteral("Обща цена"),   QStringLiteral("Годен до:"),
                      QStringLiteral("Щанд No"),    QStringLiteral("Оператор No"), QStringLiteral("Везна No"),
                      QStringLiteral("PLU No"),     QStringLiteral("Етикет No"),   QStringLiteral("Пакет No"),
                      QStringLiteral("Име1"),       QStringLiteral("Име2"),        QStringLiteral("Име3"),
                      QStringLiteral("Име4"),       QStringLiteral("Годност срок"), QStringLiteral("Артикулен No"),
                      QStringLiteral("Име5"),       QStringLiteral("Име6"),        QStringLiteral("P1 - партида"),
                      QStringLiteral("P2 - партида"), QStringLiteral("P3 - партида"), QStringLiteral("Бруто"),
                      QStringLiteral("Тара")};
    for (int total = 0; total <= 15; ++total)
        names << QStringLiteral("Общ %1").arg(total);
    for (int element = 0; element <= 7; ++element)
        names << QStringLiteral("Комплект ел.%1").arg(element);
    names << QStringLiteral("Група No") << QStringLiteral("Департамент No") << QStringLiteral("Форма етикет No");
    for (int name = 7; name <= 15; ++name)
        names << QStringLiteral("Име%1").arg(name);
    names << QStringLiteral("Дата принтер") << QStringLiteral("Час принтер") << QStringLiteral("KZ");
    return names;
}

// A name plus " ;" makes SampleOf give back exactly the name.
QString NamedFormat(QStringView name) { return name.toString() + QStringLiteral(" ;"); }

// Kinds that share a case share one list; for example, kinds 23 and 24 both get the weight
// formats.
QStringList Formats(int kind)
{
    switch (kind) {
    case 0:
    case 4: return Prices();
    case 1:
    case 23:
    case 24: return Weights();
    case 2:
    case 5: return Dates();
    case 3: return {QStringLiteral("hh:mm "), QStringLiteral("hh:mm ; with calculate"), QStringLiteral("hhmm ")};
    case 6:
    case 7:
    case 8: return {QStringLiteral("xx")};
    case 9: return {QStringLiteral("xxx")};
    case 10: return {QStringLiteral("xxxx")};
    case kPacketNoKind:
        return {QStringLiteral("_ ; only text BEFORE"), QStringLiteral("x ; with zero"),
                QStringLiteral("xx ; with zero"), QStringLiteral("xxx ; with zero")};
    case 20:
    case 21:
    case 22: return Batches();
    default: break;
    }
    // Any other kind from 0 to kParameterCount-1 gets its name as its only format. A negative or
    // larger kind gets an empty list.
    if (kind >= 0 && kind < kParameterCount)
        return {NamedFormat(Names()[kind])};
    return {};
}

// Drops the ';' and the one character before it. In "xx.yy ;with space" the ';' is at index 6, so
// the first 5 characters, "xx.yy", remain. Text without ';', or with ';' in its first two places,
// comes back whole, so "hh:mm " keeps its trailing space.
QString SampleOf(QStringView format)
{
    const qsizetype position = format.indexOf(u';') + 1;
    if (position <= 2)
        return format.toString();
    return format.first(position - 2).toString();
}

QByteArray ScaleDataRef(QByteArrayView modifier, int length, int alignIndex, char fill)
{
    // With no modifier and alignment index 0 or below, there is nothing to refer to, so the result
    // is empty.
    if (alignIndex <= 0 && modifier.isEmpty())
        return {};
    // Takes one letter of the four-letter table by alignIndex. An index outside 0..3 takes the
    // first letter.
    QByteArray justification(1, "NLCR"[alignIndex >= 0 && alignIndex <= 3 ? alignIndex : 0]);
    // A space fill adds nothing, and any other fill character follows the letter.
    if (fill != ' ')
        justification += fill;
    // With an empty modifier, length 10, alignIndex 2 and fill '*', the result is
    // D00,10,C*,"ZUK00".
    return ScaleReference(modifier, ',' + QByteArray::number(length) + ',' + justification + ",\"ZUK00\"");
}

QByteArray ScaleReference(QByteArrayView modifier, QByteArrayView definitionParameters)
{
    // Each reference starts with "D00", then the modifier, then the parameters unchanged.
    return "D00" + modifier.toByteArray() + definitionParameters.toByteArray();
}

QByteArray DefaultScaleVariable(QByteArrayView nn)
{
    // nn appears twice in the result, so "05" gives V05,63,N,"ZUK05".
    return "V" + nn.toByteArray() + ",63,N,\"ZUK" + nn.toByteArray() + '"';
}

} // namespace lc::FieldParameters
