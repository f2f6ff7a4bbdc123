#include "labeldesigner/app/MainWindowFixture.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLRect.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <map>

using namespace lc;
using namespace Qt::StringLiterals;
using lc::testing::MainWindowFixture;

namespace {

QString goldenLabel()
{
    return lc::testing::fixturePath(u"labelfile/golden.eti"_s);
}

class MainWindowTest : public MainWindowFixture {
protected:
    // A rectangle the mouse can grab by its box.
    TPLRect& addRect()
    {
        auto rect = std::make_unique<TPLRect>();
        rect->X1 = 5;
        rect->Y1 = 5;
        rect->X2 = 30;
        rect->Y2 = 20;
        TPLRect& added = *rect;
        main.PLLab1->Elements().Add(std::move(rect));
        main.PLLab1->Redraw(true); // where it is drawn is where the mouse finds it
        return added;
    }

    void newLabel()
    {
        main.show();
        main.NewClick();
        ASSERT_TRUE(main.LabelOpen());
    }
};

TEST_F(MainWindowTest, CommandsAreEnabledByWhetherALabelIsOpen)
{
    struct Row {
        const char* name;
        bool withoutLabel;
        bool withLabel;
    };
    const Row rows[] = {
        {"New1", true, false},       {"Open1", true, false},        {"OpenOld1", true, false},
        {"SBNew", true, false},      {"SBOpen", true, false},       {"Save1", false, true},
        {"SaveAs1", false, true},    {"Close1", false, true},       {"ObjList1", false, true},
        {"SBSave", false, true},     {"SBSend", false, true},       {"toZUKlabelform1", true, true},
        {"LabelSetup1", true, true}, {"Version1", true, true},      {"Exit1", true, true},
        {"Directprint1", true, true}, {"Variables1", false, true},
        // Still to come with their own windows, and one without a command.
        {"TXT1", true, false},
        {"DeleteAll1", false, false},
    };
    const auto check = [&](bool open) {
        for (const Row& row : rows) {
            EXPECT_EQ(action(row.name)->isEnabled(), open ? row.withLabel : row.withoutLabel)
                << row.name << (open ? " with a label" : " without a label");
        }
        EXPECT_EQ(main.PLLab1->isVisible(), open);
        // The status bar names the open label, and no label once it is closed.
        EXPECT_EQ(main.StatusPanel1->text().trimmed().isEmpty(), !open) << main.StatusPanel1->text().toStdString();
    };
    main.show();
    check(false);
    main.NewClick();
    check(true);
    main.CloseLabelClick();
    check(false);
    main.FileOpenComm(goldenLabel());
    check(true);

    // The report commands stay out of sight, and the zoom starts at 200 % but an opened label
    // shows at 100 %.
    EXPECT_FALSE(action("Special1")->isVisible());
    EXPECT_TRUE(action("N100")->isChecked());
    EXPECT_FALSE(action("N200")->isChecked());
}

TEST_F(MainWindowTest, MenuSeparatorsAreBareLines)
{
    // A separator with text is drawn as a titled section: the "-" of the menu tables would show.
    QStringList separators;
    for (const QMenu* menu : main.findChildren<QMenu*>()) {
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator()) {
                separators << item->objectName();
                EXPECT_EQ(item->text(), QString()) << item->objectName().toStdString();
            } else {
                EXPECT_NE(item->text(), u"-"_s) << item->objectName().toStdString();
            }
        }
    }
    separators.sort();
    EXPECT_EQ(separators, QStringList({u"N1"_s, u"N2"_s, u"N3"_s, u"N4"_s}));
}

TEST_F(MainWindowTest, ADisabledToolButtonShowsItsPictureFaint)
{
    // How far the button's pixels lie from its background (its commonest colour), on average.
    const auto contrast = [this] {
        const QImage image = main.ToolBar1->widgetForAction(action("SBNew"))->grab().toImage();
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ++counts[image.pixel(x, y)];
            }
        }
        const QRgb background =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        double sum = 0;
        for (const auto& [colour, count] : counts) {
            sum += count * (std::abs(qRed(colour) - qRed(background)) + std::abs(qGreen(colour) - qGreen(background))
                            + std::abs(qBlue(colour) - qBlue(background)));
        }
        return sum / (image.width() * image.height());
    };
    main.show();
    ASSERT_TRUE(action("SBNew")->isEnabled());
    const double enabled = contrast();
    main.NewClick();
    ASSERT_FALSE(action("SBNew")->isEnabled());
    const double disabled = contrast();
    EXPECT_LT(disabled, enabled / 2) << "enabled " << enabled << ", disabled " << disabled;
}

