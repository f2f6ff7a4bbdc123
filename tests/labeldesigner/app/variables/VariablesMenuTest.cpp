/*
 * Drives the Variables menu of the main window: after New, it adds a variable definition and a
 * text field bound to it, opens the variables window through the menu action and answers it from a
 * zero-delay timer. It then checks that OK copies the edited value into the field's text and data
 * reference and marks the document modified.
 */
#include "labeldesigner/app/MainWindowFixture.h"
#include "labeldesigner/app/TFormVarables.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace lc {
namespace {

using VariablesMenu = lc::testing::MainWindowFixture;

TEST_F(VariablesMenu, OkRefreshesTheFieldsOfAChangedVariable)
{
    // COM1 names no device, so the window opens no port.
    lc::testing::writeFileBytes(path("Label.INI"), "[Serial port]\r\nCom number=1\r\nDevice1=" +
                                                       QFile::encodeName(path("no-such-port")) + "\r\n");
    main.show();
    EXPECT_FALSE(action("Variables1")->isEnabled());
    main.NewClick();
    ASSERT_TRUE(action("Variables1")->isEnabled());
    LabelDocument& document = main.PLLab1->Document();
    document.Defs.VariableDefs.Add("V01,5,N,\"Price\",12");
    auto added = std::make_unique<TPLAddText>();
    added->X2 = 10;
    added->Y2 = 5;
    // The field kind goes into the high byte of FieldIndex; this marks the field as bound to a
    // variable.
    added->FieldIndex = static_cast<std::uint16_t>(TPLAddText::kVariableField << 8);
    added->DataRef = "V01,5,N,\"Price\",12,";
    added->Text = "12";
    // The reference is taken before the move and stays valid, because only the owning pointer
    // moves, not the element itself.
    TPLAddText& field = *added;
    main.PLLab1->Elements().Add(std::move(added));
    main.Modified = false;

    const auto editValue = [this](const QString& value, bool ok) {
        // The timer is queued before trigger() because the window is showing while trigger() runs;
        // the timer fires then and answers it.
        QTimer::singleShot(0, windows.FormVarables, [this, value, ok] {
            TFormVarables& window = *windows.FormVarables;
            ASSERT_TRUE(window.isVisible());
            window.ListVar->setCurrentRow(0);
            window.EditSt_t->setText(value);
            ok ? window.BitBtn4->click() : window.reject();
        });
        action("Variables1")->trigger();
    };
    editValue(u"34"_s, true);
    EXPECT_EQ(field.Text, "34");
    EXPECT_EQ(field.DataRef, "V01,5,N,\"Price\",34,");
    EXPECT_TRUE(main.Modified);

    // Closed otherwise, the list keeps the change and the field waits for the next OK.
    editValue(u"56"_s, false);
    EXPECT_EQ(document.Defs.VariableDefs.at(0), "V01,5,N,\"Price\",56");
    EXPECT_EQ(field.Text, "34");
    EXPECT_TRUE(prompts.log.isEmpty()) << prompts.log.join(u'\n').toStdString();
}

} // namespace
} // namespace lc
