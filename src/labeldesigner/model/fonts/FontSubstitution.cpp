/*
 * Maps a font name stored in a label to a Qt font that can draw on systems without the Windows
 * fonts. The stored bytes are decoded from code page 1251, trimmed, and looked up without regard
 * to case in a fixed table that gives a style hint and two installed substitutes; names not in the
 * table get the sans-serif pair. SubstituteFamilies lists the stored name first and the
 * substitutes after it. WindowsFont uses that list and the hint, then scales the font so its line
 * height matches the requested cell height.
 */
#include "labeldesigner/model/fonts/FontSubstitution.h"

#include "shared/text/Cp1251.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>

namespace lc {

namespace {

// One row of the table: the Windows name, the Qt style hint given to the font, and the two
// installed families tried after the stored name, in order.
struct Substitution {
    const char* WindowsName; // matched without regard to case
    QFont::StyleHint Hint;
    std::array<const char*, 2> Installed;
};

// Substitute pairs by kind; each table row points at one of them.
constexpr std::array<const char*, 2> kMono{"Liberation Mono", "DejaVu Sans Mono"};
constexpr std::array<const char*, 2> kSans{"Liberation Sans", "DejaVu Sans"};
constexpr std::array<const char*, 2> kNarrow{"Liberation Sans Narrow", "DejaVu Sans Condensed"};
constexpr std::array<const char*, 2> kSerif{"Liberation Serif", "DejaVu Serif"};

// The Windows fonts that labels name, Cyrillic ("Cyr") variants included.
constexpr std::array kSubstitutions{
    Substitution{"CourierCyr", QFont::TypeWriter, kMono},
    Substitution{"Courier", QFont::TypeWriter, kMono},
    Substitution{"Courier Cyr", QFont::TypeWriter, kMono},
    Substitution{"Courier New", QFont::TypeWriter, kMono},
    Substitution{"Courier New Cyr", QFont::TypeWriter, kMono},
    Substitution{"Lucida Console", QFont::TypeWriter, kMono},
    Substitution{"Consolas", QFont::TypeWriter, kMono},
    Substitution{"Fixedsys", QFont::TypeWriter, kMono},
    Substitution{"Terminal", QFont::TypeWriter, kMono},
    Substitution{"Arial", QFont::SansSerif, kSans},
    Substitution{"Arial Cyr", QFont::SansSerif, kSans},
    Substitution{"Arial Black", QFont::SansSerif, kSans},
    Substitution{"Helvetica", QFont::SansSerif, kSans},
    Substitution{"MS Sans Serif", QFont::SansSerif, kSans},
    Substitution{"Microsoft Sans Serif", QFont::SansSerif, kSans},
    Substitution{"Small Fonts", QFont::SansSerif, kSans},
    Substitution{"System", QFont::SansSerif, kSans},
    Substitution{"Tahoma", QFont::SansSerif, kSans},
    Substitution{"Verdana", QFont::SansSerif, kSans},
    Substitution{"Segoe UI", QFont::SansSerif, kSans},
    Substitution{"Calibri", QFont::SansSerif, kSans},
    Substitution{"Arial Narrow", QFont::SansSerif, kNarrow},
    Substitution{"Times New Roman", QFont::Serif, kSerif},
    Substitution{"Times New Roman Cyr", QFont::Serif, kSerif},
    Substitution{"Times", QFont::Serif, kSerif},
    Substitution{"MS Serif", QFont::Serif, kSerif},
    Substitution{"Georgia", QFont::Serif, kSerif},
    Substitution{"Cambria", QFont::Serif, kSerif},
};

// Any other name (a pictogram font, say) falls back to a sans-serif font with Cyrillic glyphs.
constexpr Substitution kOtherNames{"", QFont::SansSerif, kSans};

// Returns the first row whose name equals the trimmed name ignoring case, so " arial cyr " finds
// the Arial Cyr row; a name matching no row gets kOtherNames.
const Substitution& substitutionFor(const QString& name)
{
    const QString trimmed = name.trimmed();
    const auto found = std::find_if(kSubstitutions.begin(), kSubstitutions.end(), [&](const Substitution& s) {
        return trimmed.compare(QLatin1String(s.WindowsName), Qt::CaseInsensitive) == 0;
    });
    return found != kSubstitutions.end() ? *found : kOtherNames;
}

} // namespace

QStringList SubstituteFamilies(QByteArrayView storedName)
{
    const QString name = cp1251::decode(storedName);
    QStringList families;
    // A blank name adds nothing, so the list then holds only the two substitutes.
    if (!name.trimmed().isEmpty()) {
        families.append(name.trimmed());
    }
    for (const char* installed : substitutionFor(name).Installed) {
        families.append(QString::fromLatin1(installed));
    }
    return families;
}

QFont WindowsFont(QByteArrayView storedName, int cellHeight)
{
    QFont font;
    font.setFamilies(SubstituteFamilies(storedName));
    // The hint comes from the same row that SubstituteFamilies chose, so Qt can pick a font of the
    // same kind when no listed family is installed.
    font.setStyleHint(substitutionFor(cp1251::decode(storedName)).Hint);
    // Measures the line height at a 1000-pixel probe and scales linearly: if the probe gives a
    // height of 1150, a cell of 23 becomes int(23 × 1000 / 1150) = 20 pixels.
    constexpr int probe = 1000;
    font.setPixelSize(probe);
    const double cell = QFontMetricsF(font).height();
    // A zero measured height falls back to the probe itself, which makes the pixel size equal
    // cellHeight. The result is held at 1 pixel or more, so a cell of 0 still gives a valid size.
    font.setPixelSize(std::max(1, int(double(cellHeight) * probe / (cell > 0 ? cell : probe))));
    return font;
}

} // namespace lc
