#include "shared/core/UserError.h"
#include "shared/globals/ProgramGlobals.h"
#include "shared/printer/CommandFileText.h"
#include "shared/widgets/TFormDirectEdit.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace lc;
using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

namespace {

// A label's command files in a directory of their own, edited with the program's printer type.
class FormEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_savedType = PrinterType;
    }
    void TearDown() override { PrinterType = m_savedType; }

    QString base() const { return m_dir.filePath(QStringLiteral("shop")); }
    QString path(const char* extension) const { return base() + QString::fromLatin1(extension); }

    void writePair(const char* form, const QByteArray& formBytes, const char* execute, const QByteArray& executeBytes)
    {
        writeFileBytes(path(form), formBytes);
        writeFileBytes(path(execute), executeBytes);
    }

    QPlainTextEdit* memo(const char* name) { return m_editor.findChild<QPlainTextEdit*>(QString::fromLatin1(name)); }

    // Edits the memos while the editor is shown by the callers' function, then clicks a button.
    bool editAndClick(const char* button, const std::function<void()>& edit)
    {
        QTimer::singleShot(0, &m_editor, [this, button, edit] {
            edit();
            m_editor.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
        return EditCommandFiles(m_editor, base());
    }

    QTemporaryDir m_dir;
    TPrinterType m_savedType = 0;
    TFormDirectEdit m_editor;
};

} // namespace

TEST_F(FormEditorTest, OkWritesTheEscapesOfTheExecuteFile)
{
    PrinterType = ptDatecsLP50M;
    writePair(".elf", "N\r\nq400\r\n", ".ele", "FR\"shop\"\r\n");
    const bool saved = editAndClick("BitBtn1", [this] {
        EXPECT_EQ(memo("Memo1")->toPlainText(), QStringLiteral("N\nq400\n"));
        memo("Memo1")->setPlainText(QStringLiteral("N $0D\nЦена"));
        memo("Memo2")->setPlainText(QStringLiteral("A$0D$0AB\n$1b$1B"));
    });
    EXPECT_TRUE(saved);
    // The form file is written as it stands, in cp1251.
    EXPECT_EQ(readFileBytes(path(".elf")), QByteArray("N $0D\r\n\xD6\xE5\xED\xE0\r\n"));
    EXPECT_EQ(readFileBytes(path(".ele")), QByteArray("A\x0D\x0A" "B\r\n\x1B\x1B\r\n"));
}

TEST_F(FormEditorTest, CancelLeavesBothFilesUntouched)
{
    PrinterType = ptDatecsLP50M;
    writePair(".elf", "N\r\n", ".ele", "P1\r\n");
    const bool saved = editAndClick("BitBtn2", [this] { memo("Memo2")->setPlainText(QStringLiteral("P9")); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFileBytes(path(".elf")), "N\r\n");
    EXPECT_EQ(readFileBytes(path(".ele")), "P1\r\n");
}

TEST_F(FormEditorTest, BadEscapesLeaveBothFilesAsTheyWere)
{
    PrinterType = ptDatecsLP50M;
    writePair(".elf", "N\r\n", ".ele", "P1\r\n");
    struct Case {
        QString memo;
        QString where;
    };
    const Case cases[] = {
        {QStringLiteral("A$0D\nx$G1y"), QStringLiteral("shop.ele, line 2, column 2: \"$G1\"")},
        {QStringLiteral("A$0D\n$0A$1"), QStringLiteral("shop.ele, line 2, column 4: \"$1\"")},
        {QStringLiteral("$"), QStringLiteral("shop.ele, line 1, column 1: \"$\"")},
    };
    for (const Case& c : cases) {
        m_editor.LoadFiles(base());
        memo("Memo1")->setPlainText(QStringLiteral("changed"));
        memo("Memo2")->setPlainText(c.memo);
        try {
            m_editor.SaveFiles(base());
            ADD_FAILURE() << c.memo.toStdString();
        } catch (const UserError& error) {
            EXPECT_TRUE(error.text().startsWith(c.where)) << error.text().toStdString();
        }
        EXPECT_EQ(readFileBytes(path(".elf")), "N\r\n");
        EXPECT_EQ(readFileBytes(path(".ele")), "P1\r\n");
    }
}

TEST_F(FormEditorTest, ThePrinterTypeChoosesThePair)
{
    struct Case {
        TPrinterType type;
        const char* form;
        const char* execute;
    };
    const Case cases[] = {
        {ptReportForm, ".elf", ".ele"},   {ptTextReport, ".elf", ".ele"}, {2, ".elf", ".ele"},
        {ptSamsungSRP770, ".smf", ".sme"}, {ptLpq58Tspl, ".BPF", ".BPE"}, {ptQAX, ".elf", ".ele"},
    };
    const QDir dir(m_dir.path());
    const auto removeAll = [&dir] {
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile::remove(dir.filePath(name));
        }
    };
    for (const Case& c : cases) {
        removeAll();
        PrinterType = c.type;
        writePair(c.form, "F\r\n", c.execute, "E\r\n");
        m_editor.LoadFiles(base());
        EXPECT_EQ(memo("Memo1")->toPlainText(), QStringLiteral("F\n")) << int(c.type);
        memo("Memo2")->setPlainText(QStringLiteral("E2"));
        m_editor.SaveFiles(base());
        // The files found are the ones written; no second spelling appears beside them.
        EXPECT_EQ(readFileBytes(path(c.execute)), "E2\r\n") << int(c.type);
        EXPECT_EQ(dir.entryList(QDir::Files).size(), 2) << int(c.type);
    }

    // The TSPL pair is found whatever the case of its extension.
    removeAll();
    PrinterType = ptLpq58Tspl;
    writePair(".bpf", "f\r\n", ".Bpe", "e\r\n");
    m_editor.LoadFiles(base());
    EXPECT_EQ(memo("Memo1")->toPlainText(), QStringLiteral("f\n"));
    EXPECT_EQ(memo("Memo2")->toPlainText(), QStringLiteral("e\n"));
}

