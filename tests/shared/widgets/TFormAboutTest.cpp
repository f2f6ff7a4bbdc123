/*
 * Opens the About dialog and checks its title, its four bold text labels and its button. The first
 * two labels are compared with the LC_EXPECTED_DESCRIPTION and LC_EXPECTED_VERSION macros, the
 * third must name the supported printers, and the fourth must equal TFormAbout::MakerLine.
 * Clicking BitBtn1 must then accept the dialog and hide it.
 */
#include "shared/widgets/TFormAbout.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lc;

TEST(AboutBox, ShowsTheBuildsVersionAndDescription)
{
    TFormAbout about;
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));

    QStringList texts;
    // The labels are named StaticText1 to StaticText4, and each must be bold at 13 pixels.
    for (int i = 1; i <= 4; ++i) {
        const auto* text = about.findChild<QLabel*>(QStringLiteral("StaticText%1").arg(i));
        ASSERT_NE(text, nullptr) << i;
        EXPECT_TRUE(text->font().bold()) << i;
        EXPECT_EQ(text->font().pixelSize(), 13) << i;
        texts.append(text->text());
    }
    EXPECT_EQ(texts.at(0), QStringLiteral("Software: " LC_EXPECTED_DESCRIPTION));
    // This build's version must end with the "+Ethernet" suffix.
    EXPECT_EQ(texts.at(1), QStringLiteral("Version: " LC_EXPECTED_VERSION "+Ethernet"));
    EXPECT_TRUE(texts.at(2).contains(QStringLiteral("ZUK"))) << texts.at(2).toStdString();
    EXPECT_TRUE(texts.at(2).contains(QStringLiteral("LPQ58 L-2/BIRCH/TSPL"))) << texts.at(2).toStdString();
    EXPECT_EQ(texts.at(3), TFormAbout::MakerLine());

    about.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}