TEST_F(MainWindowTest, StartsAt200PercentAndCentredSize)
{
    EXPECT_TRUE(action("N200")->isChecked());
    EXPECT_EQ(main.size(), QSize(756, 522));
    EXPECT_FALSE(main.PLLab1->isVisible());
}

TEST_F(MainWindowTest, CommandLineOpensAnExistingLabelOnceAndAMissingOneNot)
{
    main.SetStartupFile(goldenLabel());
    main.show();
    ASSERT_TRUE(main.LabelOpen());
    EXPECT_EQ(main.FileName, goldenLabel());
    EXPECT_EQ(main.StatusPanel1->text(), u"  "_s + goldenLabel());

    // Closed and shown again, as after switching to another program and back: no reopening.
    main.CloseLabelClick();
    main.hide();
    main.show();
    EXPECT_FALSE(main.LabelOpen());

    LabelcraftWindows other;
    other.Forma1->SetStartupFile(path("missing.eti"));
    other.Forma1->show();
    EXPECT_FALSE(other.Forma1->LabelOpen());
    EXPECT_TRUE(other.Forma1->FileName.isEmpty());
}

TEST_F(MainWindowTest, SavingANewLabelAsksForTheNameThenThePrinterModel)
{
    newLabel();
    main.InsertTextClick();
    prompts.files = {path("first.eti"), path("second")};

    answerPrinterModel(nullptr);
    EXPECT_FALSE(main.SaveLabel());
    EXPECT_EQ(prompts.log, QStringList({u"save: Save label"_s, u"model: cancel"_s}));
    EXPECT_FALSE(QFileInfo::exists(path("first.eti")));
    EXPECT_TRUE(main.Modified);

    // The name given without a suffix gets ".eti"; the model chosen is the printer type saved.
    answerPrinterModel("RadioButton4");
    EXPECT_TRUE(main.SaveLabelAs());
    EXPECT_TRUE(QFileInfo::exists(path("second.eti")));
    EXPECT_TRUE(QFileInfo::exists(path("second.elf")));
    EXPECT_EQ(main.FileName, path("second.eti"));
    EXPECT_EQ(PrinterType, ptQAX);
    EXPECT_FALSE(main.Modified);
    EXPECT_EQ(main.StatusPanel1->text(), u"  "_s + path("second.eti"));

    // A named label goes straight to the printer model.
    prompts.log.clear();
    answerPrinterModel("RBDatecs50");
    EXPECT_TRUE(main.SaveLabel());
    EXPECT_EQ(prompts.log, QStringList({u"model: RBDatecs50"_s}));
}

TEST_F(MainWindowTest, AFailedSaveIsToldAndNotTakenAsSaved)
{
    newLabel();
    main.InsertTextClick();
    prompts.files = {path("no-such-folder/label.eti")};
    answerPrinterModel("RBDatecs50");
    EXPECT_FALSE(main.SaveLabelAs());
    EXPECT_TRUE(main.Modified);
    ASSERT_FALSE(prompts.log.isEmpty());
    EXPECT_TRUE(prompts.log.last().startsWith(u"reported: "_s)) << prompts.log.join(u'\n').toStdString();
}

