// The KZ parameters' files: label slots, the own allowed-value format and the vezni.INI tables.
#include "scaleparams/records/KzParameters.h"
#include "shared/core/UserError.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

TEST(KzLabelSlotFileTest, RoundTripKeepsCyrillicBytes)
{
    // "Етикет" in cp1251.
    const QByteArray file = "2;\xC5\xF2\xE8\xEA\xE5\xF2\r\n16;last\r\n";
    // Each line gives a slot number from 1 to 16 and a text, so "2;…" sets index 1 and "16;last"
    // sets index 15; slots with no line stay unchecked.
    const DocumentLabels labels = ParseLabelSlotFile(file);
    EXPECT_TRUE(labels[1].Checked);
    EXPECT_EQ(labels[1].Text, QStringLiteral("Етикет"));
    EXPECT_TRUE(labels[15].Checked);
    EXPECT_FALSE(labels[0].Checked);
    // Writing back gives the same bytes: only checked slots get a line, in cp1251 with CRLF
    // endings.
    EXPECT_EQ(LabelSlotFileBytes(labels), file);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slots.txt"));
    SaveLabelSlotFile(path, labels);
    EXPECT_EQ(readFileBytes(path), file);
    EXPECT_EQ(LoadLabelSlotFile(path)[1].Text, labels[1].Text);
}

TEST(KzLabelSlotFileTest, WordsSkipEmptyRunsAndOtherLinesAreIgnored)
{
    // Empty runs between ';' are skipped, so ";;3;;three" reads as 3 and "three", and "extra" is
    // ignored. Slots 0 and 17, the non-number "abc" and the blank line set nothing. "5" alone
    // checks slot 5 with no text.
    const DocumentLabels labels = ParseLabelSlotFile(";;3;;three;extra\n0;zero\r\n17;x\r\nabc;y\r\n5\r\n\r\n");
    EXPECT_TRUE(labels[2].Checked);
    EXPECT_EQ(labels[2].Text, QStringLiteral("three"));
    EXPECT_TRUE(labels[4].Checked);
    EXPECT_TRUE(labels[4].Text.isEmpty());
    int checked = 0;
    for (const KzSlot& slot : labels) {
        checked += slot.Checked ? 1 : 0;
    }
    EXPECT_EQ(checked, 2);
}

TEST(KzAllowedValuesFileTest, OwnFormatWritesFiveHundredLinesAndReadsThemBack)
{
    AllowedValueTables tables;
    tables[4][99] = {"\xC0\xC1", "long text beyond sixteen characters"};
    // Each of the 5 tables' 100 entries gets a line "table;entry;code;text;", empty ones included,
    // hence 500 CRLFs.
    const QByteArray bytes = AllowedValuesFileBytes(tables);
    EXPECT_EQ(bytes.count("\r\n"), 500);
    EXPECT_TRUE(bytes.startsWith("0;0;;;\r\n0;1;;;\r\n"));
    EXPECT_TRUE(bytes.endsWith("4;99;\xC0\xC1;long text beyond sixteen characters;\r\n"));
    EXPECT_EQ(ParseAllowedValuesFile(bytes, {}), tables);

    AllowedValueTables before;
    before[0][7] = {"old", "old"};
    before[1][1] = {"kept", "kept"};
    // Lines overwrite only the entries they name. Table 5 and entry 100 are out of range and
    // "noise" is skipped, so [1][1] keeps before's value.
    const AllowedValueTables after = ParseAllowedValuesFile("0;7;;text;\r\n5;1;x;y;\r\n1;100;x;y;\r\nnoise\r\n", before);
    EXPECT_EQ(after[0][7], (AllowedValue{"", "text"}));
    EXPECT_EQ(after[1][1], before[1][1]);
}

class KzVezniTablesTest : public ::testing::Test {
protected:
    QHash<QByteArray, QByteArray> files;
    // A name missing from files throws fileError, as a read of an absent file would.
    std::function<QByteArray(const QByteArray&)> reader = [this](const QByteArray& name) {
        if (!files.contains(name)) {
            throw fileError(QString::fromLatin1(name), QStringLiteral("missing"));
        }
        // Bytes of their own, as a file read gives them: nothing else keeps them alive.
        const QByteArray& file = files[name];
        return QByteArray(file.constData(), file.size());
    };
};

TEST_F(KzVezniTablesTest, LinesOfTheScaleFillEntriesFromZero)
{
    ASSERT_EQ(ScaleTableNo("P03"), 3);
    // "PAB" holds no number and "P" is too short, so neither names a table.
    EXPECT_EQ(ScaleTableNo("PAB"), std::nullopt);
    EXPECT_EQ(ScaleTableNo("P"), std::nullopt);

    // TableN names the file of table index N-1. In it, only lines whose first field is the scale
    // number, 3 or 03, count, and they fill entries from 0 in order.
    const IniFile vezni = IniFile::fromBytes("[TABLES]\r\nTable1=t1.txt\r\nTable3=t3.txt\r\n");
    files["t1.txt"] = "1;skip;me\r\n3;C0;T0\r\n03;C1;;\r\n";
    files["t3.txt"] = "3;;only text\n";
    AllowedValueTables before;
    before[0][5] = {"stays", "stays"};
    before[1][0] = {"no key", "no key"};
    const AllowedValueTables tables = LoadTablesFromVezniIni(vezni, *ScaleTableNo("P03"), before, reader);
    EXPECT_EQ(tables[0][0], (AllowedValue{"C0", "T0"}));
    EXPECT_EQ(tables[0][1], (AllowedValue{"C1", ""}));
    EXPECT_EQ(tables[0][2], AllowedValue{});
    // Entries and tables that no line reached keep before's values.
    EXPECT_EQ(tables[0][5], before[0][5]);
    EXPECT_EQ(tables[1][0], before[1][0]);
    EXPECT_EQ(tables[2][0], (AllowedValue{"", "only text"}));
}

TEST_F(KzVezniTablesTest, AFailedLoadLeavesEveryTable)
{
    QByteArray many;
    for (int i = 0; i < 101; ++i) {
        many += "1;c;t\r\n";
    }
    files["ok.txt"] = "1;new;new\r\n";
    files["many.txt"] = many;
    AllowedValueTables before;
    before[0][0] = {"old", "old"};
    // Table2 fails either with 101 lines, one more than a table holds, or with a name the reader
    // does not know; both are tried after Table1 has loaded ok.txt.
    for (const char* second : {"Table2=many.txt", "Table2=missing.txt"}) {
        const IniFile vezni = IniFile::fromBytes(QByteArray("[TABLES]\r\nTable1=ok.txt\r\n") + second + "\r\n");
        AllowedValueTables tables = before;
        EXPECT_THROW(tables = LoadTablesFromVezniIni(vezni, 1, tables, reader), UserError) << second;
        EXPECT_EQ(tables, before) << second;
    }
}
