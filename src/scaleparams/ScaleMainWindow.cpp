#include "scaleparams/ScaleMainWindow.h"

#include "shared/lang/ProgramLanguage.h"

namespace lc {

TFormLabelEditor::TFormLabelEditor(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormLabelEditor"));
    setWindowTitle(QStringLiteral("Параметри везни ZUK и JOV"));
    lc::LoadProgramLanguage(this);
    lc::TranslateFromLangIni(this);
    resize(377, 279);
}

} // namespace lc
