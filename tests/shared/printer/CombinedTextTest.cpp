/*
 * Checks that CombineCommandFiles joins a form file and an execute file around a '; --- end form
 * ---' line, and that SplitCombinedText gives both back, taking the first line that holds '--- end
 * form' as the mark.
 */
#include "shared/printer/CombinedText.h"

#include <gtest/gtest.h>

TEST(CombinedText, SplitsBackIntoTheSameFiles)
{
    // A 300-byte line checks that long lines pass through unchanged.
    const QByteArray longLine(300, 'x');
    const struct {
        const char* name;
        QByteArray form;
        QByteArray execute;
    } cases[] = {
        {"text files", "\r\nFK\"F\"\r\n" + longLine + "\r\nFE\r\n", "\r\nFR\"F\"\r\n?\r\n" + longLine + "\r\nP1,1\r\n\r\n"},
        {"empty files", "", ""},
        {"empty form", "", "CLS\r\nPRINT 1\r\n"},
        {"a form line mentioning the mark later on", "A1,\"x\"\r\n", "; --- end form --- again\r\n"},
    };
    for (const auto& c : cases) {
        // Each pair must survive combining and then splitting byte for byte, including two empty
        // files and a mark text inside the execute part.
        const QByteArray combined = lc::CombineCommandFiles(c.form, c.execute);
        const auto split = lc::SplitCombinedText(combined);
        ASSERT_TRUE(split.has_value()) << c.name;
        EXPECT_EQ(split->Form, c.form) << c.name;
        EXPECT_EQ(split->Execute, c.execute) << c.name;
    }
}

TEST(CombinedText, LayoutAndLinesWithoutAnEnd)
{
    // Form, the mark with CR LF, then execute; a form that already ends in CR LF gets no extra
    // line end.
    EXPECT_EQ(lc::CombineCommandFiles("F\r\n", "E\r\n"), QByteArray("F\r\n; --- end form ---\r\nE\r\n"));
    // The binary ESC/POS pair has no line ends: the bytes are copied, and a line end is added so
    // that the mark stays a line of its own.
    EXPECT_EQ(lc::CombineCommandFiles(QByteArray("\x1B@", 2), QByteArray("\x1B\x0C\x1D\x0C\x18", 5)),
              QByteArray("\x1B@\r\n; --- end form ---\r\n\x1B\x0C\x1D\x0C\x18\r\n"));
}

TEST(CombinedText, SplitTakesTheFirstLineHoldingTheMark)
{
    // The mark is found as '--- end form' anywhere in a line; that whole line is dropped, and the
    // later exact mark stays in Execute.
    const auto split = lc::SplitCombinedText("a\r\nxx--- end form yy\r\nb\r\n; --- end form ---\r\nc\r\n");
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(split->Form, QByteArray("a\r\n"));
    EXPECT_EQ(split->Execute, QByteArray("b\r\n; --- end form ---\r\nc\r\n"));

    EXPECT_FALSE(lc::SplitCombinedText("no mark\r\n").has_value());
    // A mark on the last line with no line end, after an LF-only line, still splits and leaves
    // Execute empty.
    const auto atEnd = lc::SplitCombinedText("a\n--- end form");
    ASSERT_TRUE(atEnd.has_value());
    EXPECT_EQ(atEnd->Form, QByteArray("a\n"));
    EXPECT_EQ(atEnd->Execute, QByteArray());
}
