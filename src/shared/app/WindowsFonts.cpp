/*
 * Has Qt draw any font asked for as MS Sans Serif in Liberation Sans, else DejaVu Sans.
 */
#include "shared/app/WindowsFonts.h"

#include <QFont>
#include <QStringList>

namespace lc {

void InstallWindowsFontSubstitutes()
{
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}

} // namespace lc
