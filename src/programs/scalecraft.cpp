#include "scaleparams/ScaleMainWindow.h"
#include "scaleparams/ScalecraftWindows.h"
#include "shared/app/ApplicationSetup.h"
#include "shared/app/DisplayCheck.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (lc::TellMissingDisplay("scalecraft", argc, argv)) {
        return 1;
    }
    QApplication app(argc, argv);
    lc::setUpApplication(app, QStringLiteral("Parameter Editor"));

    lc::ScalecraftWindows windows;
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
        windows.FormLabelEditor->SetStartFolder(arguments.at(1));
    }
    windows.FormLabelEditor->show();
    return app.exec();
}
