/*
 * Tests text export of article tables. It covers the Standard lines of ExportTxt (layout B),
 * ExportTxtOld (layout A) and ExportQaxTxt, and the four-field Short lines. It checks line counts
 * that follow MaxPluCount and the refusal of texts that would shift the fields. It also checks how
 * a user's answer picks the layout for each export and import. Each field ends with ';' and each
 * line with CRLF, amounts use the given separator in their shortest form, and a record of all
 * zeros still gives a line of empty names and zero numbers.
 */
#include "scaleparams/records/ArticleFixtures.h"
#include "scaleparams/records/ArticleTextTestSupport.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

TEST(ArticleTextExport, StandardLinesOfTheFixtures)
{
    PluTable table;
    setRecordBytes(table.Plu(1), layoutBFixture());
    const QByteArray b = ExportTxt(table, ArticleTextLayout::Standard, ',');
    // The fields are the PLU, Name1 to Name4, the shelf-life unit and value without their count
    // byte, and Parameter5. Then come the price 999999 as "9999,99", the tare 12345 as "12,345",
    // Name5 and Name6, and the plain group, department and label numbers (19, not the stored
    // 0x93).
    EXPECT_EQ(exportedLine(b, 1), "1;Apple;Red;\xDF\xE1\xFA\xEB;" + QByteArray(31, 'N') +
                                      ";1;255;12345678;9999,99;12,345;N5;N6;19;3;63;\r\n");
    EXPECT_EQ(exportedLine(b, 2), "2;;;;;0;0;;0;0;;;0;0;0;\r\n");

    setRecordBytes(table.Plu(1), layoutAFixture());
    const QByteArray a = ExportTxtOld(table, ArticleTextLayout::Standard, '.');
    // Layout A lines end after the tare; price 1250 prints as "12.5" and tare 100000 as "100".
    EXPECT_EQ(exportedLine(a, 1), "1;Apple;Red;\xDF\xE1\xFA\xEB;" + QByteArray(23, 'D') + ";3;7;ART-01;12.5;100;\r\n");
    EXPECT_EQ(exportedLine(a, 2), "2;;;;;0;0;;0;0;\r\n");

    QaxPluTable qax;
    setRecordBytes(qax.Plu(1), qaxFixture());
    const QByteArray q = ExportQaxTxt(qax, ArticleTextLayout::Standard, ',');
    // QAX lines carry on after the label with Name7 to Name15.
    EXPECT_EQ(exportedLine(q, 1), "1;Apple;Red;\xDF\xE1\xFA\xEB;" + QByteArray(31, 'N') +
                                      ";1;255;12345678;9999,99;12,345;N5;N6;19;3;63;N7;N8;N9;N10;N11;" +
                                      QByteArray(63, 'W') + ";N13;N14;N15;\r\n");
    // The QAX table runs to PLU 9000, so its last line is written even when empty.
    EXPECT_EQ(exportedLine(q, 9000), "9000;;;;;0;0;;0;0;;;0;0;0;;;;;;;;;;\r\n");
}

TEST(ArticleTextExport, ShortLinesHoldPluPriceArticleNumberAndName)
{
    PluTable table;
    setRecordBytes(table.Plu(1), layoutBFixture());
    // Short lines hold the PLU, the price, Parameter5 and Name1.
    EXPECT_EQ(exportedLine(ExportTxt(table, ArticleTextLayout::Short, '.'), 1), "1;9999.99;12345678;Apple;\r\n");
    setRecordBytes(table.Plu(1), layoutAFixture());
    EXPECT_EQ(exportedLine(ExportTxtOld(table, ArticleTextLayout::Short, ','), 1), "1;12,5;ART-01;Apple;\r\n");
    QaxPluTable qax;
    setRecordBytes(qax.Plu(3), qaxFixture());
    EXPECT_EQ(exportedLine(ExportQaxTxt(qax, ArticleTextLayout::Short, ','), 3), "3;9999,99;12345678;Apple;\r\n");
}

TEST(ArticleTextExport, LayoutAAbovePlu90WritesThreeEmptyNames)
{
    PluTable table;
    setRecordBytes(table.Plu(95), layoutAFixture());
    // Above PLU 90, layout A writes Name2 to Name4 empty even though the record holds "Red" and
    // other names.
    EXPECT_EQ(exportedLine(ExportTxtOld(table, ArticleTextLayout::Standard, '.'), 95),
              "95;Apple;;;;3;7;ART-01;12.5;100;\r\n");
}

