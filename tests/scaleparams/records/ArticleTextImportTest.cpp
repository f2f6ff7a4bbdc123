/*
 * Tests text import into layout B, layout A and QAX tables. Most cases are run against all three
 * kinds through one case table, where each ImportKind pairs an import with a field reader on the
 * shared Imports tables. A line missing its semicolons before the tare stops the import and
 * reports that line. A bad value throws a UserError naming the line and the field, and leaves the
 * whole table unchanged. Also covered are Short and Sis lines, PLU limits, clipping of texts,
 * empty amounts and empty lines at the end.
 */
#include "scaleparams/records/ArticleTextTestSupport.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lc;
using namespace lc::testing;

namespace {

// One import function for every record kind, so one table of cases runs through all three.
struct ImportKind {
    // The kind's name labels each failure message.
    const char* name;
    std::function<ArticleTextImport(QByteArrayView, ArticleTextLayout)> import;
    // Reads a PLU through const access with the layout that matches the import.
    std::function<ConstArticleFields(int plu)> fields;
};

// The tables live here so the lambdas that capture this stay valid while the kinds are used. The
// layout B and layout A kinds share zuk, so each check must run before the next kind imports.
class Imports {
public:
    PluTable zuk;
    QaxPluTable qax;

    std::vector<ImportKind> kinds()
    {
        return {
            {"layout B", [this](QByteArrayView t, ArticleTextLayout l) { return ImportTxt(zuk, t, l); },
             [this](int plu) { return std::as_const(zuk).Plu(plu).Fields(PluLayout::B); }},
            {"layout A", [this](QByteArrayView t, ArticleTextLayout l) { return ImportTxtOld(zuk, t, l); },
             [this](int plu) { return std::as_const(zuk).Plu(plu).Fields(PluLayout::A); }},
            {"QAX", [this](QByteArrayView t, ArticleTextLayout l) { return ImportQaxTxt(qax, t, l); },
             [this](int plu) { return std::as_const(qax).Plu(plu).Fields(); }},
        };
    }
};

} // namespace

TEST(ArticleTextImport, ALineEndingAfterThePriceLeavesTheTareZero)
{
    Imports imports;
    for (const ImportKind& kind : imports.kinds()) {
        // PLU 17's line ends at the price's ';' with no tare field; PLU 18's tare "0.5" has three
        // decimals, giving 500.
        const auto result = kind.import(crlfLines({"17;Apple;;;;1;5;;1,25;", "18;Pear;;;;0;0;;2;0.5;"}),
                                        ArticleTextLayout::Standard);
        EXPECT_FALSE(result.StoppedAtLine) << kind.name;
        const ConstArticleFields plu17 = kind.fields(17);
        EXPECT_EQ(plu17.Name(1), "Apple") << kind.name;
        // The import writes the count byte of 2 before the unit and value, as SetShelfLife does.
        EXPECT_EQ(plu17.ShelfLifeLength(), 2) << kind.name;
        EXPECT_EQ(plu17.ShelfLifeUnit(), 1) << kind.name;
        EXPECT_EQ(plu17.ShelfLifeValue(), 5) << kind.name;
        EXPECT_EQ(plu17.PriceAmount(), 125u) << kind.name;
        EXPECT_EQ(plu17.TareAmount(), 0u) << kind.name;
        EXPECT_EQ(kind.fields(18).Name(1), "Pear") << kind.name;
        EXPECT_EQ(kind.fields(18).TareAmount(), 500u) << kind.name;
    }
}

TEST(ArticleTextImport, AMissingSemicolonBeforeTheTareStopsTheImport)
{
    Imports imports;
    for (const ImportKind& kind : imports.kinds()) {
        const auto result =
            kind.import(crlfLines({"4;Four;;;;0;0;;1;0;", "5;X", "6;Six;;;;0;0;;1;0;"}), ArticleTextLayout::Standard);
        EXPECT_EQ(result.StoppedAtLine, 2) << kind.name;
        EXPECT_EQ(kind.fields(4).Name(1), "Four") << kind.name;
        EXPECT_EQ(kind.fields(5).Name(1), "") << kind.name;
        EXPECT_EQ(kind.fields(6).Name(1), "") << kind.name;
    }
}

