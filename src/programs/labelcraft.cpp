#include "labeldesigner/app/LabelMainWindow.h"
#include "shared/app/ApplicationSetup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lc::setUpApplication(app, QStringLiteral("Label editor"));

    TForma1 mainWindow;
    mainWindow.show();
    return app.exec();
}
