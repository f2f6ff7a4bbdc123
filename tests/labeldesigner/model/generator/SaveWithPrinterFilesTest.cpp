/*
 * Checks that saving a label also writes its printer command files beside it, each named from the
 * label's base name with extensions that depend on the printer family. The element writer passed
 * to the save fills a command sink; the bytes it returns become the label file, and the sink's
 * form, execute and logo lines become the other files plus a combined text. The tests cover
 * several things: the combined text splits back into the same form and execute bytes, saving again
 * replaces the old files, and an existing file whose extension differs only in case is reused. A
 * failed or refused save leaves the old files untouched and removes any new ones.
 */
#include "support/TestFiles.h"
#include "labeldesigner/model/generator/GeneratorFixtures.h"
#include "labeldesigner/model/generator/PrinterCommandFiles.h"
#include "shared/core/UserError.h"
#include "shared/printer/CombinedText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

namespace {

// A body standing in for a label's elements: a field with a long definition, a text and an image.
QByteArray writeSomeElements(lc::CommandSink& sink)
{
    sink.TakeTextObjectNo();
    // A field definition longer than 255 characters, built from the digits that VariableDigits
    // gives the field's name; the test checks at 63 that the form file keeps it on one line.
    sink.FormLine("V" + sink.VariableDigits(QStringLiteral("The field")) + ",255,N,\"" + QByteArray(280, 'p') + '"');
    // A 300-byte execute line; the split of the combined text must give it back with its CRLF.
    sink.ExecuteLine(QByteArray(300, 'd'));
    sink.TakeTextObjectNo();
    sink.FormLine("A10,20,0,2,1,1,N,\"text\"");
    // The four logo lines are the logo number, x and y in tenths of a millimetre, and the file
    // name; the .img file holds them as CRLF lines, as checked at 62.
    sink.LogoLine("1");
    sink.LogoLine("125");
    sink.LogoLine("30");
    sink.LogoLine("logo.bmp");
    // Whatever the writer returns becomes the label file's bytes unchanged.
    return "label file bytes";
}

// Builds the expected listing from Latin-1 literals so it can be compared with a QDir listing.
QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* name : list) {
        out.append(QString::fromLatin1(name));
    }
    return out;
}

QStringList filesIn(const QString& dir)
{
    // Lists plain files, hidden ones included, so a leftover dot-named temporary would show. The
    // name sort is case-sensitive, so "Logo1.eps" and "l.BPE" come before lowercase names.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(SaveWithPrinterFiles, WritesEveryFileBesideTheLabel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The base name holds dots; only the last extension is swapped, giving names such as
    // "my.shop.elf".
    const QString label = dir.filePath(QStringLiteral("my.shop.eti"));
    const lc::CommandFileSet files =
        lc::SaveLabelWithPrinterFiles(label, lc::test::defaultLabel(), lc::ptKW, writeSomeElements);

    EXPECT_EQ(filesIn(dir.path()), (names({"my.shop.ele", "my.shop.elf", "my.shop.eti", "my.shop.img", "my.shop.txt"})));
    EXPECT_EQ(readFileBytes(label), QByteArray("label file bytes"));
    EXPECT_EQ(readFileBytes(dir.filePath(QStringLiteral("my.shop.elf"))), files.Form);
    EXPECT_EQ(readFileBytes(dir.filePath(QStringLiteral("my.shop.ele"))), files.Execute);
    EXPECT_EQ(readFileBytes(dir.filePath(QStringLiteral("my.shop.img"))), QByteArray("1\r\n125\r\n30\r\nlogo.bmp\r\n"));
    EXPECT_TRUE(files.Form.contains(QByteArray(280, 'p'))) << "the command file keeps a long line whole";

    // The combined text splits back into the very same two files, long lines included.
    const QByteArray combined = readFileBytes(dir.filePath(QStringLiteral("my.shop.txt")));
    // The form part ends with a line end, then the marker line and a blank line, and the execute
    // part follows directly.
    EXPECT_TRUE(combined.contains("\r\n; --- end form ---\r\n\r\nFR\"MyLabel\"\r\n"));
    const auto split = lc::SplitCombinedText(combined);
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(split->Form, files.Form);
    EXPECT_EQ(split->Execute, files.Execute);
    EXPECT_TRUE(split->Execute.contains(QByteArray(300, 'd') + "\r\n"));
}