// A label whose price field would take the number of the label's own variable is refused by every
// command that saves it, with the field and the variable named, and nothing is written.
TEST_F(MainWindowTest, ASaveDefiningOneVariableTwiceIsRefusedByEveryCommandThatSaves)
{
    newLabel();
    const auto addField = [this](std::uint16_t fieldIndex, const QByteArray& dataRef) {
        auto field = std::make_unique<TPLAddText>();
        field->FieldIndex = fieldIndex;
        field->DataRef = dataRef;
        field->X1 = 5;
        field->Y1 = 5;
        main.PLLab1->Elements().Add(std::move(field));
    };
    addField(0x0000, {});
    const auto refused = [this] {
        return !prompts.log.isEmpty() && prompts.log.last().startsWith(u"reported: The field \"__  __\" cannot be saved"_s) &&
               prompts.log.last().contains(u"V00"_s);
    };

    // Saving a label that lists the variable.
    main.PLLab1->Document().Defs.VariableDefs.Add("V00,5,R,\"Qty\",12");
    prompts.files = {path("label.eti")};
    answerPrinterModel("RBDatecs50");
    EXPECT_FALSE(main.SaveLabelAs());
    EXPECT_TRUE(refused()) << prompts.log.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("label.eti")));
    answerPrinterModel("RBDatecs50");
    EXPECT_FALSE(main.SaveLabel());
    EXPECT_TRUE(refused()) << prompts.log.join(u'\n').toStdString();

    // Sending it, which saves first: the variable is only a field's own here, as the scales
    // take no label listing variables.
    main.PLLab1->Document().Defs.VariableDefs.Clear();
    addField(0x4000, "V00,5,R,\"Qty\",12");
    prompts.log.clear();
    answerPrinterModel("RBDatecs50");
    main.toZUKlabelform1Click();
    EXPECT_TRUE(refused()) << prompts.log.join(u'\n').toStdString();
    EXPECT_TRUE(send.calls.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList({u"label.*"_s}).isEmpty());
}

TEST_F(MainWindowTest, ChangesAskToBeSavedBeforeCloseAndExitAndCancelKeepsAll)
{
    newLabel();
    const QString question = u"ask: Do you want to save changes in Untitled.eti ?"_s;

    // A fresh label closes without a question.
    main.CloseLabelClick();
    EXPECT_TRUE(prompts.log.isEmpty());
    EXPECT_FALSE(main.LabelOpen());

    // Choosing a tool.
    main.NewClick();
    main.InsertRectClick();
    prompts.asked = {Prompts::Answer::Cancel};
    main.CloseLabelClick();
    EXPECT_EQ(prompts.log, QStringList{question});
    EXPECT_TRUE(main.LabelOpen());
    EXPECT_TRUE(main.Modified);

    // Moving an element with the mouse.
    prompts.asked = {Prompts::Answer::No};
    main.CloseLabelClick();
    main.NewClick();
    TPLRect& rect = addRect();
    main.PLLab1->SetDrawTool(dwSelection);
    main.Modified = false;
    const QPoint edge(main.PLLab1->MmToPixX(5), main.PLLab1->MmToPixY(12));
    EditController& mouse = main.PLLab1->Editing();
    mouse.MouseDown(Qt::LeftButton, edge);
    mouse.MouseUp(Qt::LeftButton, edge);
    mouse.MouseDown(Qt::LeftButton, edge);
    mouse.MouseMove(edge + QPoint(40, 30));
    mouse.MouseUp(Qt::LeftButton, edge + QPoint(40, 30));
    ASSERT_NE(rect.X1, 5.0F) << "the rectangle did not move";
    EXPECT_TRUE(main.Modified);

    // Closing the window with Cancel keeps it open; with No it closes.
    prompts.log.clear();
    prompts.asked = {Prompts::Answer::Cancel, Prompts::Answer::No};
    main.ExitClick();
    EXPECT_TRUE(main.isVisible());
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(prompts.log, QStringList({question, question}));
}

TEST_F(MainWindowTest, ToolsSetTheControlAndTheirButtons)
{
    newLabel();
    main.InsertVerticalLineClick();
    EXPECT_EQ(main.PLLab1->DrawTool(), dwLine);
    EXPECT_TRUE(main.PLLab1->LineVertical());
    EXPECT_TRUE(action("SBVLine")->isChecked());
    main.InsertHorizontalLineClick();
    EXPECT_FALSE(main.PLLab1->LineVertical());
    EXPECT_TRUE(action("SBHLine")->isChecked());
    // The barcode command from the menu leaves the tool bar as it is.
    main.InsertBarCodeClick();
    EXPECT_EQ(main.PLLab1->DrawTool(), dwBarCode);
    EXPECT_TRUE(action("SBHLine")->isChecked());
    // A right click off the selection returns to the selection tool.
    main.PLLab1RightMouse(false);
    EXPECT_EQ(main.PLLab1->DrawTool(), dwSelection);
    EXPECT_TRUE(action("SBSelect")->isChecked());
}

TEST_F(MainWindowTest, DeleteAsksFirst)
{
    newLabel();
    TPLRect& rect = addRect();
    main.PLLab1->Elements().SetCurrent(&rect);
    prompts.answers = {false, true};
    main.DeleteClick();
    EXPECT_EQ(main.PLLab1->Elements().Count(), 1);
    main.DeleteToolClick();
    EXPECT_EQ(main.PLLab1->Elements().Count(), 0);
    EXPECT_EQ(prompts.log, QStringList(2, u"confirm: Do you really want to delete the element?"_s));
    EXPECT_TRUE(action("SBSelect")->isChecked());
}

