/*
 * Builds the placeholder code a scale parameter field writes. scaleParameterCode chooses an escape
 * and a hex number from the field's kind and format. FieldCode adds the prefix and suffix to that
 * code. WithAlternativeTexts moves texts split by "##" into the code. Kinds below 64 use the kind
 * table, and kind 64 takes the definition sample of its data reference.
 */
#include "labeldesigner/model/elements/FieldCode.h"

#include "labeldesigner/model/data/DataRefs.h"

namespace lc {

namespace {

QByteArray hex(int n)
{
    // Gives uppercase hex without padding, so 10 gives "A" and 26 gives "1A".
    return QByteArray::number(n, 16).toUpper();
}

// Kinds are tested in ascending order, so each `k <=` test covers only the range above the one
// before it. For example, kind 7 gives "^U1" and kind 13 gives "^A1". Kind 21 gives "^U9" with
// format 0 and "^u3^U6" with format 2.
QByteArray scaleParameterCode(int k, int f, QByteArrayView prefix, int setElementCount)
{
    if (k == 0) {
        return "^p" + hex(f);
    }
    if (k == 1) {
        return "^W" + hex(f);
    }
    if (k == 2) {
        // Formats 0..4 use ^D, and later formats use ^d counted from 5. Kind 5 shifts the same
        // split by 5, so format 2 gives "^D7" and format 6 gives "^d6".
        return f < 5 ? "^D" + hex(f) : "^d" + hex(f - 5);
    }
    if (k == 3) {
        return "^T" + hex(f);
    }
    if (k == 4) {
        return "^s" + hex(f);
    }
    if (k == 5) {
        return f < 5 ? "^D" + hex(f + 5) : "^d" + hex(f);
    }
    if (k <= 10) {
        return "^U" + hex(k - 6);
    }
    if (k == 11) {
        // The prefix is placed in the code here, and FieldCode then clears it. A nonzero format
        // adds ^G with the format, while format 0 adds ^00.
        return "^X1" + prefix.toByteArray() + (f != 0 ? "^G" + hex(f) : QByteArray("^00"));
    }
    if (k <= 19) {
        return "^A" + hex(k - 12);
    }
    if (k <= 22) {
        return f == 0 ? "^U" + hex(k - 12) : "^u" + hex(f + 1) + "^U" + hex(k - 15);
    }
    if (k == 23) {
        return "^w" + hex(f);
    }
    if (k == 24) {
        return "^t" + hex(f);
    }
    if (k <= 40) {
        return "^C" + hex(k - 25);
    }
    if (k <= kLastSetElementField) {
        // Kind 43 gives "^H0^I2" when the label has sets. With setElementCount 0 the field writes
        // no code.
        return setElementCount != 0 ? "^H0^I" + hex(k - kFirstSetElementField) : QByteArray();
    }
    if (k <= 51) {
        // Kind 49 gives 49 - 39 = 10, which is "^AA".
        return "^A" + hex(k - 39);
    }
    if (k <= 60) {
        // Appends the character whose code is k + 17, so kind 52 gives "^AE".
        return QByteArray("^A") + char(k + 17);
    }
    if (k == kKzField) {
        return "^";
    }
    return {}; // the printer's own date and time
}

// Splits a fixed text at its first "##": the weight-mode and the count-mode text.
bool splitAlternatives(const QByteArray& text, QByteArray& weightText, QByteArray& countText)
{
    // Only the first "##" splits the text; any later "##" stays in the count-mode text.
    const qsizetype at = text.indexOf("##");
    if (at < 0) {
        return false;
    }
    weightText = text.first(at);
    countText = text.sliced(at + 2);
    return true;
}

} // namespace

FieldCodeParts FieldCode(std::uint8_t kind, std::uint8_t format, QByteArrayView prefix, QByteArrayView suffix,
                         QByteArrayView dataRef, int setElementCount)
{
    FieldCodeParts parts{{}, prefix.toByteArray(), suffix.toByteArray()};
    if (kind < 64) {
        parts.Code = scaleParameterCode(kind, format, prefix, setElementCount);
        if (kind == 11) {
            // The scale prints the packet number's text itself, so the line prints none.
            parts.Prefix.clear();
            parts.Suffix.clear();
        }
    } else if (kind == 64) {
        parts.Code = DefinitionSample(dataRef);
    }
    // Kinds above 64 pass both branches: the code stays empty and the prefix and suffix are kept
    // as given.
    return parts;
}

FieldCodeParts WithAlternativeTexts(FieldCodeParts parts)
{
    QByteArray weightText;
    QByteArray countText;
    if (splitAlternatives(parts.Prefix, weightText, countText)) {
        // The prefix's weight and count texts go before the field's own code.
        parts.Code = "^y1" + weightText + "^z1" + countText + parts.Code;
        parts.Prefix.clear();
    }
    // The suffix is checked on its own, so its block is added after a prefix block already placed
    // in the code.
    if (splitAlternatives(parts.Suffix, weightText, countText)) {
        parts.Code += "^y1" + weightText + "^z1" + countText + "^OA";
        parts.Suffix.clear();
    }
    return parts;
}

} // namespace lc
