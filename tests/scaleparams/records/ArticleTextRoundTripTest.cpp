/*
 * Tests that a Standard export followed by an import rebuilds each table byte for byte, for layout
 * B, layout A and QAX, and with both '.' and ',' as separators. Every PLU is filled with values
 * that vary from PLU to PLU and stay within the ranges the text accepts. A Short export is also
 * read back, and its fields are compared at three PLUs.
 */
#include "scaleparams/records/ArticleTextTestSupport.h"

#include <gtest/gtest.h>

using namespace lc;
using namespace lc::testing;

namespace {

// Every record stored as the editor stores it, with values that vary from PLU to PLU. Layout A
// keeps names of 23 characters and no Name2..Name4 above PLU 90, which is all its text file holds.
void fillRecord(const ArticleFields& f, int plu, bool layoutA)
{
    // NameCount comes from the record's layout, so layout A fills fewer names than layout B or
    // QAX.
    const int nameCount = f.Layout().NameCount;
    for (int n = 1; n <= nameCount; ++n) {
        if (layoutA && plu > 90 && n > 1) {
            continue;
        }
        // For example, PLU 1, name 1 with capacity 31 adds (7 + 1) % 31 = 8 letters 'b' after the
        // prefix, and the whole is cut to the capacity.
        const int capacity = layoutA && plu > 90 ? 23 : f.Layout().Names[size_t(n - 1)].Capacity;
        QByteArray name = "\xC8\xEC\xE5 " + QByteArray::number(plu) + "/" + QByteArray::number(n);
        name += QByteArray((plu * 7 + n) % capacity, char('a' + n));
        f.SetName(n, name.left(capacity));
    }
    // The unit stays in 0 to 3 and the value within a byte: PLU 300 gives unit 0 and value 44.
    f.SetShelfLife(std::uint8_t(plu % 4), std::uint8_t(plu % 256));
    f.SetParameter5(QByteArray::number(plu * 131));
    // The modulus keeps amounts within six digits: PLU 4000 gives 10924000 % 1000000 = 924000,
    // which is the price 9240.00.
    f.SetPriceAmount(std::uint32_t(plu * 2731 % 1000000));
    f.SetTareAmount(std::uint32_t(plu * 977 % 1000000));
    // Layout A has no group, department or label, and their accessors throw.
    if (!layoutA) {
        f.SetGroupNo(std::uint8_t(plu % 64));
        f.SetDeptNo(std::uint8_t(plu * 3 % 64));
        f.SetLabelNo(std::uint8_t(plu * 5 % 64));
    }
}

} // namespace

TEST(ArticleTextRoundTrip, ExportThenImportGivesTheSameTableInEveryLayout)
{
    for (const char separator : {'.', ','}) {
        PluTable b;
        PluTable a;
        for (int plu = 1; plu <= PluTable::kPluCount; ++plu) {
            fillRecord(b.Plu(plu).Fields(PluLayout::B), plu, false);
            fillRecord(a.Plu(plu).Fields(PluLayout::A), plu, true);
        }
        QaxPluTable qax;
        for (int plu = 1; plu <= QaxPluTable::kPluCount; ++plu) {
            fillRecord(qax.Plu(plu).Fields(), plu, false);
        }

        PluTable bBack;
        const QByteArray bText = ExportTxt(b, ArticleTextLayout::Standard, separator);
        EXPECT_FALSE(ImportTxt(bBack, bText, ArticleTextLayout::Standard).StoppedAtLine);
        // The whole Records are compared, so the import must rebuild every byte, including the
        // shelf-life count and the parity marks.
        EXPECT_TRUE(bBack.Records == b.Records) << separator;

        PluTable aBack;
        const QByteArray aText = ExportTxtOld(a, ArticleTextLayout::Standard, separator);
        EXPECT_FALSE(ImportTxtOld(aBack, aText, ArticleTextLayout::Standard).StoppedAtLine);
        EXPECT_TRUE(aBack.Records == a.Records) << separator;

        QaxPluTable qaxBack;
        const QByteArray qaxText = ExportQaxTxt(qax, ArticleTextLayout::Standard, separator);
        EXPECT_FALSE(ImportQaxTxt(qaxBack, qaxText, ArticleTextLayout::Standard).StoppedAtLine);
        EXPECT_TRUE(qaxBack.Records == qax.Records) << separator;

        // The short files carry their four fields back.
        PluTable shortBack;
        // A Short import fills only the PLU, price, Parameter5 and Name1, so only those are
        // compared, at PLUs 1, 2000 and 4000.
        ImportTxt(shortBack, ExportTxt(b, ArticleTextLayout::Short, separator), ArticleTextLayout::Short);
        for (int plu : {1, 2000, 4000}) {
            const ConstArticleFields original = std::as_const(b).Plu(plu).Fields(PluLayout::B);
            const ConstArticleFields back = std::as_const(shortBack).Plu(plu).Fields(PluLayout::B);
            EXPECT_EQ(back.Name(1), original.Name(1));
            EXPECT_EQ(back.Parameter5(), original.Parameter5());
            EXPECT_EQ(back.PriceAmount(), original.PriceAmount());
        }
    }
}
