/*
 * Builds the printer-font text dialog on top of PrinterTextDialog and adds a one-line edit for the
 * text above the inverse, bold and underline boxes. Each change writes the text to the bound
 * TPLText in cp1251. Ini fills the edit and the shared printer-text controls. Closing puts
 * "******" in an empty edit.
 */
#include "labeldesigner/app/TPropText.h"

#include "labeldesigner/app/TPLLab.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "shared/text/Cp1251.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lc {

TPropText::TPropText(TPLLab& lab, Prompts& prompts, TPLText& element)
    : PrinterTextDialog(lab, prompts, element, "PropText", QStringLiteral("ТЕКСТ статичен"),
                        {QStringLiteral("Инверсен ( KW5,Datecs LP,Eltron,EPSON )"),
                         QStringLiteral("Почернен ( KW5,Datecs LP,EPSON )"), QStringLiteral("Подчертан ( EPSON )"), 1}),
      m_element(element)
{
    EdText = new QLineEdit(TextPage);
    EdText->setObjectName(QStringLiteral("EdText"));
    auto* textLayout = new QVBoxLayout(TextPage);
    textLayout->addWidget(EdText);
    textLayout->addWidget(InverseBox);
    textLayout->addWidget(BoldBox);
    textLayout->addWidget(UnderLineBox);
    textLayout->addStretch();

    // An empty edit writes nothing, so the element keeps the last text that was not empty.
    OnChange(EdText, &QLineEdit::textChanged, [this] {
        if (!EdText->text().isEmpty()) {
            m_element.Text = cp1251::encode(EdText->text());
        }
    });
}

void TPropText::Ini(bool dataActive)
{
    LoadControls([&] {
        EdText->setText(cp1251::decode(m_element.Text));
        LoadPrinterText();
        if (dataActive) {
            // The enabled state only changes when a table is open. Without one, the edit stays as
            // it was.
            EdText->setEnabled(m_element.FromDatabase == 0);
        }
    });
    Lab().UpdateSelection();
}

void TPropText::FormClose()
{
    if (EdText->text().isEmpty()) {
        EdText->setText(QStringLiteral("******"));
    }
}

// FormClose must run before the base done closes the dialog. Setting the placeholder text goes
// through the textChanged handler, which does not write an empty text.
void TPropText::done(int result)
{
    FormClose();
    ElementDialog::done(result);
}

} // namespace lc
