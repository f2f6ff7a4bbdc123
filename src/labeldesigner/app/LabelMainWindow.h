#pragma once

#include "labeldesigner/model/geometry/PLtypes.h"
#include "shared/forms/FormConverters.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;

namespace lc {

class LabelcraftWindows;
class Prompts;
class TPLLab;

// Labelcraft's main window: the label control below a menu bar and a tool bar, a status bar at
// the bottom. It opens, creates, saves and closes the one label, chooses the insert tool and
// reaches the edit commands, the label settings, the element list and the send dialog.
class TForma1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForma1(QWidget* parent = nullptr);
    ~TForma1() override;

    // The program's other windows, once they exist; until then their commands do nothing.
    void SetWindows(LabelcraftWindows* windows);
    // Questions, messages and file dialogs go here; message boxes until then. Not owned.
    void setPrompts(Prompts* prompts);
    Prompts& prompts() { return *m_prompts; }

    // The label named on the command line, opened when the window is first shown if it exists.
    void SetStartupFile(const QString& fileName) { m_startupFile = fileName; }

    // Opens the named label, or asks for one when the name is empty: the control shows it at
    // "100 %". A label that cannot be read is reported and the window stays as it was.
    void FileOpenComm(const QString& fileName, bool oldLayout = false);
    // Go on (true) or stop: asks whether to save the changes when a label is named.
    bool AskSaveChanges();
    // Saves under FileName after the printer-model dialog; false when cancelled or failed.
    bool SaveLabel();
    // Asks for a name, then SaveLabel; false when cancelled or failed.
    bool SaveLabelAs();

    bool LabelOpen() const { return m_labelOpen; }

    // The import of printer-language text (file name, from a printer) into the open label;
    // ImportEplText unless replaced.
    std::function<void(const QString& fileName, int fromPrinter)> ImportEplFile;
    // Adds the elements, definitions and settings of a printer-language text to the open label.
    // A text that cannot be read is reported and leaves the label as it was.
    void ImportEplText(const QString& fileName, int fromPrinter);

    // The menu and tool bar commands.
    void NewClick();
    void OpenClick();
    void OpenOldClick();
    // "Отваряне TXT": a printer-language text becomes a new label named "NEW1".
    void TXT1Click();
    void SaveClick();
    void SaveAsClick();
    void CloseLabelClick();
    void LabelSettingsClick();
    void ExitClick();
    void CutClick();
    void CopyClick();
    void PasteClick();
    void DeleteClick();
    void AlignLeftClick();
    void AlignTopClick();
    void ObjListClick();
    // "Променливи и броячи": the label's variables and counters; OK refreshes what refers to them.
    void VariablesClick();
    void SelectionToolClick();
    void DeleteToolClick();
    void InsertTextClick();
    void InsertParameterClick();
    void InsertVerticalLineClick();
    void InsertHorizontalLineClick();
    void InsertRectClick();
    void InsertBarCodeClick();
    void InsertLogoClick();
    void ZoomClick(TPLZoom zoom);
    void toZUKlabelform1Click();
    // "Печат и Настройка": saves the open label for the direct-printing window, shows it, and
    // makes a form read back from the printer a new label.
    void Directprint1Click();
    void AboutClick();
    // The hidden "Специални" menu.
    void ReportFormClick();
    void LoadTextReportClick();
    // Reached by no menu item, button or key: the label property dialog at a page, sheet printing,
    // the preview and the symbol and paragraph tools.
    void LabelPropsClick(int page);
    void PrintClick();
    void PreviewClick();
    void InsertSymbolClick();
    void InsertParagraphClick();

    // The control's right button: the pop-up menu on the selected element, else the selection tool.
    void PLLab1RightMouse(bool select);
    void PLLab1MouseMove(QPoint point);
    // The mouse position as status panel 0 shows it.
    static QString PositionText(float x, float y);

    TPLLab* PLLab1 = nullptr;
    QString FileName;
    bool Modified = false;
    QString ProgramDir;

    QLabel* StatusPanel0 = nullptr; // the mouse position
    QLabel* StatusPanel1 = nullptr; // the file name
    QToolBar* ToolBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BuildMenus();
    void BuildToolBar();
    void BuildPopupMenu();
    QAction* action(const char* name) const;
    // New, Open and the rest for no label; Save, Close and the rest while one is open.
    void SetLabelOpenState(bool open);
    void ShowFileName();
    void ChooseTool(TPLDrawTool tool, const char* button);
    void DeleteAsked();
    bool SaveUnderFileName();
    // A label read back from a scale or a printer, when one was chosen for editing, as a new
    // label of the given name.
    void EditReadBackLabel(const QByteArray& labelName, int fromPrinter);
    // Asks for a text file and sends what the upload makes of it.
    void SendTextUpload(const std::function<FormUpload(const QString&)>& upload);
    QString DialogDirectory() const;

    LabelcraftWindows* m_windows = nullptr;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
    QActionGroup* m_tools = nullptr;
    QActionGroup* m_zooms = nullptr;
    QString m_startupFile;
    bool m_activated = false;
    bool m_labelOpen = false;
};

} // namespace lc
