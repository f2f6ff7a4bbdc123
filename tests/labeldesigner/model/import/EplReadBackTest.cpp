// A label saved, put on a scale or a label printer in the DOS code page of its code table, and
// read back: the read-back converts the device's bytes once, and the import gives the label back.

#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/elements/TPLAddText.h"
#include "labeldesigner/model/elements/TPLText.h"
#include "labeldesigner/model/generator/SaveWithPrinterFiles.h"
#include "labeldesigner/model/import/EplImport.h"
#include "shared/link/ScaleReply.h"
#include "shared/printer/FormCodePage.h"
#include "shared/send/FormLoaders.h"
#include "shared/send/FormReadBack.h"
#include "support/ByteList.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace lc;
using lc::testing::byteList;

namespace {

QByteArray windowsHighHalf()
{
    QByteArray range;
    for (int c = 0x80; c <= 0xFF; ++c) {
        range += char(c);
    }
    return range;
}

// What a Windows byte is once it has been to a device and back, by the code-page tables: the
// letters and the degree sign come back in MIK and cp866, where the other bytes of 0x80..0xBF that
// the way out leaves alone are letters on the way back (in cp866 only 0x80..0xAF); the tables that
// convert only the degree sign write "ш" as the degree sign too. Code table 0 changes nothing.
QByteArray afterDevice(QByteArrayView text, int table)
{
    QByteArray out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        unsigned char back = c;
        if (table == 1 && c >= 0x80 && c < 0xC0 && c != 0xB0) {
            back = static_cast<unsigned char>(c + 0x40);
        } else if (table == 2 && c >= 0x80 && c < 0xB0) {
            back = static_cast<unsigned char>(c + 0x40);
        } else if (table != 0 && table != 1 && table != 2 && c == 0xF8) {
            back = 0xB0;
        }
        out += char(back);
    }
    return out;
}

// A data reply of the scale as the link hands it over (address, Cmd, Status, address, count, data,
// sum).
ScaleReply dataReply(char cmd, int offset, QByteArrayView data)
{
    QByteArray reply = byteList({0, cmd, 0, offset & 0xFF, offset >> 8, int(data.size())}) + data.toByteArray();
    unsigned sum = 0;
    for (const char c : reply) {
        sum += std::uint8_t(c);
    }
    reply.append(char(sum));
    return ScaleReply(FrameCoding::Escape, QByteArray(), reply);
}

// The scale answers the reads of FormReadBack from the two objects it keeps.
QByteArray readFromScale(const QByteArray& formObject, const QByteArray& executeObject, TCyrCodePage windowCodePage)
{
    FormReadBack read;
    read.Start(FormReadBack::Kind::Label, 3);
    for (auto [cmd, object] : {std::pair{'>', formObject}, std::pair{'?', executeObject}}) {
        // The length field, as the upload's write messages set it.
        object[1] = char((object.size() - 3) & 0xFF);
        object[2] = char((object.size() - 3) >> 8);
        read.ProcessReply(dataReply(cmd, 0, object.first(3)));
        for (int offset = 0; offset < object.size(); offset += 16) {
            read.ProcessReply(dataReply(cmd, offset, object.mid(offset, 16)));
        }
    }
    return read.FileBytes(windowCodePage);
}

// The printer keeps the lines between FS and FE of the form it was sent, every byte through
// WinToDos, and tells them when asked; the variables it reports come first.
QByteArray readFromPrinter(const QByteArray& formFile, TCyrCodePage codePage, TCyrCodePage windowCodePage)
{
    QByteArray dos;
    for (const char c : formFile) {
        dos += char(WinToDos(static_cast<unsigned char>(c), codePage));
    }
    const qsizetype fs = dos.indexOf("\r\nFS");
    const qsizetype afterFs = dos.indexOf("\r\n", fs + 2) + 2;
    const qsizetype fe = dos.indexOf("\r\nFE\r\n");
    return DosFormToWin("V00,63,N,\"ZUK00\"\r" + dos.sliced(afterFs, fe + 2 - afterFs), windowCodePage);
}

// The same through a Zebra form: its code-page line "I8,C,001" stands for tables 1, 3, 4, 6 and 8
// and is read back as MIK, the one of them that converts letters on the way out. Tables 3, 4, 6
// and 8 left the bytes as they were (but the degree sign), so their 0x80..0xBF come back as the
// MIK letters of those bytes, and "ш" as the degree sign.
QByteArray afterZebra(QByteArrayView text, int table)
{
    if (table != 3 && table != 4 && table != 6 && table != 8) {
        return afterDevice(text, table);
    }
    QByteArray out;
    for (const char ch : text) {
        out += ch == '\xF8' ? QByteArray("\xB0") : afterDevice(QByteArrayView(&ch, 1), 1);
    }
    return out;
}

