#pragma once

#include "shared/forms/FormConverters.h"

#include <QMainWindow>
#include <QString>

#include <cstdint>

class QAction;
class QDialog;
class QFileDialog;
class QLabel;
class QMenu;

namespace lc {

class ScalecraftWindows;

// Scalecraft's main window: a menu of the scale tables' editors over a panel naming the scale.
// Every command opens its window modally; the window keeps no data of its own.
class TFormLabelEditor : public QMainWindow {
    Q_OBJECT

public:
    explicit TFormLabelEditor(const ScalecraftWindows& windows, QWidget* parent = nullptr);

    // The folder named on the command line: where the article editor's file dialogs start.
    void SetStartFolder(const QString& folder);

    QLabel* Panel1;
    // The source of the three form converters, made when first asked for: a file dialog's widgets
    // and file system model are a large part of the program's start.
    QFileDialog* OpenDialog2();
    QMenu* Edit1;             // "Везна ZUK/JOV"
    QMenu* QAX3;              // "Везна QAX"

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QFileDialog* m_openDialog2 = nullptr;

    void BuildMenu();
    void UpdateConverterCommands();
    void HideFormUploads();
    void FormCreate();
    void FormActivate();
    void FormClose();

    // Shows a window modally; its return activates this window again.
    int ShowModal(QDialog* window);

    void ArticleParameters1Click();
    void QAX4Click();
    void N1Click();
    void N3Click();
    void N5Click();
    void N9Click();
    void PLU1Click();
    void N6Click();
    void N2Click();
    void N7Click();
    void ShowCountersPanel(int panel);
    void RunConverter(FormConverter converter);
    void Aggregateparameters1Click();
    void QAX1Click(); // departments
    void QAX2Click(); // groups
    // TEdAggform set up for one of its lists.
    void ShowAggform(std::uint8_t editMode, const QString& caption, std::uint8_t rows);
    void Monthabbre1Click();
    void KZ1Click();
    void Setcomport1Click();
    void Viewtotals1Click();
    void ViewTotals2Click(); // also "Натрупвания" of the QAX menu
    void QAX0Click();
    void About1Click();

    const ScalecraftWindows& m_windows;
    QString m_startFolder;
};

} // namespace lc
