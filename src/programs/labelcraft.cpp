#include "labeldesigner/app/LabelMainWindow.h"
#include "labeldesigner/app/LabelcraftWindows.h"
#include "shared/app/ApplicationSetup.h"
#include "shared/app/DisplayConnectionGuard.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    // The platform and the display are Qt's to choose; should it open none, one line says why.
    std::optional<lc::DisplayConnectionGuard> connecting(std::in_place, "labelcraft", argc, argv);
    QApplication app(argc, argv);
    connecting.reset();
    lc::setUpApplication(app, QStringLiteral("Label editor"));

    lc::LabelcraftWindows windows;
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
        windows.Forma1->SetStartupFile(arguments.at(1));
    }
    windows.Forma1->show();
    return app.exec();
}
