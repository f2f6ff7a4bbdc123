// The two backends of a data-bound label give the same fields, values and Booleans, and refuse
// what they cannot read with a message.
#include "labeldesigner/model/data/DbfDataTable.h"
#include "labeldesigner/model/data/ShopDatabase.h"
#include "labeldesigner/model/data/SqliteDataTable.h"
#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/document/MakeLabelDataTable.h"
#include "shared/core/ByteStream.h"
#include "shared/core/UserError.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;
using lc::testing::Article;
using lc::testing::kArticles;
using lc::testing::makeSqlite;

namespace {

// One column of the generated table: its name, dBase type letter and width in bytes.
struct DbfColumn {
    QByteArray Name;
    char Type;
    int Length;
};

// Builds a dBase table in memory: a 32-byte header with the record count, header length and record
// length, one 32-byte descriptor per column, the 0x0D end mark, the records and a closing 0x1A.
// For the articles table the header is 32 + 3 * 32 + 1 = 129 bytes and a record is 1 + 10 + 5 + 1
// = 17.
QByteArray dbfBytes(const QList<DbfColumn>& columns, const QList<QList<QByteArray>>& rows, const QList<bool>& deleted = {})
{
    // Each record begins with one byte for its deleted flag.
    int recordLength = 1;
    for (const DbfColumn& c : columns) {
        recordLength += c.Length;
    }
    ByteWriter out;
    out.u8(0x03);
    out.bytes("\x7e\x01\x01");
    out.u32(static_cast<std::uint32_t>(rows.size()));
    out.u16(static_cast<std::uint16_t>(32 + 32 * columns.size() + 1));
    out.u16(static_cast<std::uint16_t>(recordLength));
    out.zeros(20);
    // Each descriptor is an 11-byte zero-padded name, the type byte, four zero bytes, the width
    // byte and 15 zero bytes, 32 in all.
    for (const DbfColumn& c : columns) {
        QByteArray name = c.Name;
        name.resize(11, '\0');
        out.bytes(name);
        out.u8(static_cast<std::uint8_t>(c.Type));
        out.zeros(4);
        out.u8(static_cast<std::uint8_t>(c.Length));
        out.zeros(15);
    }
    out.u8(0x0D);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // Rows past the end of deleted stay undeleted.
        out.u8(r < deleted.size() && deleted[r] ? '*' : ' ');
        for (qsizetype i = 0; i < columns.size(); ++i) {
            QByteArray value = rows[r][i];
            // Numbers are right-aligned in their width; every value is then space-padded or cut to
            // the column width.
            if (columns[i].Type == 'N') {
                value = value.rightJustified(columns[i].Length, ' ');
            }
            value.resize(columns[i].Length, ' ');
            out.bytes(value);
        }
    }
    out.u8(0x1A);
    return out.take();
}

QByteArray articlesDbf()
{
    QList<QList<QByteArray>> rows;
    for (const Article& a : kArticles) {
        rows.append({a.Name, QByteArray::number(a.Price), a.Fresh ? "T" : "F"});
    }
    // A deleted record between the first two is never seen.
    rows.insert(1, {"Gone", "99", "T"});
    // The flags are indexed after the insert, so only the Gone row at index 1 is deleted.
    return dbfBytes({{"NAME", 'C', 10}, {"PRICE", 'N', 5}, {"FRESH", 'L', 1}}, rows, {false, true, false, false});
}

class DataTables : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder holding a SQLite database and a dbase folder with an
    // uppercase GOODS.DBF.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        makeSqlite(dir.filePath(QStringLiteral("shop.db")));
        QDir(dir.path()).mkdir(QStringLiteral("dbase"));
        lc::testing::writeFileBytes(dir.filePath(QStringLiteral("dbase/GOODS.DBF")), articlesDbf());
    }

    // The database name is taken relative to the temporary folder.
    std::unique_ptr<LabelDataTable> table(const char* database, const char* name)
    {
        return MakeLabelDataTable(LabelTableSource{database, name, {}}, dir.path());
    }

    QTemporaryDir dir;
};

// Field names are asked for in mixed case, so both backends must look them up without regard to
// case.
QList<Article> readAll(LabelDataTable& table)
{
    QList<Article> read;
    for (table.First(); !table.AtEnd(); table.Next()) {
        read.append({table.FieldText("name"), table.FieldText("Price").toInt(), table.FieldBoolean("FRESH")});
    }
    return read;
}

} // namespace