class ReadBack : public ::testing::TestWithParam<int> {
protected:
    // Texts and a price field whose fixed texts hold every byte from 0x80 to 0xFF.
    void SetUp() override
    {
        TPLMeasure::Fields settings;
        settings.Width = 60;
        settings.Height = 40;
        settings.DiVer = static_cast<float>(GetParam());
        doc.Settings.Measure.loadFields(settings);
        for (int part = 0; part < 4; ++part) {
            auto text = std::make_unique<TPLText>();
            text->Text = range.sliced(part * 32, 32);
            text->Y1 = static_cast<float>(part * 4);
            doc.Elements.Add(std::move(text));
        }
        auto field = std::make_unique<TPLAddText>();
        field->FieldIndex = 0x0002;
        field->Prefix = range.first(64);
        field->Suffix = range.sliced(64);
        field->Text = "1";
        field->Y1 = 20;
        doc.Elements.Add(std::move(field));
        files = SaveWithPrinterFiles(doc, dir.filePath(QStringLiteral("dev.eti")), ptKW);
    }

    void expectTextsBack(const EplImport& back) const
    {
        ASSERT_EQ(back.Elements.size(), 5u);
        for (int part = 0; part < 4; ++part) {
            EXPECT_EQ(dynamic_cast<const TPLText&>(*back.Elements.at(std::size_t(part))).Text,
                      afterDevice(range.sliced(part * 32, 32), GetParam()))
                << part;
        }
        const auto& field = dynamic_cast<const TPLAddText&>(*back.Elements.at(4));
        EXPECT_EQ(field.Prefix, afterDevice(range.first(64), GetParam()));
        EXPECT_EQ(field.Suffix, afterDevice(range.sliced(64), GetParam()));
        EXPECT_EQ(back.CodeTable, GetParam());
    }

    const QByteArray range = windowsHighHalf();
    QTemporaryDir dir;
    FakeSettingsOwner owner;
    LabelDocument doc{owner};
    CommandFileSet files;
};

} // namespace

// The ".txt" is written in the Windows code page whatever the label's code table, and read back in
// it: every byte from 0x80 to 0xFF (all letters, Ёё, №, «», °, and the rest) comes back in texts,
// prefixes and suffixes.
TEST_P(ReadBack, FromItsTextFile)
{
    const EplImport back = ImportEplLines(SplitEplText(files.Combined), EplImportOptions{});
    ASSERT_EQ(back.Elements.size(), 5u);
    for (int part = 0; part < 4; ++part) {
        EXPECT_EQ(dynamic_cast<const TPLText&>(*back.Elements.at(std::size_t(part))).Text, range.sliced(part * 32, 32));
    }
    const auto& field = dynamic_cast<const TPLAddText&>(*back.Elements.at(4));
    EXPECT_EQ(field.Prefix, range.first(64));
    EXPECT_EQ(field.Suffix, range.sliced(64));
}

// Sent by the send dialog in the code page of the label's table and read back into "read3.txt":
// the read converts once, in the page the form's code-page line names, whatever the window's
// code page (MIK after every upload); the import converts nothing more.
TEST_P(ReadBack, FromAScale)
{
    const TCyrCodePage codePage = TextFormCodePage(ptKW, QByteArray::number(GetParam()));
    const QByteArray text = readFromScale(LoadTextForm(files.Form, ptKW, codePage, {}, 1),
                                          LoadTextForm(files.Execute, ptKW, codePage, {}, 1), kCyrMik);
    const EplImport back = ImportEplLines(SplitEplText(text), EplImportOptions{});
    expectTextsBack(back);
    EXPECT_EQ(dynamic_cast<const TPLAddText&>(*back.Elements.at(4)).FieldIndex, 0x0002);
}

// The same form loaded into a label printer by direct printing and read back from it.
TEST_P(ReadBack, FromALabelPrinter)
{
    const TCyrCodePage codePage = TextFormCodePage(ptDatecsLP50M, QByteArray::number(GetParam()));
    EplImportOptions options;
    options.FromPrinter = true;
    const EplImport back = ImportEplLines(SplitEplText(readFromPrinter(files.Form, codePage, kCyrMik)), options);
    expectTextsBack(back);
    EXPECT_EQ(dynamic_cast<const TPLAddText&>(*back.Elements.at(4)).FieldKind(), TPLAddText::kVariableField);
}

