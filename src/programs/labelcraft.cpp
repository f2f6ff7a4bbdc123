#include "labeldesigner/app/LabelMainWindow.h"
#include "shared/app/ApplicationSetup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lc::setUpApplication(app, QStringLiteral("Label editor"));

    lc::TForma1 mainWindow;
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
        mainWindow.SetStartupFile(arguments.at(1));
    }
    mainWindow.show();
    return app.exec();
}
