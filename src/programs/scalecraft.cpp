#include "scaleparams/ScaleMainWindow.h"
#include "shared/app/ApplicationSetup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lc::setUpApplication(app, QStringLiteral("Parameter Editor"));

    lc::TFormLabelEditor mainWindow;
    mainWindow.show();
    return app.exec();
}
