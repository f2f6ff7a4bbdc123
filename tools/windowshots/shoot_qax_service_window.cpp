// Opens Scalecraft's windows as the program does, chooses "Везна QAX" / "Служебни" in its menu,
// loads the default service block into the window ("По подразбиране") and writes a picture of the
// window to the PNG file given; scripts/screenshot-qax-service.sh runs it under a virtual X server.

#include "scaleparams/ScaleMainWindow.h"
#include "scaleparams/ScalecraftWindows.h"
#include "scaleparams/editors/TFormQAXActivate.h"
#include "shared/app/ApplicationSetup.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    lc::setUpApplication(app, QStringLiteral("Parameter Editor"));
    lc::ScalecraftWindows windows;
    windows.FormLabelEditor->show();

    const QString picture = QString::fromLocal8Bit(argv[1]);
    bool written = false;
    lc::TFormQAXActivate& service = *windows.FormQAXActivate;
    QTimer::singleShot(500, &service, [&] {
        service.DefaultQAXfunc->click();
        QApplication::processEvents();
        written = service.grab().save(picture);
        service.close();
    });
    QTimer::singleShot(0, windows.FormLabelEditor, [&] {
        windows.FormLabelEditor->findChild<QAction*>(QStringLiteral("QAX0"))->trigger();
        QApplication::quit();
    });
    app.exec();
    if (!written) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(picture));
        return 1;
    }
    return 0;
}