TEST_F(FormEditorTest, AMissingFileFailsTheLoad)
{
    PrinterType = ptSamsungSRP770;
    writeFileBytes(path(".smf"), "F\r\n");
    try {
        m_editor.LoadFiles(base());
        ADD_FAILURE() << "loaded without an execute file";
    } catch (const UserError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("File error: ") + QDir::toNativeSeparators(path(".sme")));
    }
    // The callers' function tells the user and does not show the editor.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
                box->accept();
            }
        }
    });
    EXPECT_FALSE(EditCommandFiles(m_editor, base()));
    EXPECT_FALSE(m_editor.isVisible());
}

TEST_F(FormEditorTest, TheBinaryEscPosPairSurvivesOpenAndOk)
{
    PrinterType = ptEpsonTML90;
    const QByteArray form("\x1B\x40$\x00\x0D\x0A\xD6\x98\xA0\x7F ok", 13);
    const QByteArray execute("\x1D\x28\x4C\x0A\x00$$\x0C", 8);
    writePair(".epf", form, ".epe", execute);
    m_editor.LoadFiles(base());
    EXPECT_EQ(memo("Memo1")->toPlainText(), QStringLiteral("$1B@$24$00$0D$0A\nЦ$98$A0$7F ok"));
    EXPECT_EQ(memo("Memo2")->toPlainText(), QStringLiteral("$1D(L$0A\n$00$24$24$0C"));
    m_editor.SaveFiles(base());
    EXPECT_EQ(readFileBytes(path(".epf")), form);
    EXPECT_EQ(readFileBytes(path(".epe")), execute);

    // Typed escapes are bytes, and the memo's line breaks are not.
    memo("Memo2")->setPlainText(QStringLiteral("$1b@\n$0c"));
    m_editor.SaveFiles(base());
    EXPECT_EQ(readFileBytes(path(".epe")), QByteArray("\x1B@\x0C"));
}

TEST_F(FormEditorTest, UneditedFilesOfEveryKindSaveBackByteForByte)
{
    const QByteArray files[] = {
        "P1\r\n\r\n\r\n",
        "\r\n\r\n\r\n",
        "\r\n",
        "",
        "A\rB\r\n",
        "P1\r",
        "\r",
        "$1B$\r\n$$1b\r\n",
        "N\nP1\n\n",
        "P1\r\nno line end",
        QByteArray("\xA0\x98\x00\x1B \xD6\r\n", 8),
    };
    // Text lines with escapes in the execute file, and the binary ESC/POS pair.
    for (TPrinterType type : {ptDatecsLP50M, ptLpq58Tspl, ptEpsonTML90}) {
        PrinterType = type;
        const CommandFilePaths pair = EditedCommandFiles(base(), type);
        for (const QByteArray& bytes : files) {
            writeFileBytes(pair.Form, bytes);
            writeFileBytes(pair.Execute, bytes);
            // Open and OK twice: nothing may wear away from one save to the next.
            for (int round = 0; round < 2; ++round) {
                m_editor.LoadFiles(base());
                m_editor.SaveFiles(base());
            }
            EXPECT_EQ(readFileBytes(pair.Form), bytes) << int(type) << " " << bytes.toHex().toStdString();
            EXPECT_EQ(readFileBytes(pair.Execute), bytes) << int(type) << " " << bytes.toHex().toStdString();
        }
    }
}

