/*
 * Checks the FieldParameters tables: the parameter names, the format strings listed for each kind,
 * how SampleOf cuts a sample out of a format string, and the data references ScaleDataRef builds.
 * It also checks that a field index made of a kind and a format index, kind × 256 + format, passed
 * to FieldCode gives the expected printer code.
 */
#include "labeldesigner/model/elements/FieldCode.h"
#include "labeldesigner/model/elements/FieldParameters.h"

#include <gtest/gtest.h>

using namespace lc;

TEST(FieldParameters, TableShape)
{
    const QStringList names = FieldParameters::Names();
    ASSERT_EQ(names.size(), FieldParameters::kParameterCount);
    EXPECT_EQ(names[11], QStringLiteral("Пакет No"));
    EXPECT_EQ(names[24], QStringLiteral("Тара"));
    EXPECT_EQ(names[40], QStringLiteral("Общ 15"));
    EXPECT_EQ(names[48], QStringLiteral("Комплект ел.7"));
    EXPECT_EQ(names[51], QStringLiteral("Форма етикет No"));
    EXPECT_EQ(names[60], QStringLiteral("Име15"));
    EXPECT_EQ(names[63], QStringLiteral("KZ"));

    struct Case {
        int kind;
        qsizetype count;
        QString last;
    };
    // Each kind has its own format count and last entry. Kind 64 gives an empty list.
    const Case cases[] = {
        {0, 16, QStringLiteral("xxxxxx ;Integer, witout space")},
        {1, 10, QStringLiteral("XXXYYY ; with zero")},
        {2, 10, QStringLiteral("yymmdd ")},
        {3, 3, QStringLiteral("hhmm ")},
        {4, 16, QStringLiteral("xxxxxx ;Integer, witout space")},
        {10, 1, QStringLiteral("xxxx")},
        {11, 4, QStringLiteral("xxx ; with zero")},
        {17, 1, QStringLiteral("Артикулен No ;")},
        {22, 12, QStringLiteral("xxxxxxxxxxxx; with zero")},
        {24, 10, QStringLiteral("XXXYYY ; with zero")},
        {63, 1, QStringLiteral("KZ ;")},
        {64, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QStringList formats = FieldParameters::Formats(c.kind);
        ASSERT_EQ(formats.size(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(formats.last(), c.last);
        }
    }
}

TEST(FieldParameters, SampleAndDataRef)
{
    // The text before " ;" is the sample. A string without a ';' stays whole, trailing space
    // included.
    EXPECT_EQ(FieldParameters::SampleOf(u"x.yy ;witout space"), QStringLiteral("x.yy"));
    EXPECT_EQ(FieldParameters::SampleOf(u"ddmmyy "), QStringLiteral("ddmmyy "));
    EXPECT_EQ(FieldParameters::SampleOf(u" ;"), QStringLiteral(" ;"));
    EXPECT_EQ(FieldParameters::SampleOf(u"xx; with zero"), QStringLiteral("x"));

    EXPECT_EQ(FieldParameters::ScaleDataRef("", 32, 0, ' '), QByteArray());
    // An empty name gives "D00". A fill character of '0' is appended to the type letter, so R
    // becomes R0.
    EXPECT_EQ(FieldParameters::ScaleDataRef("", 6, 3, ' '), QByteArray("D00,6,R,\"ZUK00\""));
    EXPECT_EQ(FieldParameters::ScaleDataRef("", 6, 3, '0'), QByteArray("D00,6,R0,\"ZUK00\""));
    // A name is appended after "D00", and with 0 in the third argument the type letter is N where
    // 3 gave R.
    EXPECT_EQ(FieldParameters::ScaleDataRef("7", 10, 0, ' '), QByteArray("D007,10,N,\"ZUK00\""));
}

// The field index the table gives is the one the printer commands are written from.
TEST(FieldParameters, IndexGivesTheFieldCode)
{
    struct Case {
        int kind;
        QString format;
        int fieldIndex;
        QByteArray prefix;
        QByteArray code;
    };
    const Case cases[] = {
        {1, QStringLiteral("XXYYY ; with zero"), 264, "", "^W8"},
        {2, QStringLiteral("ddmmyy "), 2 * 256 + 7, "", "^d2"},
        {5, QStringLiteral("dd-mm-yy "), 5 * 256 + 2, "", "^D7"},
        {11, QStringLiteral("xx ; with zero"), 11 * 256 + 2, "L", "^X1L^G2"},
        {21, QStringLiteral("x"), 21 * 256, "", "^U9"},
        {21, QStringLiteral("xxxx; with zero"), 21 * 256 + 3, "", "^u4^U6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldIndex);
        const int format = int(FieldParameters::Formats(c.kind).indexOf(c.format));
        // The kind is the high byte and the format's position in its list the low byte: 264 = 1 ×
        // 256 + 8.
        ASSERT_EQ(c.kind * 256 + format, c.fieldIndex);
        // The high byte goes in as the kind and the low byte as the format. A prefix such as "L"
        // shows up inside the code, as in "^X1L^G2".
        const FieldCodeParts parts = FieldCode(std::uint8_t(c.fieldIndex >> 8), std::uint8_t(c.fieldIndex & 0xFF),
                                               c.prefix, "", "", 0);
        EXPECT_EQ(parts.Code, c.code);
    }
}
