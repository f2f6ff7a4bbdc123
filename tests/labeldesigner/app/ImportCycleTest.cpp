// "Отваряне TXT" and "Запис като..." in Labelcraft's main window, again and again: a printer text
// opened and saved once comes back byte for byte from every further open and save, with its texts
// at the dots they were read from, whatever the printer of the EPL family.

#include "labeldesigner/app/MainWindowFixture.h"

#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/generator/SaveWithPrinterFiles.h"
#include "labeldesigner/model/import/RandomLabel.h"
#include "shared/text/Cp1251.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lc::testing {
namespace {

struct EplPrinter {
    TPrinterType Code;
    const char* RadioButton;
};

const std::vector<EplPrinter> kEplPrinters = {
    {ptDatecsLP50M, "RBDatecs50"}, {ptDatecsLP1000, "RBDatecs100"}, {ptZebraLP2824, "RB2824"},
    {ptKW, "RadioButton1"},        {ptDaisy, "RBDaisy"},            {ptQAX, "RadioButton4"},
};

// The command files of a saved label: the ".txt" holds the form and the execute file.
struct SavedFiles {
    QByteArray Text;
    QByteArray Form;
    QByteArray Execute;

    bool operator==(const SavedFiles&) const = default;
};

class ImportCycle : public MainWindowFixture {
protected:
    void SetUp() override { main.show(); }

    SavedFiles files(const char* base)
    {
        return {readFileBytes(path(base) + u".txt"_s), readFileBytes(path(base) + u".elf"_s),
                readFileBytes(path(base) + u".ele"_s)};
    }

    // Opens the text as the user does, which draws the new label, and saves it under the name for
    // the printer model.
    SavedFiles openAndSave(const char* textBase, const char* labelBase, const char* radioButton)
    {
        prompts.files = {path(textBase) + u".txt"_s};
        main.TXT1Click();
        EXPECT_TRUE(main.LabelOpen());
        prompts.files = {path(labelBase) + u".eti"_s};
        answerPrinterModel(radioButton);
        main.SaveAsClick();
        EXPECT_EQ(main.FileName, path(labelBase) + u".eti"_s) << prompts.log.join(u'|').toStdString();
        return files(labelBase);
    }

    // Opens the text and saves it, twice; the two saves must be equal.
    void expectSameFromTheSecondSaveOn(const char* radioButton)
    {
        const SavedFiles second = openAndSave("first", "second", radioButton);
        const SavedFiles third = openAndSave("second", "third", radioButton);
        EXPECT_TRUE(third.Text == second.Text) << firstDifference(second.Text, third.Text) << "\nfirst save:\n"
                                               << readFileBytes(path("first.txt")).constData();
        EXPECT_TRUE(third.Form == second.Form) << firstDifference(second.Form, third.Form);
        EXPECT_TRUE(third.Execute == second.Execute) << firstDifference(second.Execute, third.Execute);
        EXPECT_EQ(prompts.log.filter(u"reported"_s), QStringList()) << prompts.log.join(u'|').toStdString();
    }

    // The first line where the saves differ, both ways.
    static std::string firstDifference(const QByteArray& second, const QByteArray& third)
    {
        const QList<QByteArray> a = second.split('\n');
        const QList<QByteArray> b = third.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            if (a.value(i) != b.value(i)) {
                return "line " + std::to_string(i + 1) + ": the second save has '" + a.value(i).trimmed().toStdString() +
                       "', the third '" + b.value(i).trimmed().toStdString() + "'";
            }
        }
        return {};
    }
};

constexpr std::uint32_t kSeeds = 12;

// Labels of every element kind in every rotation, font and multiplier, saved for each printer of
// the EPL family as a user saved them once, then opened and saved twice in the main window.
TEST_F(ImportCycle, ARandomLabelComesBackTheSameFromTheSecondSaveOn)
{
    for (const EplPrinter& printer : kEplPrinters) {
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE("printer code " + std::to_string(printer.Code) + ", seed " + std::to_string(seed));
            FakeSettingsOwner owner;
            LabelDocument document(owner);
            RandomLabel(seed * 1000 + printer.Code).Fill(document);
            SaveWithPrinterFiles(document, path("first.eti"), printer.Code);
            expectSameFromTheSecondSaveOn(printer.RadioButton);
            if (HasFailure()) {
                return;
            }
        }
    }
}

QByteArray cyr(const char* utf8)
{
    return cp1251::encode(QString::fromUtf8(utf8));
}

bool holdsLine(const QByteArray& file, const QByteArray& line)
{
    return file.split('\n').contains(line + '\r');
}