TEST(SaveWithPrinterFiles, TsplAndEscPosExtensionsAndRasterFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty label and a writer that adds nothing still produce the TSPL set with the uppercase
    // .BPF and .BPE extensions.
    lc::SaveLabelWithPrinterFiles(dir.filePath(QStringLiteral("a.eti")), {}, lc::ptLpq58Tspl, [](lc::CommandSink&) { return "x"; });
    lc::SaveLabelWithPrinterFiles(dir.filePath(QStringLiteral("b.eti")), {}, lc::ptEpsonTML90, [](lc::CommandSink& sink) {
        // A file added to the sink is written beside the label under its own name, not the label's
        // base name.
        sink.AddFile(QStringLiteral("Logo1.eps"), QByteArray("\x1D\x2A\x01\x01", 4) + QByteArray(8, '\xFF'));
        return "y";
    });
    EXPECT_EQ(filesIn(dir.path()), (names({"Logo1.eps", "a.BPE", "a.BPF", "a.eti", "a.img", "a.txt", "b.epe",
                                                "b.epf", "b.eti", "b.img", "b.txt"})));
    // The binary pair is copied as bytes into the combined text, the form part ended by a line end.
    EXPECT_TRUE(readFileBytes(dir.filePath(QStringLiteral("b.txt"))).startsWith("\x1B\x40\r\n; --- end form ---\r\n\x1B\x4C"));
}

TEST(SaveWithPrinterFiles, SavingAgainReplacesTheOldFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString label = dir.filePath(QStringLiteral("l.eti"));
    lc::SaveLabelWithPrinterFiles(label, lc::test::defaultLabel(), lc::ptKW, [](lc::CommandSink&) { return "one"; });
    // The second save, with a different label, overwrites the first; the form now names the small
    // label's form.
    lc::SaveLabelWithPrinterFiles(label, lc::test::smallLabel(), lc::ptKW, [](lc::CommandSink&) { return "two"; });
    EXPECT_EQ(readFileBytes(label), QByteArray("two"));
    EXPECT_TRUE(readFileBytes(dir.filePath(QStringLiteral("l.elf"))).contains("FK\"FORMA1\""));
    // Five files are left: eti, elf, ele, img and txt.
    EXPECT_EQ(filesIn(dir.path()).size(), 5) << "no temporary or old file is left behind";
}

TEST(SaveWithPrinterFiles, AnOldFileWhoseExtensionDiffersInCaseIsReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Old files whose extensions differ from the ones the save uses only by case: the KW save must
    // write into "l.ELF", and the TSPL save must write into "l.bpf".
    writeFileBytes(dir.filePath(QStringLiteral("l.ELF")), "old form");
    writeFileBytes(dir.filePath(QStringLiteral("l.bpf")), "old TSPL form");
    lc::SaveLabelWithPrinterFiles(dir.filePath(QStringLiteral("l.eti")), {}, lc::ptKW, [](lc::CommandSink&) { return "1"; });
    lc::SaveLabelWithPrinterFiles(dir.filePath(QStringLiteral("l.eti")), {}, lc::ptLpq58Tspl,
                                  [](lc::CommandSink&) { return "2"; });
    // Seven files are left: the two old names reused with new contents, plus the new "l.ele",
    // "l.BPE", "l.img", "l.txt" and "l.eti".
    EXPECT_EQ(filesIn(dir.path()), (names({"l.BPE", "l.ELF", "l.bpf", "l.ele", "l.eti", "l.img", "l.txt"})));
    EXPECT_TRUE(readFileBytes(dir.filePath(QStringLiteral("l.ELF"))).contains("FK\"MyLabel\""));
    EXPECT_TRUE(readFileBytes(dir.filePath(QStringLiteral("l.bpf"))).startsWith("SIZE 56 mm, 46 mm"));
}