TEST(ArticleTextImport, TheTareMayEndTheLineAndLaterFieldsNeedTheirSemicolon)
{
    Imports imports;
    ImportTxt(imports.zuk, crlfLines({"1;A;;;;0;0;;1;2,5", "2;B;;;;0;0;;1;0;N5;N6", "3;C;;;;0;0;;1;0;N5;N6;7;8"}),
              ArticleTextLayout::Standard);
    const PluTable& zuk = imports.zuk;
    EXPECT_EQ(zuk.Plu(1).Fields(PluLayout::B).TareAmount(), 2500u);
    EXPECT_EQ(zuk.Plu(2).Fields(PluLayout::B).Name(5), "N5");
    EXPECT_EQ(zuk.Plu(2).Fields(PluLayout::B).Name(6), ""); // a Name6 without its ';' is stored empty
    EXPECT_EQ(zuk.Plu(3).Fields(PluLayout::B).GroupNo(), 7);
    EXPECT_EQ(zuk.Plu(3).Fields(PluLayout::B).DeptNo(), 0);

    // Label 3 and N12 have their ';' and are kept; "N13" at the end has none and is stored empty.
    ImportQaxTxt(imports.qax, crlfLines({"9;A;;;;0;0;;1;0;N5;N6;1;2;3;N7;N8;N9;N10;N11;N12;N13"}),
                 ArticleTextLayout::Standard);
    const QaxPluTable& qax = imports.qax;
    EXPECT_EQ(qax.Plu(9).Fields().LabelNo(), 3);
    EXPECT_EQ(qax.Plu(9).Fields().Name(12), "N12");
    EXPECT_EQ(qax.Plu(9).Fields().Name(13), "");
}

TEST(ArticleTextImport, ShortLinesAndTheirSisTwins)
{
    Imports imports;
    for (const ImportKind& kind : imports.kinds()) {
        // Short lines hold PLU;price;Parameter5;Name1. In the Sis line "666012" is read as PLU 12.
        for (const auto& [line, layout] : {std::pair{QByteArray("12;3.40;ABC;Milk;"), ArticleTextLayout::Short},
                                           std::pair{QByteArray("666012;3.40;ABC;Milk;"), ArticleTextLayout::Sis}}) {
            // The second line gives only a PLU and a price of "1" with no ';', which is taken as
            // the price 1.00.
            const QByteArray next = layout == ArticleTextLayout::Sis ? "666013;1" : "13;1";
            const auto result = kind.import(crlfLines({line, next}), layout);
            EXPECT_FALSE(result.StoppedAtLine) << kind.name;
            const ConstArticleFields plu12 = kind.fields(12);
            EXPECT_EQ(plu12.Name(1), "Milk") << kind.name << line.constData();
            EXPECT_EQ(plu12.Parameter5(), "ABC") << kind.name;
            EXPECT_EQ(plu12.PriceAmount(), 340u) << kind.name;
            // A Short import leaves Name2 empty.
            EXPECT_EQ(plu12.Name(2), "") << kind.name;
            EXPECT_EQ(kind.fields(13).PriceAmount(), 100u) << kind.name; // "13;1": the rest is the price
        }
    }
}

TEST(ArticleTextImport, Plu4001IsSkippedInLayoutBAndRefusedInLayoutA)
{
    PluTable table;
    // Layout B skips PLU 4001 and imports the following line.
    const QByteArray text = crlfLines({"1;One;;;;0;0;;1;0;", "4001;Far;;;;0;0;;1;0;", "2;Two;;;;0;0;;1;0;"});
    ImportTxt(table, text, ArticleTextLayout::Standard);
    EXPECT_EQ(table.Plu(2).Fields(PluLayout::B).Name(1), "Two");

    const PluTable before = table;
    try {
        ImportTxtOld(table, text, ArticleTextLayout::Standard);
        FAIL() << "PLU 4001 read in layout A";
    } catch (const UserError& error) {
        EXPECT_TRUE(error.text().startsWith(QStringLiteral("Line 2, PLU number"))) << error.text().toStdString();
    }
    EXPECT_TRUE(table.Records == before.Records);
}

TEST(ArticleTextImport, TextsAreCutToTheirFields)
{
    Imports imports;
    // 40 letters in Name1 are cut to 31, ten digits in Parameter5 to 8, and 40 letters in Name5 to
    // 31.
    ImportTxt(imports.zuk, crlfLines({"1;" + QByteArray(40, 'a') + ";;;;0;0;1234567890;1;0;" + QByteArray(40, 'e') + ";"}),
              ArticleTextLayout::Standard);
    EXPECT_EQ(std::as_const(imports.zuk).Plu(1).Fields(PluLayout::B).Name(1), QByteArray(31, 'a'));
    EXPECT_EQ(std::as_const(imports.zuk).Plu(1).Fields(PluLayout::B).Parameter5(), "12345678");
    EXPECT_EQ(std::as_const(imports.zuk).Plu(1).Fields(PluLayout::B).Name(5), QByteArray(31, 'e'));

    const QByteArray names(";" + QByteArray(30, 'n') + ";" + QByteArray(30, 'n') + ";" + QByteArray(30, 'n') + ";" +
                           QByteArray(30, 'n') + ";0;0;;1;0;");
    // At PLU 90 layout A keeps 30 characters in Name1 but 23 in Name4. At PLU 91 Name1 and Name3
    // are both cut to 23.
    ImportTxtOld(imports.zuk, crlfLines({"90" + names, "91" + names}), ArticleTextLayout::Standard);
    const PluTable& a = imports.zuk;
    EXPECT_EQ(a.Plu(90).Fields(PluLayout::A).Name(1), QByteArray(30, 'n'));
    EXPECT_EQ(a.Plu(90).Fields(PluLayout::A).Name(4), QByteArray(23, 'n'));
    EXPECT_EQ(a.Plu(91).Fields(PluLayout::A).Name(1), QByteArray(23, 'n'));
    EXPECT_EQ(a.Plu(91).Fields(PluLayout::A).Name(3), QByteArray(23, 'n'));

    // Five empty names fill Name7 to Name11; then 40 letters in Name12 fit its 63 characters, and
    // 70 in Name13 are cut to 63.
    const QByteArray qaxLine = "5;;;;;0;0;;1;0;;;0;0;0;;;;;;" + QByteArray(40, 'x') + ";" + QByteArray(70, 'y') + ";";
    ImportQaxTxt(imports.qax, crlfLines({qaxLine}), ArticleTextLayout::Standard);
    EXPECT_EQ(std::as_const(imports.qax).Plu(5).Fields().Name(12), QByteArray(40, 'x'));
    EXPECT_EQ(std::as_const(imports.qax).Plu(5).Fields().Name(13), QByteArray(63, 'y'));
}