// What a shop met, line by line: each line opened with "Отваряне TXT" and saved once is written
// back as it was read. Turned texts and fields stay at the dots of their line (the corner the
// printer starts from), lines and boxes keep their thickness, and the set of common parameters, a
// set element's "##" texts and a packet number's prefix keep what they print.
TEST_F(ImportCycle, EveryLineIsWrittenBackAsItWasRead)
{
    struct Case {
        const char* radioButton;
        QByteArray form;
        QByteArray values;
        QList<QByteArray> formLines;
        QList<QByteArray> executeLines;
    };
    const QByteArray price = "V00,63,N,\"ZUK00\"\r\n";
    const std::vector<Case> cases = {
        {"RadioButton1", "j1\r\nA700,700,2,5,5,1,N,\"0123456789\"\r\n", {}, {"A700,700,2,5,5,1,N,\"0123456789\""}, {}},
        {"RadioButton1", "j0\r\nA400,300,2,1,2,3,N,\"ABCD\"\r\n", {}, {"A400,300,2,1,2,3,N,\"ABCD\""}, {}},
        {"RadioButton1", "j1\r\nA400,300,2,1,2,3,N,\"ABCD\"\r\n", {}, {"A400,300,2,1,2,3,N,\"ABCD\""}, {}},
        {"RBDatecs50", "j0\r\nA100,400,3,2,1,1,N,\"Turned\"\r\nA300,50,1,3,2,2,B,\"" + cyr("Щука") + "\"\r\n", {},
         {"A100,400,3,2,1,1,N,\"Turned\"", "A300,50,1,3,2,2,B,\"" + cyr("Щука") + "\""}, {}},
        {"RB2824", "A500,200,2,4,3,2,R,\"Zebra\"\r\nA20,300,3,1,1,4,N,\"Up\"\r\n", {},
         {"A500,200,2,4,3,2,R,\"Zebra\"", "A20,300,3,1,1,4,N,\"Up\""}, {}},
        {"RBDaisy", price + "A300,200,2,3,1,1,N,\"" + cyr("Цена ") + "\"V00\"" + cyr(" лв") + "\"\r\n", "^p2\r\n",
         {"A300,200,2,3,1,1,N,\"" + cyr("Цена ") + "\"V00\"" + cyr(" лв") + "\""}, {"^p2"}},
        {"RadioButton4", "LO8,16,80,7\r\nX8,100,13,200,300\r\nLW8,40,3,96\r\nLE0,60,120,9\r\n", {},
         {"LO8,16,80,7", "X8,100,13,200,300", "LW8,40,3,96", "LE0,60,120,9"}, {}},
        {"RadioButton1", "^V3^F1\r\n" + price + "A10,10,0,2,1,1,N,\"\"V00\"\"\r\n", "^H0^I0\r\n", {"^V3^F1"}, {"^H0^I0"}},
        {"RadioButton1", price + "A10,10,0,2,1,1,N,\"\"V00\"\"\r\n", "^y1kg^z1pc^OA\r\n", {}, {"^y1kg^z1pc^OA"}},
        {"RadioButton1", price + "A10,10,0,2,1,1,N,\"\"V00\"\"\r\n", "^X1^;^G2\r\n", {}, {"^X1^;^G2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.constData());
        writeFileBytes(path("first.txt"), c.form + "?\r\n" + c.values + "P1,1\r\n");
        const SavedFiles saved = openAndSave("first", "second", c.radioButton);
        for (const QByteArray& line : c.formLines) {
            EXPECT_TRUE(holdsLine(saved.Form, line)) << line.constData() << " is not in\n" << saved.Form.constData();
        }
        for (const QByteArray& line : c.executeLines) {
            EXPECT_TRUE(holdsLine(saved.Execute, line)) << line.constData() << " is not in\n" << saved.Execute.constData();
        }
    }
}

// A ".txt" saved for a printer of another language says so, and the label stays empty.
TEST_F(ImportCycle, ATextOfAnotherPrinterLanguageSaysWhichItIs)
{
    struct Case {
        TPrinterType code;
        const char* language;
    };
    for (const Case& c : std::vector<Case>{{ptLpq58EscPos, "an ESC/POS"}, {ptLpq58Tspl, "a TSPL"}, {ptSamsungSRP770, "a Samsung"}}) {
        FakeSettingsOwner owner;
        LabelDocument document(owner);
        auto text = std::make_unique<TPLText>();
        text->Text = "Hello";
        document.Elements.Add(std::move(text));
        SaveWithPrinterFiles(document, path("other.eti"), c.code);
        prompts.log.clear();
        prompts.files = {path("other.txt")};
        main.TXT1Click();
        const QString message =
            u"reported: This text is %1 form: only EPL forms can be opened as a label"_s.arg(QLatin1String(c.language));
        EXPECT_EQ(prompts.log.filter(u"reported"_s), QStringList(message)) << prompts.log.join(u'|').toStdString();
        EXPECT_EQ(main.PLLab1->Elements().Count(), 0);
    }
}

} // namespace
} // namespace lc::testing
