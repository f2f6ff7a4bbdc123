// Windows font names of labels drawn with installed fonts that have Cyrillic glyphs.
#include "labeldesigner/model/drawing/TextFontSetup.h"
#include "labeldesigner/model/elements/TPLParagraph.h"
#include "labeldesigner/model/fonts/FontSubstitution.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

const QString kCyrillicSha = QString(QChar(0x0428)); // "Ш"

} // namespace

TEST(WindowsFont, CourierCyrIsAFixedPitchFontWithCyrillicGlyphs)
{
    const QFont font = lc::WindowsFont("CourierCyr", 1000);
    const QFontMetricsF metrics(font);
    EXPECT_GT(metrics.horizontalAdvance(QStringLiteral("i")), 0);
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(kCyrillicSha), metrics.horizontalAdvance(QStringLiteral("i")));
    EXPECT_TRUE(metrics.inFont(kCyrillicSha.at(0)));
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
}

TEST(WindowsFont, EveryStoredNameDrawsCyrillicAtItsCellHeight)
{
    struct Case {
        const char* stored;
        bool fixedPitch;
    };
    for (const Case& c : {Case{"CourierCyr", true}, Case{"courier new", true}, Case{"Arial Cyr", false},
                          Case{"Times New Roman", false}, Case{"Wingdings", false}, Case{"", false},
                          Case{"\xCA\xF3\xF0\xFC\xE5\xF0", false}}) { // a cp1251 name that no font has
        const QFont font = lc::WindowsFont(c.stored, 500);
        const QFontMetricsF metrics(font);
        EXPECT_TRUE(metrics.inFont(kCyrillicSha.at(0))) << c.stored << ": " << QFontInfo(font).family().toStdString();
        EXPECT_EQ(QFontInfo(font).fixedPitch(), c.fixedPitch) << c.stored;
        EXPECT_NEAR(metrics.height(), 500, 5) << c.stored;
    }
}

TEST(WindowsFont, AlignGivesTheReferencePointOfTheText)
{
    using lc::TextHorizontal;
    using lc::TextVertical;
    // Entry n is the expected reference of align n: three groups of three give the vertical
    // reference (baseline, bottom, top), and the place within a group gives left, centre or right.
    // For example, align 4 gives Bottom, Centre.
    const lc::TextReference expected[] = {
        {TextVertical::Baseline, TextHorizontal::Left}, {TextVertical::Baseline, TextHorizontal::Centre},
        {TextVertical::Baseline, TextHorizontal::Right}, {TextVertical::Bottom, TextHorizontal::Left},
        {TextVertical::Bottom, TextHorizontal::Centre}, {TextVertical::Bottom, TextHorizontal::Right},
        {TextVertical::Top, TextHorizontal::Left},       {TextVertical::Top, TextHorizontal::Centre},
        {TextVertical::Top, TextHorizontal::Right},
    };
    for (int align = 0; align <= 9; ++align) {
        // Align 9 is past the table, so it must give a default-constructed reference.
        const lc::TextReference want = align <= 8 ? expected[align] : lc::TextReference{};
        const lc::TextReference got = lc::ReferenceOfAlign(align);
        EXPECT_EQ(got.Vertical, want.Vertical) << align;
        EXPECT_EQ(got.Horizontal, want.Horizontal) << align;
    }

    lc::TPLParagraph paragraph;
    paragraph.Size = 4;
    paragraph.Bold = 1;
    paragraph.Underline = 1;
    paragraph.Spacing = 30;
    paragraph.Rotation = 90;
    paragraph.Color = 0x0000FF;
    // The setup carries the paragraph's style flags, spacing, rotation and colours. Rotation 90
    // comes out unchanged as the escapement.
    const lc::WindowsTextSetup setup = lc::SetupFont(paragraph);
    EXPECT_TRUE(setup.Font.bold());
    EXPECT_FALSE(setup.Font.italic());
    EXPECT_TRUE(setup.Font.underline());
    EXPECT_EQ(setup.Font.letterSpacing(), 30);
    EXPECT_EQ(setup.Escapement, 90);
    // The low byte of the stored colour is red, so 0x0000FF must become QColor(255, 0, 0).
    EXPECT_EQ(setup.Color, QColor(255, 0, 0)) << "0x00BBGGRR";
    EXPECT_FALSE(setup.Background) << "transparent";
    // Size 4 gives a line height near 400, a hundred times Size, to within 4.
    EXPECT_NEAR(QFontMetricsF(setup.Font).height(), 400, 4);
    // While the paragraph is transparent, Background stays empty. Clearing Transparent makes
    // BackColor count, and 0x00FF00 is green whichever byte order is used.
    paragraph.Transparent = 0;
    paragraph.BackColor = 0x00FF00;
    EXPECT_EQ(lc::SetupFont(paragraph).Background, QColor(0, 255, 0));
}
