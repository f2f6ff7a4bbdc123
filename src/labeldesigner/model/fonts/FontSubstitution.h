#pragma once

#include <QByteArrayView>
#include <QFont>
#include <QStringList>

namespace lc {

// Labels name Windows fonts ("CourierCyr", "Arial Cyr", "Times New Roman", ...). Each stored name
// is drawn with the font of that name when one is installed, else with installed fonts of the same
// kind that have Cyrillic glyphs (Liberation, DejaVu), so that no name draws with an empty glyph
// set. The stored name itself is never changed.

// The families tried for a stored name, in order: the name itself, then its substitutes.
QStringList SubstituteFamilies(QByteArrayView storedName);

// A font of the stored name whose cell (ascent + descent) is `cellHeight` drawing units high, as
// Windows sizes a font by a positive height; Qt sizes a font by its em.
QFont WindowsFont(QByteArrayView storedName, int cellHeight);

} // namespace lc