TEST_F(FormEditorTest, EveryLineOfTheFileIsAMemoLine)
{
    // An edit of one line keeps the lines around it, the empty ones at the end included.
    PrinterType = ptDatecsLP50M;
    writePair(".elf", "N\r\n\r\n\r\n", ".ele", "P1\r\n\r\n\r\n");
    m_editor.LoadFiles(base());
    EXPECT_EQ(memo("Memo1")->toPlainText(), QStringLiteral("N\n\n\n"));
    EXPECT_EQ(memo("Memo2")->toPlainText(), QStringLiteral("P1\n\n\n"));
    memo("Memo1")->setPlainText(QStringLiteral("Q\n\n\n"));
    memo("Memo2")->setPlainText(QStringLiteral("P$32\n\n\n"));
    m_editor.SaveFiles(base());
    EXPECT_EQ(readFileBytes(path(".elf")), "Q\r\n\r\n\r\n");
    EXPECT_EQ(readFileBytes(path(".ele")), "P2\r\n\r\n\r\n");

    // A memo line typed without a line break after it is still a line of the file, and a file of
    // empty lines only is shown and written as that many lines.
    writePair(".elf", "\r\n\r\n", ".ele", "\r\n");
    m_editor.LoadFiles(base());
    EXPECT_EQ(memo("Memo1")->toPlainText(), QStringLiteral("\n\n"));
    EXPECT_EQ(memo("Memo2")->toPlainText(), QStringLiteral("\n"));
    memo("Memo2")->setPlainText(QStringLiteral("\nP1"));
    m_editor.SaveFiles(base());
    EXPECT_EQ(readFileBytes(path(".elf")), "\r\n\r\n");
    EXPECT_EQ(readFileBytes(path(".ele")), "\r\nP1\r\n");
}

namespace {

QTextCursor atLine(QPlainTextEdit* memo, int line)
{
    return QTextCursor(memo->document()->findBlockByNumber(line));
}

// Types at the end of a line, as the user does.
void typeAtEnd(QPlainTextEdit* memo, int line, const QString& text)
{
    QTextCursor cursor = atLine(memo, line);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(text);
}

// A new line typed after a line.
void newLineAfter(QPlainTextEdit* memo, int line, const QString& text)
{
    typeAtEnd(memo, line, QStringLiteral("\n") + text);
}

void removeLine(QPlainTextEdit* memo, int line)
{
    QTextCursor cursor = atLine(memo, line);
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

// The memo shows a no-break space (A0) as a space, and a CR inside a line as a line break; lines the
// user did not touch keep their bytes whatever was edited around them, and so do their ends (LF, or
// none after the last line). What the user left of an edited line keeps its no-break spaces too.
TEST_F(FormEditorTest, EditsChangeOnlyTheLinesEdited)
{
    PrinterType = ptDatecsLP50M;
    struct Case {
        const char* what;
        QByteArray form;
        std::function<void(QPlainTextEdit*)> edit;
        QByteArray saved;
    };
    const QByteArray priced("A1,\"\xA0\xA0" "12.50\"\r\nB\r\nC\xA0\r\n");
    const QByteArray mixed("N\nA\rB\r\nlast\xA0");
    const Case cases[] = {
        {"a line between no-break spaces", priced, [](QPlainTextEdit* m) { typeAtEnd(m, 1, QStringLiteral("2")); },
         QByteArray("A1,\"\xA0\xA0" "12.50\"\r\nB2\r\nC\xA0\r\n")},
        {"a line with no-break spaces", priced, [](QPlainTextEdit* m) { typeAtEnd(m, 0, QStringLiteral("x")); },
         QByteArray("A1,\"\xA0\xA0" "12.50\"x\r\nB\r\nC\xA0\r\n")},
        {"a line typed in", priced, [](QPlainTextEdit* m) { newLineAfter(m, 0, QStringLiteral("P1")); },
         QByteArray("A1,\"\xA0\xA0" "12.50\"\r\nP1\r\nB\r\nC\xA0\r\n")},
        {"a line removed", priced, [](QPlainTextEdit* m) { removeLine(m, 1); },
         QByteArray("A1,\"\xA0\xA0" "12.50\"\r\nC\xA0\r\n")},
        {"the first and the last line", priced,
         [](QPlainTextEdit* m) {
             typeAtEnd(m, 0, QStringLiteral("x"));
             typeAtEnd(m, 2, QStringLiteral("y"));
         },
         QByteArray("A1,\"\xA0\xA0" "12.50\"x\r\nB\r\nC\xA0y\r\n")},
        {"a line typed after an LF line", mixed, [](QPlainTextEdit* m) { newLineAfter(m, 0, QStringLiteral("X")); },
         QByteArray("N\nX\r\nA\rB\r\nlast\xA0")},
        {"a line typed after the last, which had no end", mixed,
         [](QPlainTextEdit* m) { newLineAfter(m, 3, QStringLiteral("Z")); }, QByteArray("N\nA\rB\r\nlast\xA0\r\nZ\r\n")},
        {"half of a line with a CR", mixed, [](QPlainTextEdit* m) { typeAtEnd(m, 2, QStringLiteral("2")); },
         QByteArray("N\nA\r\nB2\r\nlast\xA0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writePair(".elf", c.form, ".ele", "P1\r\n");
        const bool saved = editAndClick("BitBtn1", [&] { c.edit(memo("Memo1")); });
        EXPECT_TRUE(saved);
        EXPECT_EQ(readFileBytes(path(".elf")).toHex(' ').toStdString(), c.saved.toHex(' ').toStdString());
        EXPECT_EQ(readFileBytes(path(".ele")), "P1\r\n");
    }
}
