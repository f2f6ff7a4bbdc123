#include "labeldesigner/app/LabelMainWindow.h"

#include "shared/lang/ProgramLanguage.h"

TForma1::TForma1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Forma1"));
    setWindowTitle(QStringLiteral("Label editor for Scale ZUK Version 4"));
    lc::LoadProgramLanguage(this);
    lc::TranslateFromLangIni(this);
    resize(756, 522);
}
