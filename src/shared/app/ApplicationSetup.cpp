#include "shared/app/ApplicationSetup.h"

#include <QApplication>

namespace lc {

void setUpApplication(QApplication& app, const QString& programName, const QString& title)
{
    app.setApplicationName(programName);
    app.setOrganizationName(programName);
    app.setApplicationDisplayName(title);
}

} // namespace lc
