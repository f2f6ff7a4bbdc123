// "Печат и Настройка" in Labelcraft's main window: the direct-printing window on the COM port of
// Label.INI, whose other end is the simulated label printer, and a form read back from it as a
// new label.

#include "labeldesigner/app/MainWindowFixture.h"

#include "labeldesigner/app/TFormDIRPrint.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "peers/EventLoopWait.h"
#include "peers/SimLabelPrinter.h"
#include "peers/SimulatedScale.h"
#include "support/TestFiles.h"

#include <QLabel>
#include <QTableWidget>

namespace lc::testing {
namespace {

using lc::sim::waitUntil;

// Runs the action inside the window's modal loop, once the window is shown and has painted.
void whenShown(QWidget& window, const std::function<void()>& action)
{
    QTimer::singleShot(0, &window, [&window, action] {
        if (window.isVisible()) {
            sim::waitUntilPainted(window);
            action();
        } else {
            whenShown(window, action);
        }
    });
}

class MainWindowDirectPrint : public MainWindowFixture {
protected:
    void SetUp() override
    {
        const QString device = printer.open();
        if (device.isEmpty()) {
            GTEST_SKIP() << sim::kNoPseudoTerminal;
        }
        writeFileBytes(path("Label.INI"),
                       "[Serial port]\r\nCom number=3\r\nBaudRate=9600\r\nDevice3=" + QFile::encodeName(device) + "\r\n");
    }

