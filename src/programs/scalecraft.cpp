#include "scaleparams/ScaleMainWindow.h"
#include "scaleparams/ScalecraftWindows.h"
#include "shared/app/ApplicationSetup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lc::setUpApplication(app, QStringLiteral("Parameter Editor"));

    lc::ScalecraftWindows windows;
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
        windows.FormLabelEditor->SetStartFolder(arguments.at(1));
    }
    windows.FormLabelEditor->show();
    return app.exec();
}
