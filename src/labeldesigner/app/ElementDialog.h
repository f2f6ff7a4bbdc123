#pragma once

#include "labeldesigner/model/geometry/WinColor.h"
#include "shared/lang/ProgramLanguage.h"

#include <QByteArray>
#include <QDialog>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QTabWidget;

namespace lc {

class LabelDataTable;
class TPLData;
class Prompts;
class TPLLab;
class TSpinEditFloat;

// The frame of the element property dialogs: a modal tool window that edits the live element.
// There is no OK and no Cancel; every change of a control is written into the element at once and
// the label redrawn, and closing keeps what was changed.
//
// A dialog built on it:
//   - loads its controls in Ini inside LoadControls, which sets the loading flag and blocks the
//     signals of every control (Qt reports changes made by code, where the user's changes alone
//     should write), so Ini changes nothing;
//   - connects each control with OnChange (write, then TPLLab::UpdateSelection) or, where the
//     label is not redrawn, OnChangeQuiet;
//   - asks the user through the Prompts it was given (colour and file dialogs, messages).
// The control compares the element's record before and after and marks the label modified.
class ElementDialog : public QDialog {
    Q_OBJECT
public:
    ElementDialog(TPLLab& lab, Prompts& prompts, const char* objectName, const QString& caption);

    bool Loading() const { return m_loading; }

protected:
    TPLLab& Lab() const { return m_lab; }
    Prompts& Ask() const { return m_prompts; }

    // Runs copyIn with the loading flag set and the signals of every control blocked.
    void LoadControls(const std::function<void()>& copyIn);
    // The shape of every change handler: nothing while loading; else write, then redraw.
    void WriteLive(const std::function<void()>& write);

    template <typename Sender, typename Signal>
    void OnChange(Sender* sender, Signal signal, std::function<void()> write)
    {
        connect(sender, signal, this, [this, write] { WriteLive(write); });
    }
    template <typename Sender, typename Signal>
    void OnChangeQuiet(Sender* sender, Signal signal, std::function<void()> write)
    {
        connect(sender, signal, this, [this, write] {
            if (!m_loading) {
                write();
            }
        });
    }

    // A millimetre edit that writes one coordinate of the element.
    void OnCoordinate(TSpinEditFloat* edit, float& field);
    // The field choice of a symbol or paragraph: the open table's fields listed and the element's
    // field selected when it is bound; the choice is offered only while the table is open.
    void LoadFieldChoice(QComboBox* fields, QCheckBox* fromDatabase, const TPLData& element, bool dataActive,
                         bool booleanOnly) const;

private:
    TPLLab& m_lab;
    Prompts& m_prompts;
    bool m_loading = false;
};

// The opener's steps once the dialog is created with its element: translate it from the language
// file when one is loaded (where the dialog is translated at all), load it, show it modally. The
// caller frees it.
template <typename Dialog, typename... IniArgs>
void ShowElementDialog(Dialog& dialog, bool translate, IniArgs... iniArgs)
{
    if (translate) {
        TranslateFromLangIni(&dialog);
    }
    dialog.Ini(iniArgs...);
    dialog.exec();
}

// Controls the dialogs share.

QGroupBox* NamedGroup(QWidget* parent, const char* name, const QString& caption);
QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const QString& caption);
// An editable list that adds nothing typed to its items.
QComboBox* EditableList(QWidget* parent, const char* name);
// A page of the tab widget.
QWidget* NamedPage(QTabWidget* pages, const char* name, const QString& caption);
// A group holding the X and Y edits of one point, with their labels ("X" and "Y" when not given).
QGroupBox* PointGroup(QWidget* parent, const char* name, const QString& caption, TSpinEditFloat* x, TSpinEditFloat* y,
                      QLabel* xLabel = nullptr, QLabel* yLabel = nullptr);
// A millimetre edit with the given decimals, step and range.
TSpinEditFloat* MillimetreEdit(QWidget* parent, const char* name, int digits, double step, double min, double max);
// An integer spin edit; arrowsOnly refuses typing, as the multipliers and the logo number do.
QSpinBox* IntegerSpin(QWidget* parent, const char* name, int min, int max, bool arrowsOnly = false, int step = 1);
// The screen's font families, sorted; the stored name selected, or no selection when absent.
void FillScreenFonts(QComboBox* list, const QByteArray& fontName);
// The fields of the open table (only its Boolean fields when asked), the first one selected.
void FillFieldList(QComboBox* list, const LabelDataTable* table, bool booleanOnly);
// Selects the stored field name in the list (no selection when absent).
void SelectField(QComboBox* list, const QByteArray& fieldName);

// A colour swatch (the dialogs' TShape): shows a colour; a mouse press asks for another through
// the prompts' colour dialog and reports the choice.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    ColorSwatch(QWidget* parent, const char* name, Prompts& prompts);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

signals:
    void ColorChosen(lc::TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Prompts& m_prompts;
    TColor m_color = clBlack;
};

} // namespace lc
