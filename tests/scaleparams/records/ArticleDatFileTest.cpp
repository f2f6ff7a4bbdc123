/*
 * Tests loading a file of article blocks into a PluTable. Each block fills one PLU's record in
 * turn, starting at PLU 1, and the bytes that follow the record in each block are skipped. A short
 * final block fills only the bytes it has, and loading stops at MaxPluCount. A path that cannot be
 * read throws a UserError and leaves the table as it was. Every record is first marked with 0x11,
 * so any PLU the loader did not touch stands out.
 */
#include "scaleparams/records/ArticleDatFile.h"
#include "scaleparams/records/ArticleFixtures.h"
#include "support/TestFiles.h"
#include "shared/core/UserError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

// Block n - 1 holds the fixture record, its first byte the PLU number, and 42 bytes of 0xEE after
// the record that no reader may take.
QByteArray datBlocks(int count)
{
    QByteArray dat;
    for (int plu = 1; plu <= count; ++plu) {
        QByteArray record = layoutBFixture();
        // Offset 1 is Name1's first character after its count byte, so each block carries its own
        // PLU number and a test can tell which block landed where.
        record[1] = char(plu);
        // Each block is 214 record bytes plus 42 bytes of filler, 256 in all.
        dat += record + QByteArray(42, '\xEE');
    }
    return dat;
}

// A marker other than zero shows untouched records, which a default zero record could not.
PluTable markedTable()
{
    PluTable table;
    for (PluRecord& record : table.Records) {
        record.Bytes.fill('\x11');
    }
    return table;
}

QByteArray bytesOf(const PluRecord& record)
{
    return QByteArray(record.Bytes.data(), PluRecord::kSize);
}

} // namespace

TEST(ArticleDatFile, BlocksFillTheirPlusAndLeaveTheRest)
{
    PluTable table = markedTable();
    LoadArticleBytes(table, datBlocks(100));
    for (int plu : {1, 57, 100}) {
        QByteArray expected = layoutBFixture();
        expected[1] = char(plu);
        EXPECT_EQ(bytesOf(table.Plu(plu)), expected) << plu;
    }
    // PLU 101 is past the 100 blocks and PLU 4000 is the table's last, so both keep their marker.
    EXPECT_EQ(bytesOf(table.Plu(101)), QByteArray(214, '\x11'));
    EXPECT_EQ(bytesOf(table.Plu(4000)), QByteArray(214, '\x11'));
}

TEST(ArticleDatFile, AShortLastBlockFillsOnlyItsBytes)
{
    PluTable table = markedTable();
    // Two full blocks, then 50 bytes: PLU 3 gets those 50 bytes and keeps 214 - 50 = 164 marker
    // bytes.
    LoadArticleBytes(table, datBlocks(2) + layoutBFixture().left(50));
    EXPECT_EQ(bytesOf(table.Plu(3)), layoutBFixture().left(50) + QByteArray(164, '\x11'));
    EXPECT_EQ(bytesOf(table.Plu(4)), QByteArray(214, '\x11'));
}

TEST(ArticleDatFile, StopsAtMaxPluCount)
{
    PluTable table = markedTable();
    // The data holds 100 blocks, but loading ends after PLU 90.
    table.MaxPluCount = 90;
    LoadArticleBytes(table, datBlocks(100));
    EXPECT_EQ(bytesOf(table.Plu(90))[1], char(90));
    EXPECT_EQ(bytesOf(table.Plu(91)), QByteArray(214, '\x11'));
}

TEST(ArticleDatFile, AFileThatCannotBeReadKeepsTheTable)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("plu.dat"));
    writeFileBytes(good, datBlocks(3));
    PluTable table = markedTable();
    LoadArticle(table, good);
    EXPECT_EQ(bytesOf(table.Plu(3))[1], char(3));

    // This copy is the reference that each failed load is compared against.
    const PluTable before = table;
    // A missing file, a directory and an empty path must each fail with a "File error: " message.
    for (const QString& bad : {dir.filePath(QStringLiteral("missing.dat")), dir.path(), QString()}) {
        try {
            LoadArticle(table, bad);
            ADD_FAILURE() << "read " << bad.toStdString();
        } catch (const UserError& error) {
            EXPECT_TRUE(error.text().startsWith(QStringLiteral("File error: "))) << error.text().toStdString();
        }
        EXPECT_TRUE(table.Records == before.Records);
    }
}
