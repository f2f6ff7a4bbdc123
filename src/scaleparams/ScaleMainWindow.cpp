#include "scaleparams/ScaleMainWindow.h"

TFormLabelEditor::TFormLabelEditor(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormLabelEditor"));
    setWindowTitle(QStringLiteral("Параметри везни ZUK и JOV"));
    resize(377, 279);
}