TEST(ArticleTextImport, BadValuesNameTheLineAndFieldAndKeepTheTable)
{
    const struct {
        QByteArray line;
        const char* message;
    } cases[] = {
        {"7;A;;;;0;0;;10000;0;", "Line 2, price"},
        {"7;A;;;;0;0;;-1;0;", "Line 2, price"},
        {"7;A;;;;0;0;;abc;0;", "Line 2, price"},
        {"7;A;;;;0;0;;1;1000;", "Line 2, tare"},
        {"7;A;;;;4;0;;1;0;", "Line 2, shelf-life unit"},
        {"7;A;;;;0;256;;1;0;", "Line 2, shelf-life value"},
        {"7;A;;;;x;0;;1;0;", "Line 2, shelf-life unit"},
        {"7;A;;;;0;0;;1;0;;;64;", "Line 2, group number"},
        {"7;A;;;;0;0;;1;0;;;0;64;", "Line 2, department number"},
        {"7;A;;;;0;0;;1;0;;;0;0;99;", "Line 2, label number"},
        {"0;A;;;;0;0;;1;0;", "Line 2, PLU number"},
        {"x;A;;;;0;0;;1;0;", "Line 2, PLU number"},
        {";A;;;;0;0;;1;0;", "Line 2, PLU number"},
        {"7;" + QByteArray(256, 'a') + ";;;;0;0;;1;0;", "Line 2, Name1"},
    };
    for (const auto& c : cases) {
        QaxPluTable table;
        table.Plu(1).Fields().SetName(1, "kept");
        table.MaxPluCount = 123;
        try {
            ImportQaxTxt(table, crlfLines({"3;B;;;;0;0;;1;0;", c.line}), ArticleTextLayout::Standard);
            ADD_FAILURE() << c.line.constData();
        } catch (const UserError& error) {
            EXPECT_TRUE(error.text().startsWith(QLatin1String(c.message))) << error.text().toStdString();
        }
        // Name1 "kept", an empty PLU 3 and an unchanged MaxPluCount show that a failed import
        // applies nothing, not even the lines before the bad one.
        EXPECT_EQ(std::as_const(table).Plu(1).Fields().Name(1), "kept") << c.line.constData();
        EXPECT_EQ(std::as_const(table).Plu(3).Fields().Name(1), "") << c.line.constData();
        EXPECT_EQ(table.MaxPluCount, 123);
    }
}

TEST(ArticleTextImport, EmptyAmountsAreZeroAndEmptyLinesAtTheEndAreQuiet)
{
    PluTable table;
    table.Plu(100).Fields(PluLayout::B).SetName(1, "old");
    // Empty price and tare fields give 0, and the empty lines at the end do not stop the import.
    const auto result = ImportTxt(table, "1;A;;;;0;0;;;;\r\n\r\n\r\n", ArticleTextLayout::Standard);
    EXPECT_FALSE(result.StoppedAtLine);
    EXPECT_EQ(table.Plu(1).Fields(PluLayout::B).PriceAmount(), 0u);
    EXPECT_EQ(table.Plu(100).Fields(PluLayout::B).Name(1), ""); // the import replaces the whole table

    const auto stopped = ImportTxt(table, "1;A;;;;0;0;;;;\r\n\r\n2;B;;;;0;0;;;;\r\n", ArticleTextLayout::Standard);
    EXPECT_EQ(stopped.StoppedAtLine, 2);
    EXPECT_EQ(table.Plu(1).Fields(PluLayout::B).Name(1), "A");
    EXPECT_FALSE(ImportStoppedText(2).isEmpty());
}
