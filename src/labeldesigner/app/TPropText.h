#pragma once

#include "labeldesigner/app/PrinterTextDialog.h"

class QLineEdit;

namespace lc {

class TPLText;

// The properties of a printer-font text: its text, inverse, bold and underlined printing, the
// printer font and its multipliers, the position and the angle (clockwise in the list).
class TPropText : public PrinterTextDialog {
    Q_OBJECT
public:
    TPropText(TPLLab& lab, Prompts& prompts, TPLText& element);

    // dataActive: the label's table is open; the text is then edited only when it does not come
    // from the table.
    void Ini(bool dataActive);
    // A text left empty becomes "******": a text element never keeps an empty text.
    void FormClose();
    void done(int result) override;

    QLineEdit* EdText;

private:
    TPLText& m_element;
};

} // namespace lc