TEST_F(DataTables, BothBackendsGiveTheSameFieldsValuesAndBooleans)
{
    for (const auto& [database, name] : {std::pair{"shop.db", "goods"}, std::pair{"dbase", "goods.dbf"}}) {
        SCOPED_TRACE(database);
        auto t = table(database, name);
        t->Open();
        ASSERT_TRUE(t->IsOpen());
        const QList<DataField> fields = t->Fields();
        ASSERT_EQ(fields.size(), 3);
        EXPECT_EQ(fields[0].Name.toUpper(), "NAME");
        EXPECT_EQ(fields[0].Type, DataFieldType::Text);
        EXPECT_EQ(fields[1].Type, DataFieldType::Number);
        EXPECT_EQ(fields[2].Type, DataFieldType::Boolean);

        const QList<Article> read = readAll(*t);
        ASSERT_EQ(read.size(), kArticles.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].Name, kArticles[i].Name);
            EXPECT_EQ(read[i].Price, kArticles[i].Price);
            EXPECT_EQ(read[i].Fresh, kArticles[i].Fresh);
        }
        EXPECT_EQ(t->FieldValue("Name"), std::nullopt) << "no record past the end";

        // The filter takes effect at the next Open, and only Apple and Apricot pass it.
        t->SetFilter("Price > 10 AND Name = 'Ap*'");
        t->Open();
        t->First();
        EXPECT_EQ(t->FieldText("NAME"), "Apple");
        t->Next();
        EXPECT_EQ(t->FieldText("NAME"), "Apricot");
        t->Next();
        EXPECT_TRUE(t->AtEnd());
        t->Close();
        EXPECT_FALSE(t->IsOpen());
    }
}

TEST_F(DataTables, WhatCannotBeReadIsRefusedWithAMessage)
{
    // Each damaged copy breaks one rule: cut loses its last 20 bytes, wide gives its first field
    // (descriptor byte 16 after the 32-byte header) a width of 200 against a record of 17, noend
    // sets the header length at offset 8 to 64, and tiny is two bytes long.
    lc::testing::writeFileBytes(dir.filePath(QStringLiteral("dbase/cut.dbf")), articlesDbf().chopped(20));
    QByteArray wideField = articlesDbf();
    wideField[32 + 16] = char(200); // NAME longer than the record
    lc::testing::writeFileBytes(dir.filePath(QStringLiteral("dbase/wide.dbf")), wideField);
    QByteArray noEnd = articlesDbf();
    noEnd[8] = 64; // the header ends inside the field list, before its end mark
    lc::testing::writeFileBytes(dir.filePath(QStringLiteral("dbase/noend.dbf")), noEnd);
    lc::testing::writeFileBytes(dir.filePath(QStringLiteral("dbase/tiny.dbf")), "\x03\x01");

    const struct {
        const char* Database;
        const char* Table;
        const char* Filter;
        const char* Says;
    } cases[] = {
        {"missing.db", "goods", "", "File error: "},
        {"shop.db", "nothing", "", "Table nothing not found"},
        {"shop.db", "goods; DROP TABLE goods", "", "not found"},
        {"dbase", "../shop", "", "not found"},
        {"dbase", "cut", "", "do not fit the file"},
        {"dbase", "wide", "", "fields of"},
        {"dbase", "noend", "", "no end mark"},
        {"dbase", "tiny", "", "no dBase header"},
        {"shop.db", "goods", "Weight > 1", "Filter error at position 1: the table has no field Weight"},
        {"dbase", "goods", "Name = 'x' OR [Weight] > 1", "Filter error at position 15: the table has no field Weight"},
    };
    // Every refusal throws a UserError and leaves the table closed; names such as ../shop or one
    // holding a semicolon are reported as not found.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Table);
        auto t = table(c.Database, c.Table);
        t->SetFilter(c.Filter);
        try {
            t->Open();
            ADD_FAILURE() << "opened";
        } catch (const UserError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromLatin1(c.Says))) << e.text().toStdString();
        }
        EXPECT_FALSE(t->IsOpen());
    }
    // The refused names left the database as it was.
    auto goods = table("shop.db", "GOODS");
    goods->Open();
    EXPECT_EQ(readAll(*goods).size(), 3);
}
