#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace lc {

// A column's edit mask in the stored syntax ("!99/99/0000;1;_": mask, whether literals are saved,
// blank character) as a Qt input mask for the cell editor.
//
// Stored mask characters and what they become: L letter and l optional letter (A, a), A letter or
// digit and a optional (N, n), C any character and c optional (X, x), 0 digit and 9 optional digit
// (9, 0), # digit or sign, > and < case, <> case off (!), \x the literal x, "/" and ":" the locale's
// date and time separators, "_" a space. "!" (trim leading blanks) has no Qt counterpart and is
// dropped.
struct CellInputMask {
    QString qtMask;            // empty when the column has no mask
    bool saveLiterals = true;  // whether the separators are part of the cell's text
    QChar blank = QLatin1Char('_');
    QList<bool> literalAt;     // per character of the editor's display text
};

CellInputMask translateEditMask(const QString& editMask, const QLocale& locale);

// The cell's text from the editor's display text: blanks dropped, literals kept only when the mask
// saves them.
QString cellTextFromMasked(const QString& displayText, const CellInputMask& mask);

} // namespace lc