    void click(QWidget& window, const char* button)
    {
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    // Lists the forms, picks the first, which must be the active one, and edits it: the window
    // reads it back and closes.
    void editActiveForm(TFormDIRPrint& window, const QString& form)
    {
        click(window, "BitBtn5");
        auto* activeForm = window.findChild<QLabel*>(u"Label4"_s);
        if (!waitUntil([&] { return activeForm->text() == form; })) {
            ADD_FAILURE() << "no active form";
            window.reject();
            return;
        }
        window.findChild<QTableWidget*>(u"StringDisplay"_s)->setCurrentCell(0, 0);
        click(window, "BitBtn6");
        if (!waitUntil([&] { return !window.isVisible(); })) {
            ADD_FAILURE() << "the window stayed open";
            window.reject();
        }
    }

    void expectLettersBack(const char* radioButton, int codeTable, int codeTableBack);

    sim::SimLabelPrinter printer;
};

TEST_F(MainWindowDirectPrint, TheMenuItemOpensTheWindowOnTheComPortOfLabelIni)
{
    ASSERT_NE(windows.FormDIRPrint, nullptr);
    TFormDIRPrint& window = *windows.FormDIRPrint;
    ASSERT_TRUE(action("Directprint1")->isEnabled()); // with no label open, too
    bool shown = false;
    whenShown(window, [&] {
        shown = true;
        EXPECT_EQ(window.windowTitle(), u"Директен печат"_s);
        EXPECT_TRUE(window.Port().isOpen());
        EXPECT_TRUE(window.DirectBaseName.isEmpty());
        window.reject();
    });
    action("Directprint1")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window.Port().isOpen());
    EXPECT_FALSE(main.LabelOpen());
}

// The user lists the forms, picks the active one and edits it: its variables, its commands and
// its graphic come back, the window closes, and the form is a new label named after it. Printing
// it later saves it for the printer model chosen, and the numbers of its imported definitions go.
TEST_F(MainWindowDirectPrint, AFormReadBackBecomesANewLabelNamedAfterTheActiveForm)
{
    TFormDIRPrint window(&main, &prompts,
                         {.ReplyQuietMs = sim::kWindowAnsweredQuietMs, .LateReplyMs = 3 * sim::kWindowAnsweredQuietMs,
                          .FormReadPauseMs = 20});
    windows.FormDIRPrint = &window;
    printer.VariablesReply = "V00,5,N,\"Name\",\"x\"\r\n";
    // Its first line joins the last line of the variables, which ended in CR alone.
    printer.Forms.insert("FORMA1", "N\r\nq448\r\nQ200,24\r\nGG16,24,\"logo1\"\r\nA10,20,0,3,1,1,N,V00\r\n");
    printer.Graphics.insert("LOGO1", fixtureBytes(u"pcx/mono-1bit.pcx"_s));
    printer.ActiveForm = "FORMA1";
    prompts.files = {path("logo1.pcx")};

    whenShown(window, [&] { editActiveForm(window, u"FORMA1"_s); });
    action("Directprint1")->trigger();

    ASSERT_TRUE(main.LabelOpen()) << prompts.log.join(u'|').toStdString();
    EXPECT_EQ(main.PLLab1->Measure().LabelName(), "FORMA1");
    EXPECT_FLOAT_EQ(main.PLLab1->Measure().Width(), 56);
    EXPECT_FLOAT_EQ(main.PLLab1->Measure().Height(), 25);
    const LabelDocument& document = main.PLLab1->Document();
    EXPECT_EQ(document.Defs.VariableDefs.Lines(), QList<QByteArray>{"V00,5,N,\"Name\",x"});
    EXPECT_EQ(document.VariablesWritten, std::set<int>{0});
    ASSERT_EQ(main.PLLab1->Elements().Count(), 2);
    const auto* image = dynamic_cast<const TPLImage*>(&main.PLLab1->Elements().at(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->FileName, QFile::encodeName(path("logo1.pcx")));
    EXPECT_FLOAT_EQ(image->X1, 2);
    EXPECT_FLOAT_EQ(image->Y1, 3);
    const auto* field = dynamic_cast<const TPLAddText*>(&main.PLLab1->Elements().at(1));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->FieldKind(), TPLAddText::kVariableField);
    EXPECT_EQ(field->DataRef, "V00,5,N,\"Name\",x");
    // Taken once: a text opened later gets no picture of this read-back.
    EXPECT_EQ(EditLoadedForm, 0);

    prompts.files = {path("forma1.eti")};
    answerPrinterModel("RadioButton2"); // SAMSUNG SRP770 prints after "?"
    printer.clearReceived();
    whenShown(window, [&] {
        EXPECT_EQ(window.DirectBaseName, path("forma1"));
        EXPECT_TRUE(main.PLLab1->Document().VariablesWritten.empty());
        click(window, "BitBtn1");
        EXPECT_TRUE(waitUntil([&] { return printer.received().endsWith("\r\n?\r\nP1,1\r\n"); }));
        window.reject();
    });
    action("Directprint1")->trigger();
    EXPECT_TRUE(QFileInfo::exists(path("forma1.smf")));
    EXPECT_EQ(main.FileName, path("forma1.eti"));
    EXPECT_EQ(main.PLLab1->Elements().Count(), 2);
    windows.FormDIRPrint = nullptr;
}

// A Bulgarian label loaded into the printer by "Зареждане форма в принтер" and read back with
// "Редактиране" keeps its letters: the upload writes the form in the code page its own code-page
// line names, which is the page the read-back reads it in.
void MainWindowDirectPrint::expectLettersBack(const char* radioButton, int codeTable, int codeTableBack)
{
    const QByteArray letters = "\xD9\xF3\xEA\xE0 \xEC\xEB\xFF\xEA\xEE"; // Щука мляко
    main.show();
    main.NewClick();
    ASSERT_TRUE(main.LabelOpen());
    TPLMeasure& measure = main.PLLab1->Measure();
    measure.SetLabelName("SHOP");
    PackedPrintSettings settings = measure.PrintSettings();
    settings.CodeTable = codeTable;
    measure.SetPrintSettings(settings);
    auto text = std::make_unique<TPLText>();
    text->Text = letters;
    text->X1 = 2;
    text->Y1 = 3;
    main.PLLab1->Elements().Add(std::move(text));
    printer.VariablesReply = "V90,5,N,\"Name\",\"x\"\r\n";

    TFormDIRPrint window(&main, &prompts,
                         {.ReplyQuietMs = sim::kWindowAnsweredQuietMs, .LateReplyMs = 3 * sim::kWindowAnsweredQuietMs,
                          .FormReadPauseMs = 20});
    windows.FormDIRPrint = &window;
    prompts.files = {path("shop.eti")};
    answerPrinterModel(radioButton);
    whenShown(window, [&] {
        click(window, "BitBtn3");
        if (!waitUntil([&] { return printer.Forms.contains("SHOP"); })) {
            ADD_FAILURE() << "the form was not stored";
            window.reject();
            return;
        }
        editActiveForm(window, u"SHOP"_s);
    });
    action("Directprint1")->trigger();
    windows.FormDIRPrint = nullptr;

    // A new label, with the printer's variables and the form's text.
    ASSERT_TRUE(main.LabelOpen()) << prompts.log.join(u'|').toStdString();
    EXPECT_EQ(main.FileName, u"Untitled.eti"_s);
    EXPECT_EQ(main.PLLab1->Document().Defs.VariableDefs.Lines(), QList<QByteArray>{"V90,5,N,\"Name\",x"});
    ASSERT_EQ(main.PLLab1->Elements().Count(), 1);
    const auto* back = dynamic_cast<const TPLText*>(&main.PLLab1->Elements().at(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Text, letters) << printer.Forms.value("SHOP").constData();
    EXPECT_EQ(main.PLLab1->Measure().PrintSettings().CodeTable, codeTableBack);
}

// The Daisy's form names DOS 866 whatever the label's table (and so brings table 2 back).
TEST_F(MainWindowDirectPrint, ADaisyFormKeepsItsLettersThroughThePrinter)
{
    expectLettersBack("RBDaisy", 0, 2);
}

// The Zebra's "I8,C,001" of code table 1 is MIK both ways.
TEST_F(MainWindowDirectPrint, AZebraFormOfCodeTable1KeepsItsLettersThroughThePrinter)
{
    expectLettersBack("RB2824", 1, 1);
}

} // namespace
} // namespace lc::testing
