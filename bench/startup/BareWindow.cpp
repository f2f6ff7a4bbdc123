// The yardstick of a program's start-up: a Qt widgets program that opens one empty window of the
// main windows' size and runs its event loop, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
