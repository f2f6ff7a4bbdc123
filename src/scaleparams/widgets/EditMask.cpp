/*
 * Translates a stored edit mask into a Qt input mask for the cell editor and maps the editor's
 * text back. maskFields splits off the save-literals and blank fields. translateEditMask then
 * walks the mask, and addInput and addLiteral keep qtMask and literalAt in step, one flag per
 * displayed character. cellTextFromMasked uses those flags, saveLiterals and blank to rebuild the
 * cell text.
 */
#include "scaleparams/widgets/EditMask.h"

#include "scaleparams/widgets/DateText.h"

#include <QStringList>

namespace lc {

namespace {

// Splits off the optional ";save-literals;blank" fields; a "\;" is part of the mask.
QStringList maskFields(const QString& editMask)
{
    QStringList fields{QString()};
    for (qsizetype i = 0; i < editMask.size(); ++i) {
        const QChar c = editMask[i];
        // The backslash and the escaped character go into the field together, so an escaped ';'
        // never splits and translateEditMask still sees the escape.
        if (c == QLatin1Char('\\') && i + 1 < editMask.size()) {
            fields.last() += c;
            fields.last() += editMask[++i];
        } else if (c == QLatin1Char(';') && fields.size() < 3) {
            fields.append(QString());
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

void addLiteral(CellInputMask& out, const QString& text)
{
    // Characters Qt reads as mask commands are escaped so they show as themselves.
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\");
    for (QChar c : text) {
        if (qtSpecial.contains(c)) {
            out.qtMask += QLatin1Char('\\');
        }
        out.qtMask += c;
        // Each displayed character gets a flag, so a multi-character separator adds several.
        out.literalAt.append(true);
    }
}

void addInput(CellInputMask& out, char qtChar)
{
    out.qtMask += QLatin1Char(qtChar);
    out.literalAt.append(false);
}

} // namespace

CellInputMask translateEditMask(const QString& editMask, const QLocale& locale)
{
    CellInputMask out;
    const QStringList fields = maskFields(editMask);
    const QString& mask = fields[0];
    if (mask.isEmpty()) {
        return out;
    }
    if (fields.size() >= 2) {
        // Any second field except "0" saves literals; without that field the default keeps them.
        out.saveLiterals = fields[1].trimmed() != QLatin1String("0");
    }
    if (fields.size() >= 3 && !fields[2].isEmpty()) {
        out.blank = fields[2][0];
    }
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        case '!':
            break;
        case '<':
            // Case switches display nothing and get no literalAt entry, which keeps literalAt
            // aligned with the display text.
            if (i + 1 < mask.size() && mask[i + 1] == QLatin1Char('>')) {
                out.qtMask += QLatin1Char('!');
                ++i;
            } else {
                out.qtMask += c;
            }
            break;
        case '>':
            out.qtMask += c;
            break;
        case '\\':
            if (i + 1 < mask.size()) {
                addLiteral(out, QString(mask[++i]));
            }
            break;
        case 'L': addInput(out, 'A'); break;
        case 'l': addInput(out, 'a'); break;
        case 'A': addInput(out, 'N'); break;
        case 'a': addInput(out, 'n'); break;
        case 'C': addInput(out, 'X'); break;
        case 'c': addInput(out, 'x'); break;
        case '0': addInput(out, '9'); break;
        case '9': addInput(out, '0'); break;
        case '#': addInput(out, '#'); break;
        case ':': addLiteral(out, timeSeparator(locale)); break;
        case '/': addLiteral(out, dateSeparator(locale)); break;
        case '_': addLiteral(out, QStringLiteral(" ")); break;
        default: addLiteral(out, QString(c)); break;
        }
    }
    // Qt's input mask takes the blank character after a final ';'.
    out.qtMask += QLatin1Char(';');
    out.qtMask += out.blank;
    return out;
}

QString cellTextFromMasked(const QString& displayText, const CellInputMask& mask)
{
    if (mask.qtMask.isEmpty()) {
        return displayText;
    }
    QString text;
    for (qsizetype i = 0; i < displayText.size(); ++i) {
        // Positions past literalAt count as input characters.
        const bool literal = i < mask.literalAt.size() && mask.literalAt[i];
        if (literal) {
            if (mask.saveLiterals) {
                text += displayText[i];
            }
        } else if (displayText[i] != mask.blank) {
            text += displayText[i];
        }
    }
    return text;
}

} // namespace lc