TEST_F(MainWindowTest, PositionPanelText)
{
    EXPECT_EQ(TForma1::PositionText(12.3456F, 0.5F), u" X: 12.35  Y: 0.50"_s);
    EXPECT_EQ(TForma1::PositionText(1234.56F, -3.14159F), u" X: 1235.00  Y: -3.14"_s);
}

TEST_F(MainWindowTest, SendingWithACounterIsRefusedAndSavesNothing)
{
    newLabel();
    main.PLLab1->Document().Defs.CounterDefs.Add("C1");
    main.toZUKlabelform1Click();
    EXPECT_EQ(prompts.log, QStringList({u"error: There are exists defined variables and/or counters!\r\nSending the "
                                        u"label to scale ZUK is DENIED!"_s}));
    EXPECT_TRUE(send.calls.isEmpty());
    EXPECT_EQ(main.FileName, u"Untitled.eti"_s);
}

TEST_F(MainWindowTest, SendingSavesTheLabelAndNamesItsCommandFiles)
{
    newLabel();
    main.FileName = path("shop.label.eti");
    answerPrinterModel("RB2824");
    main.toZUKlabelform1Click();
    EXPECT_EQ(PrinterType, ptZebraLP2824);
    EXPECT_EQ(BaseName, path("shop.label"));
    EXPECT_EQ(send.calls, QStringList({u"Execute(0,'1',True)"_s}));

    // A cancelled printer model sends nothing.
    send.calls.clear();
    answerPrinterModel(nullptr);
    main.toZUKlabelform1Click();
    EXPECT_TRUE(send.calls.isEmpty());

    // With no label open the dialog opens for reading back.
    main.CloseLabelClick();
    main.toZUKlabelform1Click();
    EXPECT_TRUE(BaseName.isEmpty());
    EXPECT_EQ(send.calls, QStringList({u"Execute(0,'1',True)"_s}));
}

TEST_F(MainWindowTest, ALabelReadBackForEditingBecomesANewLabelNamedAfterItsFile)
{
    QStringList imported;
    main.ImportEplFile = [&](const QString& file, int fromPrinter) {
        imported << file + u" %1"_s.arg(fromPrinter);
    };
    ReadFileName = path("read3.txt");
    newLabel();
    main.InsertTextClick();

    // The send saves the open label first, so closing it asks nothing more.
    EditLoadedForm = 1;
    prompts.files = {path("kept.eti")};
    answerPrinterModel("RBDatecs50");
    main.toZUKlabelform1Click();
    EXPECT_TRUE(QFileInfo::exists(path("kept.eti")));
    EXPECT_EQ(imported, QStringList{path("read3.txt") + u" 0"_s});
    EXPECT_TRUE(main.LabelOpen());
    EXPECT_EQ(main.FileName, u"Untitled.eti"_s);
    EXPECT_EQ(main.PLLab1->Measure().LabelName(), "read3");
    EditLoadedForm = 0;
}

TEST_F(MainWindowTest, OpenTxtMakesANewLabelFromPrinterText)
{
    const QString text = path("form.txt");
    lc::testing::writeFileBytes(text, "N\r\nq448\r\nQ200,24\r\nLO8,16,80,4\r\nA10,20,0,3,1,1,N,\"AB\"\r\n?\r\nP1,1\r\n");
    main.show();
    prompts.files = {text};
    main.TXT1Click();
    ASSERT_TRUE(main.LabelOpen());
    EXPECT_EQ(main.PLLab1->Measure().LabelName(), "NEW1");
    EXPECT_FLOAT_EQ(main.PLLab1->Measure().Width(), 56);
    EXPECT_FLOAT_EQ(main.PLLab1->Measure().Height(), 25);
    ASSERT_EQ(main.PLLab1->Elements().Count(), 2);
    EXPECT_EQ(main.PLLab1->Elements().at(0).Kind(), ekLine);
    EXPECT_EQ(main.PLLab1->Elements().at(1).Kind(), ekText);

    // A text with a bad line is reported and adds nothing.
    lc::testing::writeFileBytes(text, "LO8,16,80,4\r\nLO8,x,80,4\r\n");
    main.ImportEplFile(text, 0);
    EXPECT_EQ(main.PLLab1->Elements().Count(), 2);
    EXPECT_TRUE(prompts.log.contains(u"reported: line 2: 'x' is not a valid integer value"_s)) << prompts.log.join(u'|').toStdString();
}

