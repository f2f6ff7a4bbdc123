/*
 * Drives the form converters from source bytes to files and on through the send step. Label and
 * report sources split at the first line holding the end-form marker into a form file and an
 * execute file, each with CR LF line ends. Receipt sources are read as an INI file and always give
 * six files. ConvertFormSource reads the source from disk, and SendFormUpload writes the files,
 * sets the global BaseName and drives the dialog through FormSendControls, which FormSendRecorder
 * logs in order.
 */
#include "shared/forms/FormConverters.h"
#include "shared/forms/FormSendRecorder.h"
#include "shared/forms/FormUploadSend.h"

#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

namespace {

// Builds bytes from int values, so records holding 0x00 or bytes above 0x7F need no escape
// sequences.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values) {
        out += char(v);
    }
    return out;
}

const QByteArray kLongLine(300, 'L');

} // namespace

TEST(FormConverters, LabelFormSplitsAtTheFirstMarkerLineIntoCrLfFiles)
{
    const struct {
        const char* name;
        QByteArray source;
        QByteArray form;
        QByteArray execute;
    } cases[] = {
        {"the combined file of a label", "X\r\n; --- end form ---\r\nY\r\n", "X\r\n", "Y\r\n"},
        {"LF line ends and no last line end", "X\nA\n; --- end form ---\nY", "X\r\nA\r\n", "Y\r\n"},
        {"no marker", "X\r\nY\r\n", "X\r\nY\r\n", ""},
        {"marker inside a longer line, second marker kept", "X\r\nN0 --- end form here\r\nY\r\n--- end form\r\n",
         "X\r\n", "Y\r\n--- end form\r\n"},
        {"a 300-character line", kLongLine + "\r\n--- end form\r\n" + kLongLine, kLongLine + "\r\n",
         kLongLine + "\r\n"},
        {"empty source", "", "", ""},
    };
    // Each case must give the .elf form file first and the .ele execute file second. Everything
    // after the first marker line, including a later marker line, goes to the execute file.
    for (const auto& c : cases) {
        const FormUpload upload = LabelFormUpload(QStringLiteral("/shop/a.txt"), c.source);
        ASSERT_EQ(upload.Files.size(), 2u) << c.name;
        EXPECT_EQ(upload.Files[0].Path, QStringLiteral("/shop/a.elf")) << c.name;
        EXPECT_EQ(upload.Files[0].Bytes, c.form) << c.name;
        EXPECT_EQ(upload.Files[1].Path, QStringLiteral("/shop/a.ele")) << c.name;
        EXPECT_EQ(upload.Files[1].Bytes, c.execute) << c.name;
        EXPECT_EQ(upload.BaseName, QStringLiteral("/shop/a")) << c.name;
        EXPECT_EQ(upload.Kind, ptDatecsLP50M) << c.name;
        EXPECT_FALSE(upload.LockNumberAndChoice) << c.name;
    }
}

TEST(FormConverters, BaseNamesComeFromTheRealSuffix)
{
    // Only the text after the last dot is the suffix, so a two-letter suffix is dropped and an
    // inner dot is kept.
    EXPECT_EQ(LabelFormUpload(QStringLiteral("/shop/a.tx"), "X").BaseName, QStringLiteral("/shop/a"));
    EXPECT_EQ(LabelFormUpload(QStringLiteral("/shop/my.label.txt"), "X").BaseName, QStringLiteral("/shop/my.label"));

    const FormUpload report = ReportFormUpload(QStringLiteral("/shop/day.txt"), "R\r\n--- end form\r\nE\r\n");
    // A report always goes to rep_form in the source's folder, whatever the source is called.
    EXPECT_EQ(report.BaseName, QStringLiteral("/shop/rep_form"));
    EXPECT_EQ(report.Files[0].Path, QStringLiteral("/shop/rep_form.elf"));
    EXPECT_EQ(report.Files[0].Bytes, "R\r\n");
    EXPECT_EQ(report.Files[1].Path, QStringLiteral("/shop/rep_form.ele"));
    EXPECT_EQ(report.Files[1].Bytes, "E\r\n");
    EXPECT_EQ(report.Kind, ptReportForm);
}