// A label saved for the Zebra, sent by the send dialog and read back from the scale: the form's own
// code-page line decides the page both ways, and the label comes back as table 1 where the line
// stands for several tables.
TEST_P(ReadBack, FromAScaleThroughAZebraForm)
{
    const CommandFileSet zebra = SaveWithPrinterFiles(doc, dir.filePath(QStringLiteral("zebra.eti")), ptZebraLP2824);
    const TCyrCodePage codePage = TextFormCodePage(ptZebraLP2824, QByteArray::number(GetParam()));
    const QByteArray text = readFromScale(LoadTextForm(zebra.Form, ptZebraLP2824, codePage, {}, 1),
                                          LoadTextForm(zebra.Execute, ptZebraLP2824, codePage, {}, 1), kCyrCp866);
    EplImportOptions options;
    options.CondensedPrint = true;
    const EplImport back = ImportEplLines(SplitEplText(text), options);
    ASSERT_EQ(back.Elements.size(), 5u);
    for (int part = 0; part < 4; ++part) {
        EXPECT_EQ(dynamic_cast<const TPLText&>(*back.Elements.at(std::size_t(part))).Text,
                  afterZebra(range.sliced(part * 32, 32), GetParam()))
            << part;
    }
    const int shared = GetParam() == 3 || GetParam() == 4 || GetParam() == 6 || GetParam() == 8;
    EXPECT_EQ(back.CodeTable, shared ? 1 : GetParam());
}

INSTANTIATE_TEST_SUITE_P(CodeTables, ReadBack, ::testing::Range(0, 12),
                         [](const ::testing::TestParamInfo<int>& table) { return "Table" + std::to_string(table.param); });

// The page a read-back is converted in: the one the form's own code-page line names, else the
// window's; lines after "?" are values and name none.
TEST(ReadBackCodePage, TheFormsCodePageLineNamesIt)
{
    struct Case {
        QByteArray text;
        TCyrCodePage fallback;
        QByteArray expected;
    };
    const std::vector<Case> cases = {
        {"I2\r\nA\xE0\xF8\r\n", kCyrMik, "I2\r\nA\xF0\xB0\r\n"},         // cp866: 0xE0 is "р"
        {"I1\r\nA\xE0\x80\r\n", kCyrCp866, "I1\r\nA\xE0\xC0\r\n"},       // MIK: 0xE0 is no letter
        {"I8,10,001\r\nA\xE0\r\n", kCyrMik, "I8,10,001\r\nA\xF0\r\n"},   // the Daisy's DOS 866
        {"A\x80\r\n?\r\nI2\r\n\xE0\r\n", kCyrMik, "A\xC0\r\n?\r\nI2\r\n\xE0\r\n"}, // no line: the window's
        {"I0\r\nA\xF8\xB0\r\n", kCyrMik, "I0\r\nA\xF8\xB0\r\n"},         // table 0 converts nothing
        {"I5\r\nA\xF8\xE0\r\n", kCyrMik, "I5\r\nA\xB0\xE0\r\n"},         // the degree sign only
        {"I8,C,001\r\nA\x80\r\n", kCyrCp866, "I8,C,001\r\nA\xC0\r\n"},   // the Zebra's "C" is MIK
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DosFormToWin(c.text, c.fallback), c.expected) << c.text.constData();
    }
}

// Direct printing uploads a form in the page its own code-page line names, which a read-back reads
// it in; where the line stands for the label's table among others, the label's table decides.
TEST(ReadBackCodePage, AnUploadWritesThePageTheFormsLineNames)
{
    struct Case {
        QByteArray form;
        TCyrCodePage label;
        TCyrCodePage expected;
    };
    const std::vector<Case> cases = {
        {"\r\nFK\"L\"\r\nFS\"L\"\r\nI8,10,001\r\nJF\r\n", 0, kCyrCp866}, // the Daisy
        {"I8,10,001\r\n", 1, kCyrCp866},
        {"I8,C,001\r\n", 1, kCyrMik},                                   // the Zebra, tables 1, 3, 4, 6, 8
        {"I8,C,001\r\n", 3, 3},
        {"I8,C,001\r\n", 8, 8},
        {"I8,C,001\r\n", 0, kCyrMik},                                   // a line table 0 does not write
        {"I8,A,001\r\n", 7, 7},
        {"I5\r\n", 1, 5},
        {"N\r\nA0,0,0,1,1,1,N,\"x\"\r\n", 2, kCyrCp866},                 // no line: the label's table
        {"N\r\n?\r\nI1\r\n", 0, kCyrNone},                             // values name no page
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormUploadCodePage(c.form, c.label), c.expected) << c.form.constData() << " " << int(c.label);
    }
}
