/*
 * Checks the paper-type table and the caption list: each paper row's name, size and paper-size
 * code in dialog order, which names go through translation, and the caption sources.
 * MarkingTranslator wraps every caption asked for in the PLStrings context, so a test can tell
 * translated text from untranslated. Tests install it only while reading the texts.
 */
#include "labeldesigner/model/geometry/PLStrings.h"
#include "labeldesigner/model/geometry/PaperTypes.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>

using namespace lc;

namespace {

// Puts "<" and ">" round every caption it is asked for in the PLStrings context, and marks the
// second "Position" on its own, so that a test sees which texts go through translation.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        // Other contexts get an empty string, which QCoreApplication takes as no translation.
        if (QLatin1String(context) != QLatin1String("PLStrings")) {
            return {};
        }
        const QString text = QString::fromLatin1(sourceText);
        if (disambiguation && QLatin1String(disambiguation) == QLatin1String("position of a field value")) {
            return QStringLiteral("<field ") + text + QStringLiteral(">");
        }
        return QStringLiteral("<") + text + QStringLiteral(">");
    }
    // Reporting non-empty keeps the translator from being treated as having no messages.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(PaperTypes, RowsInDialogOrder)
{
    struct Row {
        const char* name;
        float width;
        float height;
        int code;
    };
    // Sized by kPaperTypeCount: extra rows will not compile, and a missing row is zero-filled and
    // fails the comparisons.
    const Row rows[kPaperTypeCount] = {
        {"A4", 210, 297, 9},
        {"A5", 148, 210, 11},
        {"B4", 250, 354, 12},
        {"B5", 182, 257, 13},
        {"Envelope DL", 110, 220, 27},
        {"Envelope C5", 162, 229, 28},
        {"Envelope C4", 229, 324, 30},
        {"Quarto", 215, 275, 15},
        {"Envelope C6", 114, 162, 31},
        {"Envelope C65", 114, 229, 32},
        {"Envelope B4", 250, 353, 33},
        {"Envelope B5", 176, 250, 34},
        {"Envelope B6", 176, 125, 35}, // wider than high, as stored
        {"Italy", 110, 230, 36},
        {"B4 (ISO)", 250, 353, 42}, // B4 a second time, 1 mm lower
        {"Japanese Postcard", 100, 148, 43},
        {"Japanese Doble", 200, 148, 82},
        {"Envelope Invite", 220, 220, 47},
        {"User", 200, 200, 256},
    };
    for (int i = 0; i < kPaperTypeCount; ++i) {
        const TPaperType& paper = PaperTypes.at(static_cast<std::size_t>(i));
        EXPECT_EQ(paper.Name(), QString::fromLatin1(rows[i].name)) << i;
        EXPECT_EQ(paper.Width, rows[i].width) << i;
        EXPECT_EQ(paper.Height, rows[i].height) << i;
        EXPECT_EQ(paper.PaperSize, rows[i].code) << i;
    }
}

TEST(PaperTypes, OnlyTheEnvelopesAndUserAreTranslated)
{
    MarkingTranslator translator;
    // Names are looked up while the translator is installed; a row counts as translated when its
    // name comes back wrapped in "<".
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    std::set<int> translated;
    for (int i = 0; i < kPaperTypeCount; ++i) {
        if (PaperTypes.at(static_cast<std::size_t>(i)).Name().startsWith(QLatin1Char('<'))) {
            translated.insert(i);
        }
    }
    // Read before the translator is removed, since Name() translates when called and would give
    // the plain text afterwards.
    const QString user = PaperTypes.at(18).Name();
    QCoreApplication::removeTranslator(&translator);

    // Indexes 4 to 6, 8 to 12 and 17 are the Envelope rows, and 18 is User; A4, A5, B4, B5,
    // Quarto, Italy, B4 (ISO) and the Japanese rows keep their source names.
    EXPECT_EQ(translated, (std::set<int>{4, 5, 6, 8, 9, 10, 11, 12, 17, 18}));
    EXPECT_EQ(user, QStringLiteral("<User>"));
}

TEST(PLStrings, CaptionsInResourceOrder)
{
    EXPECT_STREQ(PLStrSource(PLString::Color), "Color");
    EXPECT_STREQ(PLStrSource(PLString::LabelType), "Label Type");
    EXPECT_STREQ(PLStrSource(PLString::LeftColon), "Left: ");
    EXPECT_STREQ(PLStrSource(PLString::CaracterDistance), "Caracter distance");
    EXPECT_STREQ(PLStrSource(PLString::PrintPreview), "Print Preview");
    EXPECT_STREQ(PLStrSource(PLString::SecondPoint), "Second Point");
    EXPECT_STREQ(PLStrSource(PLString::EnvelopeInvite), "Envelope Invite");
    std::set<std::string> distinct;
    // Every caption index must have a source text; repeated texts collapse into one entry of the
    // set.
    for (int i = 0; i < kPLStringCount; ++i) {
        const char* text = PLStrSource(static_cast<PLString>(i));
        ASSERT_NE(text, nullptr) << i;
        distinct.insert(text);
    }
    // "Position" is the only caption that appears twice.
    EXPECT_EQ(distinct.size(), std::size_t(kPLStringCount - 1));
    // With no translator installed, PLStr gives the source text.
    EXPECT_EQ(PLStr(PLString::OpenImage), QStringLiteral("Open Image"));
}

TEST(PLStrings, TheTwoPositionsTranslateApart)
{
    MarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Both captions share the source "Position", so only the disambiguation lets MarkingTranslator
    // tell the field one apart.
    const QString paper = PLStr(PLString::PaperPosition);
    const QString field = PLStr(PLString::FieldPosition);
    const QString frame = PLStr(PLString::Frame1Distance);
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(paper, QStringLiteral("<Position>"));
    EXPECT_EQ(field, QStringLiteral("<field Position>"));
    EXPECT_EQ(frame, QStringLiteral("<Frame 1 Distance>"));
}
