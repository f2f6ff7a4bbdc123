#include "labeldesigner/app/LabelMainWindow.h"

TForma1::TForma1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Forma1"));
    setWindowTitle(QStringLiteral("Label editor for Scale ZUK Version 4"));
    resize(756, 522);
}
