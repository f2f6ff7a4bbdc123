#include "shared/app/ApplicationSetup.h"

#include "shared/app/BuildInfo.h"
#include "shared/app/WindowsFonts.h"

#include <QApplication>

namespace lc {

namespace {

QString& storedTitle()
{
    static QString title;
    return title;
}

} // namespace

void setUpApplication(QApplication& app, const QString& title)
{
    // Both programs read and write the same Label.INI and vezni.INI, so they share the names
    // under which the user's configuration directory is found. The title is not Qt's display
    // name: the window system would add that to every window's caption.
    app.setOrganizationName(QString());
    app.setApplicationName(QStringLiteral("labelcraft"));
    app.setApplicationVersion(ProgramVersion());
    storedTitle() = title;
    InstallWindowsFontSubstitutes();
}

QString ApplicationTitle()
{
    return storedTitle().isEmpty() ? QCoreApplication::applicationName() : storedTitle();
}

} // namespace lc
