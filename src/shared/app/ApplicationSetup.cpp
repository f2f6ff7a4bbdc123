#include "shared/app/ApplicationSetup.h"

#include "shared/app/BuildInfo.h"
#include "shared/app/WindowsFonts.h"

#include <QApplication>

namespace lc {

void setUpApplication(QApplication& app, const QString& title)
{
    // Both programs read and write the same Label.INI and vezni.INI, so they share the names
    // under which the user's configuration directory is found; the title is what windows show.
    app.setOrganizationName(QString());
    app.setApplicationName(QStringLiteral("labelcraft"));
    app.setApplicationDisplayName(title);
    app.setApplicationVersion(ProgramVersion());
    InstallWindowsFontSubstitutes();
}

} // namespace lc
