#include "scaleparams/ScaleMainWindow.h"
#include "scaleparams/ScalecraftWindows.h"
#include "shared/app/ApplicationSetup.h"
#include "shared/app/DisplayConnectionGuard.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    // The platform and the display are Qt's to choose; should it open none, one line says why.
    std::optional<lc::DisplayConnectionGuard> connecting(std::in_place, "scalecraft", argc, argv);
    QApplication app(argc, argv);
    connecting.reset();
    lc::setUpApplication(app, QStringLiteral("Parameter Editor"));

    lc::ScalecraftWindows windows;
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
        windows.FormLabelEditor->SetStartFolder(arguments.at(1));
    }
    windows.FormLabelEditor->show();
    return app.exec();
}
