#include "scaleparams/ScaleMainWindow.h"

#include "shared/lang/ProgramLanguage.h"

TFormLabelEditor::TFormLabelEditor(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormLabelEditor"));
    setWindowTitle(QStringLiteral("Параметри везни ZUK и JOV"));
    lc::LoadProgramLanguage(this);
    lc::TranslateFromLangIni(this);
    resize(377, 279);
}
