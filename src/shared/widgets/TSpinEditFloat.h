#pragma once

#include <QLineEdit>
#include <QLocale>

class QToolButton;

namespace lc {

// A single-line edit for decimal numbers with a small up/down button at its right edge, used by
// the property dialogs and the scale editors for millimetres, weights and prices. The value lives
// in the text and is read from it on every access, in the widget's locale.
class TSpinEditFloat : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE SetValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(double Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(int Digits READ Digits WRITE SetDigits)
    Q_PROPERTY(int Precision READ Precision WRITE SetPrecision)
    Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)

public:
    explicit TSpinEditFloat(QWidget* parent = nullptr);

    // Text that is not a number reads as MinValue.
    double Value() const;
    // Clamped by CheckValue, then shown with Precision significant digits and Digits decimals.
    void SetValue(double value);

    double MinValue() const { return m_minValue; }
    void SetMinValue(double value) { m_minValue = value; }
    // MinValue = MaxValue: no bounds at all.
    double MaxValue() const { return m_maxValue; }
    void SetMaxValue(double value) { m_maxValue = value; }
    double Increment() const { return m_increment; }
    void SetIncrement(double value) { m_increment = value; }
    // Decimals shown, and the most decimals that can be typed. Setting it shows the value anew.
    int Digits() const { return m_digits; }
    void SetDigits(int value);
    int Precision() const { return m_precision; }
    void SetPrecision(int value);
    // False: only the button changes the text; typing, pasting and cutting are refused.
    bool EditorEnabled() const { return m_editorEnabled; }
    void SetEditorEnabled(bool value) { m_editorEnabled = value; }
    // Select the whole text when the focus comes other than by a click in the edit.
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool value) { m_autoSelect = value; }

    double CheckValue(double value) const;

    QWidget* Button() const;

    virtual bool IsValidChar(QChar key) const;
    virtual void UpClick();
    virtual void DownClick();

    static constexpr int kButtonWidth = 15;
    static constexpr int kButtonHeight = 17;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The character steps of a typed key; true when the key is used up.
    bool KeyPress(QChar key);
    bool ClickDefaultButtons();
    void StepBy(double delta);
    bool UserMayEdit() const { return m_editorEnabled && !isReadOnly(); }
    QChar DecimalSeparator() const;
    void LayOut();

    QWidget* m_button;
    double m_minValue = 0;
    double m_maxValue = 0;
    double m_increment = 0.5;
    int m_digits = 2;
    int m_precision = 9;
    bool m_editorEnabled = true;
    bool m_autoSelect = true;
    QLocale m_textLocale; // the locale the text was written in
};

} // namespace lc