TEST(FormConverters, ReceiptRecordsTakePositionBytesTextAndLineEnd)
{
    const struct {
        QByteArray text;
        QByteArray positions;
        QByteArray record;
    } cases[] = {
        {"ABC&", "1B 40", bytesOf({0x1B, 0x40, 'A', 'B', 'C', 0x00, 0x0D, 0x0A})},
        {"X", "$1B", bytesOf({0x1B, 'X', 0x0D, 0x0A})},
        {"X", "zz $ff 1g", bytesOf({0x00, 0xFF, 0x00, 'X', 0x0D, 0x0A})},
        {"X", "FF", bytesOf({0xFF, 'X', 0x0D, 0x0A})},
        {"X", "1B  40", bytesOf({0x1B, 0x00, 0x40, 'X', 0x0D, 0x0A})},
        {"A&B", "", "A&B\r\n"},
    };
    // Each space-separated token of positions becomes one byte: hex with or without a $, and 0x00
    // for a token that does not parse or for the empty token between two spaces. With positions
    // given, & in the text becomes 0x00; with none, the text is kept as it is.
    for (const auto& c : cases) {
        EXPECT_EQ(ReceiptRecord(c.text, c.positions), c.record) << c.text.constData() << " / " << c.positions.constData();
    }
    // A token above 0xFF refuses the whole record.
    EXPECT_EQ(ReceiptRecord("X", "100"), std::nullopt);
    EXPECT_EQ(ReceiptRecord("X", "1B FFFFFFFFFFFF"), std::nullopt);
}

TEST(FormConverters, ReceiptFormsAreAlwaysSixFilesEndingAtTheFirstEmptyLine)
{
    // Section and key names match regardless of case, as in [form3] and line1. Lines are taken up
    // to the first empty one, so Line3 is never read, and [Form9] is ignored.
    const IniFile source = IniFile::fromBytes("[Form1]\r\nLine1=ABC&\r\nPos1=1B 40\r\n"
                                              "[form3]\r\nline1=A\r\nLine2=\r\nLine3=never\r\nOther=x\r\n"
                                              "[Form9]\r\nLine1=ignored\r\n");
    const FormUpload upload = ReceiptFormsUpload(QStringLiteral("/shop/receipt.ini"), source);
    ASSERT_EQ(upload.Files.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(upload.Files[size_t(i)].Path, QStringLiteral("/shop/receipt.tx%1").arg(i + 1));
    }
    EXPECT_EQ(upload.Files[0].Bytes, bytesOf({0x1B, 0x40, 0x41, 0x42, 0x43, 0x00, 0x0D, 0x0A}));
    EXPECT_EQ(upload.Files[1].Bytes, QByteArray());
    EXPECT_EQ(upload.Files[2].Bytes, "A\r\n");
    for (size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(upload.Files[i].Bytes, QByteArray());
    }
    EXPECT_EQ(upload.BaseName, QStringLiteral("/shop/receipt"));
    EXPECT_EQ(upload.Kind, ptReceiptForms);
}

TEST(FormConverters, ReceiptFormsAreRefusedWholeNamingSectionAndKey)
{
    const struct {
        QByteArray source;
        const char* named;
    } cases[] = {
        {"[Form1]\r\nLine1=ok\r\n[Form4]\r\nLine1=a\r\nLine2=b\r\nPos2=1B 100\r\n", "[Form4] Pos2"},
        {"[Form2]\r\nLine1=" + QByteArray(254, 'x') + "\r\n", "[Form2] Line1"},
    };
    // A bad value anywhere refuses the whole upload with a RangeError naming its section and key.
    // A Line of 254 characters is one too many.
    for (const auto& c : cases) {
        try {
            ReceiptFormsUpload(QStringLiteral("/shop/r.ini"), IniFile::fromBytes(c.source));
            ADD_FAILURE() << c.named << " was accepted";
        } catch (const RangeError& error) {
            EXPECT_TRUE(error.text().contains(QString::fromLatin1(c.named))) << error.text().toStdString();
        }
    }
    // 253 characters is the longest line accepted; with CR LF it makes a 255-byte record.
    const QByteArray longest = "[Form2]\r\nLine1=" + QByteArray(253, 'x') + "\r\n";
    EXPECT_EQ(ReceiptFormsUpload(QStringLiteral("/shop/r.ini"), IniFile::fromBytes(longest)).Files[1].Bytes.size(), 255);
}