// A ".txt" is read in the Windows code page it was saved in, whatever code page the last upload
// left: "Шоколад шунка Ёлка ёж №5 «Мир» 25°" comes back as it was with MIK in place.
TEST_F(MainWindowTest, OpenTxtReadsTheWindowsCodePageWhateverTheLastUpload)
{
    const QByteArray saved = "\xD8\xEE\xEA\xEE\xEB\xE0\xE4 \xF8\xF3\xED\xEA\xE0 \xA8\xEB\xEA\xE0 \xB8\xE6 \xB9"
                             "5 \xAB\xCC\xE8\xF0\xBB 25\xB0";
    const QString text = path("cyr.txt");
    lc::testing::writeFileBytes(text, "A10,20,0,3,1,1,N,\"" + saved + "\"\r\n?\r\nP1,1\r\n");
    const TCyrCodePage before = CyrCodePage;
    CyrCodePage = kCyrMik;
    main.show();
    prompts.files = {text};
    main.TXT1Click();
    CyrCodePage = before;
    ASSERT_TRUE(main.LabelOpen());
    ASSERT_EQ(main.PLLab1->Elements().Count(), 1);
    EXPECT_EQ(dynamic_cast<const TPLText&>(main.PLLab1->Elements().at(0)).Text, saved);
}

TEST_F(MainWindowTest, APrinterReadBackKeepsItsVariables)
{
    const QString text = path("read1.txt");
    lc::testing::writeFileBytes(text, "V01,5,L,\"Price\",\"12\"\r\nA0,0,0,1,1,1,N,V01\r\nA0,40,0,1,1,1,N,TD\r\n");
    newLabel();
    main.ImportEplFile(text, 1);
    ASSERT_EQ(main.PLLab1->Elements().Count(), 2);
    EXPECT_EQ(main.PLLab1->Document().Defs.VariableDefs.Lines(), QList<QByteArray>{"V01,5,L,\"Price\",12"});
    const auto& field = dynamic_cast<const TPLAddText&>(main.PLLab1->Elements().at(0));
    EXPECT_EQ(field.FieldKind(), TPLAddText::kVariableField);
    EXPECT_EQ(field.DataRef, "V01,5,L,\"Price\",12");
    EXPECT_EQ(dynamic_cast<const TPLAddText&>(main.PLLab1->Elements().at(1)).FieldKind(), kPrinterDateField);

    main.ImportEplFile(path("missing.txt"), 0);
    EXPECT_TRUE(prompts.log.last().startsWith(u"reported: File error: "_s)) << prompts.log.join(u'|').toStdString();
}

TEST_F(MainWindowTest, ReportCommandsWriteTheirFilesAndLockTheSlot)
{
    const QString source = path("report.txt");
    lc::testing::writeFileBytes(source, "HEAD\r\n--- end form\r\nBODY\r\n");
    prompts.files = {source, path("day.txt")};
    main.ReportFormClick();
    EXPECT_EQ(lc::testing::readFileBytes(path("rep_form.elf")), "HEAD\r\n");
    EXPECT_EQ(lc::testing::readFileBytes(path("rep_form.ele")), "BODY\r\n");
    EXPECT_EQ(BaseName, path("rep_form"));
    EXPECT_EQ(PrinterType, ptReportForm);
    const QStringList locked{u"NumEdit=0"_s, u"E_RG=0"_s,     u"NumEdit off"_s, u"E_RG off"_s,
                             u"Execute(0,'1',True)"_s, u"E_RG on"_s, u"NumEdit on"_s};
    EXPECT_EQ(send.calls, locked);

    // A text report that is not there yet is written from the template, then sent whole.
    send.calls.clear();
    main.LoadTextReportClick();
    EXPECT_TRUE(lc::testing::readFileBytes(path("day.txt")).startsWith("\xce\xd2\xd7\xc5\xd2\r\n"));
    EXPECT_EQ(BaseName, path("day.txt"));
    EXPECT_EQ(PrinterType, ptTextReport);
    EXPECT_EQ(send.calls, locked);
}

} // namespace
