#include "labeldesigner/app/LabelMainWindow.h"

#include "labeldesigner/app/TPLLab.h"
#include "shared/core/UserError.h"
#include "shared/lang/ProgramLanguage.h"

#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

namespace lc {

namespace {

constexpr int kPositionPanelWidth = 136;
constexpr int kFilePanelWidth = 50;

} // namespace

TForma1::TForma1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Forma1"));
    setWindowTitle(QStringLiteral("Label editor for Scale ZUK Version 4"));
    lc::LoadProgramLanguage(this);
    resize(756, 522);

    PLLab1 = new TPLLab(this);
    PLLab1->setObjectName(QStringLiteral("PLLab1"));
    PLLab1->LoadMainWindowDefaults();
    setCentralWidget(PLLab1);
    PLLab1->hide(); // until a label is created or opened

    m_positionPanel = new QLabel(this);
    m_positionPanel->setMinimumWidth(kPositionPanelWidth);
    m_filePanel = new QLabel(this);
    m_filePanel->setMinimumWidth(kFilePanelWidth);
    statusBar()->addWidget(m_positionPanel);
    statusBar()->addWidget(m_filePanel, 1);

    lc::TranslateFromLangIni(this);
}

void TForma1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_activated) {
        return;
    }
    m_activated = true;
    if (!m_startupFile.isEmpty() && QFileInfo::exists(m_startupFile)) {
        FileOpenComm(m_startupFile);
    }
}

void TForma1::FileOpenComm(const QString& fileName)
{
    try {
        PLLab1->LoadFromFile(fileName);
    } catch (const lc::UserError& error) {
        PLLab1->ReportError(error);
        return;
    }
    FileName = fileName;
    Modified = false;
    PLLab1->SetZoom(zm100);
    PLLab1->show();
    m_filePanel->setText(QStringLiteral("  ") + FileName);
}

} // namespace lc