TEST(FormConverters, EachUploadSetsTheSendDialogCallsItAndGivesTheControlsBack)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.txt"));
    const struct {
        FormConverter converter;
        QByteArray source;
        QString baseName;
        QStringList calls;
    } cases[] = {
        {FormConverter::Label, "X\r\n--- end form\r\nY\r\n", dir.filePath(QStringLiteral("a")),
         {u"NumEdit=0"_s, u"E_RG=0"_s, u"Execute(0,'1',False)"_s, u"E_RG on"_s}},
        {FormConverter::Report, "X\r\n", dir.filePath(QStringLiteral("rep_form")),
         {u"NumEdit=0"_s, u"E_RG=0"_s, u"NumEdit off"_s, u"E_RG off"_s, u"Execute(98,'1',False)"_s, u"E_RG on"_s, u"NumEdit on"_s}},
        {FormConverter::Receipt, "[Form1]\r\nLine1=A\r\n", dir.filePath(QStringLiteral("receipt")),
         {u"NumEdit=0"_s, u"E_RG=0"_s, u"NumEdit off"_s, u"E_RG off"_s, u"EditBitBtn hidden"_s, u"Execute(90,'1',False)"_s,
          u"E_RG on"_s, u"NumEdit on"_s, u"EditBitBtn shown"_s}},
    };
    // Each converter zeroes the number and the choice, switches off what it does not use, calls
    // Execute with its kind and switches the controls back on. BaseName is cleared first, so the
    // check shows SendFormUpload set it.
    for (const auto& c : cases) {
        writeFileBytes(source, c.source);
        BaseName.clear();
        test::FormSendRecorder dialog;
        const FormUpload upload = ConvertFormSource(c.converter, source);
        SendFormUpload(upload, dialog);
        EXPECT_EQ(dialog.calls, c.calls);
        EXPECT_EQ(BaseName, c.baseName);
        for (const FileContent& file : upload.Files) {
            EXPECT_EQ(readFileBytes(file.Path), file.Bytes) << file.Path.toStdString();
        }
    }
}

TEST(FormConverters, AFailedWriteKeepsEveryOldFileAndSendsNothing)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.txt"));
    writeFileBytes(source, "new form\r\n--- end form\r\nnew execute\r\n");
    writeFileBytes(dir.filePath(QStringLiteral("a.elf")), "old form\r\n");
    // A folder where the execute file belongs cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a.ele")));

    test::FormSendRecorder dialog;
    BaseName = QStringLiteral("before");
    // The folder named a.ele makes the write fail. a.elf keeps its old bytes, and neither the
    // dialog nor BaseName is touched.
    EXPECT_THROW(SendFormUpload(ConvertFormSource(FormConverter::Label, source), dialog), UserError);
    EXPECT_EQ(readFileBytes(dir.filePath(QStringLiteral("a.elf"))), "old form\r\n");
    EXPECT_TRUE(dialog.calls.isEmpty());
    EXPECT_EQ(BaseName, QStringLiteral("before"));

    try {
        // An unreadable source fails in ConvertFormSource, before any send, with a file error
        // naming it.
        ConvertFormSource(FormConverter::Label, dir.filePath(QStringLiteral("missing.txt")));
        ADD_FAILURE() << "a missing source was read";
    } catch (const UserError& error) {
        EXPECT_TRUE(error.text().startsWith(u"File error: ")) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(u"missing.txt")) << error.text().toStdString();
    }
}