TEST(SaveWithPrinterFiles, AFailedSaveRemovesTheNewFilesItHadPutInPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFileBytes(dir.filePath(QStringLiteral("l.eti")), "old label");
    // A directory named like the combined text blocks that file. The directory itself is not
    // listed by filesIn, so at 125 only "l.eti" remains, still with its old bytes.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("l.txt")));
    EXPECT_THROW(lc::SaveLabelWithPrinterFiles(dir.filePath(QStringLiteral("l.eti")), {}, lc::ptKW,
                                               [](lc::CommandSink&) { return "new label"; }),
                 lc::UserError);
    EXPECT_EQ(filesIn(dir.path()), (names({"l.eti"})));
    EXPECT_EQ(readFileBytes(dir.filePath(QStringLiteral("l.eti"))), QByteArray("old label"));
}

TEST(SaveWithPrinterFiles, ALabelNamedLikeItsCommandFilesIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each name carries an extension the command files use, compared without regard to case, as
    // "shop.ELE" shows; the save must throw without touching the file.
    for (const char* name : {"shop.txt", "shop.img", "shop.elf", "shop.ELE"}) {
        const QString label = dir.filePath(QString::fromLatin1(name));
        writeFileBytes(label, "old");
        EXPECT_THROW(lc::SaveLabelWithPrinterFiles(label, {}, lc::ptKW, [](lc::CommandSink&) { return "new"; }),
                     lc::UserError)
            << name;
        EXPECT_EQ(readFileBytes(label), QByteArray("old")) << name;
        QFile::remove(label);
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Fixture that fills a temporary folder with an old label and old KW command files, each holding
// "old " followed by its own name.
class FailedSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : {"l.eti", "l.elf", "l.ele", "l.img"}) {
            writeFileBytes(path(name), QByteArray("old ") + name);
        }
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    void expectOldFilesIntact() const
    {
        for (const char* name : {"l.eti", "l.elf", "l.ele", "l.img"}) {
            EXPECT_EQ(readFileBytes(path(name)), QByteArray("old ") + name);
        }
    }

    QTemporaryDir m_dir;
};

TEST_F(FailedSave, AFileThatCannotBeReplacedLeavesEveryOldFileIntact)
{
    // A directory where the combined text should go: no one, root included, can rename a file over
    // it, and it is the last of the command files to be put in place.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("l.txt")));
    try {
        lc::SaveLabelWithPrinterFiles(path("l.eti"), {}, lc::ptKW, [](lc::CommandSink&) { return "new"; });
        FAIL() << "the save must fail";
    } catch (const lc::UserError& error) {
        // The error begins "File error: " and names the file that could not be put in place.
        EXPECT_TRUE(error.text().startsWith(QStringLiteral("File error: "))) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(QStringLiteral("l.txt"))) << error.text().toStdString();
    }
    expectOldFilesIntact();
    EXPECT_EQ(filesIn(m_dir.path()), (names({"l.ele", "l.elf", "l.eti", "l.img"}))) << "no temporaries left";
}

TEST_F(FailedSave, ADirectoryThatCannotExistReportsTheError)
{
    // The label's folder is a regular file: nothing can be created under it, not even by root.
    const QString label = path("l.eti") + QStringLiteral("/inner.eti");
    EXPECT_THROW(lc::SaveLabelWithPrinterFiles(label, {}, lc::ptKW, [](lc::CommandSink&) { return "new"; }),
                 lc::UserError);
    expectOldFilesIntact();
}

TEST_F(FailedSave, TooManyFieldsStopsTheSaveBeforeAnythingIsWritten)
{
    const auto hundredAndOneFields = [](lc::CommandSink& sink) {
        // n runs from 0 to 100 inclusive, which takes 101 field numbers; the save must throw while
        // generating, so every old file keeps its contents.
        for (int n = 0; n <= 100; ++n) {
            sink.TakeTextObjectNo();
            sink.VariableDigits(QStringLiteral("The field"));
        }
        return QByteArray("new");
    };
    EXPECT_THROW(lc::SaveLabelWithPrinterFiles(path("l.eti"), {}, lc::ptKW, hundredAndOneFields), lc::UserError);
    expectOldFilesIntact();
}