TEST(ArticleTextExport, OneLinePerListedPlu)
{
    PluTable table;
    // A default table gives one line for each of its 4000 PLUs, and MaxPluCount lowers that.
    EXPECT_EQ(ExportTxt(table, ArticleTextLayout::Standard, '.').count("\r\n"), 4000);
    table.MaxPluCount = 2000;
    EXPECT_EQ(ExportTxt(table, ArticleTextLayout::Standard, '.').count("\r\n"), 2000);
    EXPECT_EQ(ExportTxtOld(table, ArticleTextLayout::Short, '.').count("\r\n"), 2000);
    table.MaxPluCount = 65535; // a scale's answer beyond the table lists the whole table
    EXPECT_EQ(ExportTxt(table, ArticleTextLayout::Standard, '.').count("\r\n"), 4000);

    QaxPluTable qax;
    // QAX tables give 9000 lines by default.
    EXPECT_EQ(ExportQaxTxt(qax, ArticleTextLayout::Standard, '.').count("\r\n"), 9000);
    qax.MaxPluCount = 2000;
    EXPECT_EQ(ExportQaxTxt(qax, ArticleTextLayout::Short, '.').count("\r\n"), 2000);
}

TEST(ArticleTextExport, ATextThatWouldShiftTheFieldsIsRefused)
{
    // Each text holds a ';' or a line break. Export must throw a UserError that names PLU 77 and
    // the field, rather than write a line whose fields no longer line up.
    const struct {
        int name;
        QByteArray text;
        const char* field;
    } cases[] = {{2, "a;b", "Name2"}, {12, "line\r\nbreak", "Name12"}, {5, "lf\n", "Name5"}};
    for (const auto& c : cases) {
        QaxPluTable qax;
        qax.Plu(77).Fields().SetName(c.name, c.text);
        try {
            ExportQaxTxt(qax, ArticleTextLayout::Standard, '.');
            ADD_FAILURE() << c.field;
        } catch (const UserError& error) {
            EXPECT_TRUE(error.text().contains(QStringLiteral("PLU 77"))) << error.text().toStdString();
            EXPECT_TRUE(error.text().contains(QLatin1String(c.field))) << error.text().toStdString();
        }
    }
    PluTable table;
    table.Plu(3).Fields(PluLayout::A).SetParameter5("1;2");
    // Short layout A export also refuses a ';', here in Parameter5.
    EXPECT_THROW(ExportTxtOld(table, ArticleTextLayout::Short, '.'), UserError);
}

TEST(ArticleTextFormat, AnswersChooseTheLayout)
{
    const struct {
        const char16_t* answer;
        ArticleTextLayout exported;
        ArticleTextLayout exportedOld;
        ArticleTextLayout imported;
    } cases[] = {
        {u"Standard", ArticleTextLayout::Standard, ArticleTextLayout::Standard, ArticleTextLayout::Standard},
        {u"Stnadard", ArticleTextLayout::Standard, ArticleTextLayout::Standard, ArticleTextLayout::Standard},
        {u"Simple", ArticleTextLayout::Standard, ArticleTextLayout::Standard, ArticleTextLayout::Standard},
        {u"", ArticleTextLayout::Standard, ArticleTextLayout::Standard, ArticleTextLayout::Standard},
        {u"datecs", ArticleTextLayout::Short, ArticleTextLayout::Standard, ArticleTextLayout::Short},
        {u"Micro", ArticleTextLayout::Short, ArticleTextLayout::Short, ArticleTextLayout::Short},
        {u"sis", ArticleTextLayout::Standard, ArticleTextLayout::Standard, ArticleTextLayout::Sis},
    };
    for (const auto& c : cases) {
        const QString answer = QString::fromUtf16(c.answer);
        EXPECT_EQ(ExportAnswerLayout(answer), c.exported) << answer.toStdString();
        EXPECT_EQ(ExportAnswerLayoutOld(answer), c.exportedOld) << answer.toStdString();
        EXPECT_EQ(ImportAnswerLayout(answer), c.imported) << answer.toStdString();
    }
}
