/*
 * Checks the semicolon-separated text forms of the counting store and of the PLU-to-label lines.
 * It covers the exact bytes written under either decimal separator and which lines reading passes
 * over. It also checks that a bad field throws UserError naming its line and leaves the store as
 * it was.
 */
#include "scaleparams/counters/CountingStore.h"
#include "scaleparams/counters/PluLabelTable.h"
#include "shared/core/UserError.h"

#include <gtest/gtest.h>

using namespace lc;

TEST(CountingFile, RoundTripsUnderEitherDecimalSeparator)
{
    CountingStore store;
    store.Record(1) = {0.12345, 1.25, 12};
    store.Record(3) = {123.456789, 999.999, 65535};
    // Every PLU from 1 to the given last is written, so the unset PLU 2 appears as zeros. The
    // fields are PLU, base weight to six decimals, count and tare to three, each ended by ';',
    // with CRLF after each line. 123.456789 is rounded to 123.456790.
    const struct {
        char separator;
        const char* expected;
    } rows[] = {
        {',', "1;0,123450;12;1,250;\r\n2;0,000000;0;0,000;\r\n3;123,456790;65535;999,999;\r\n"},
        {'.', "1;0.123450;12;1.250;\r\n2;0.000000;0;0.000;\r\n3;123.456790;65535;999.999;\r\n"},
    };
    for (const auto& row : rows) {
        const QByteArray file = WriteCountingFile(store, 3, QChar::fromLatin1(row.separator));
        EXPECT_EQ(file, QByteArray(row.expected)) << row.separator;
        CountingStore read;
        ReadCountingFile(file, read);
        EXPECT_EQ(read.Record(1), store.Record(1)) << row.separator;
        EXPECT_EQ(read.Record(2), CountingRecord{}) << row.separator;
        EXPECT_EQ(read.Record(3).Count, 65535);
        EXPECT_DOUBLE_EQ(read.Record(3).BaseWeight, 123.45679);
    }
}

TEST(CountingFile, LinesWithoutAPluAreSkippedAndABadFieldLeavesTheStoreAsItWas)
{
    CountingStore store;
    // Lines with PLU 0, 9001 or no number are passed over, and so is the empty line. A bare LF and
    // a last line without ';' still load, and either separator is read in any field. Braced
    // records list base weight, tare, count.
    ReadCountingFile("0;1;1;1;\r\n9001;1;1;1;\r\nx;1;1;1;\r\n\r\n9000;2.5;3;0,5;\n7;1;2;3", store);
    EXPECT_EQ(store.Record(9000), (CountingRecord{2.5, 0.5, 3}));
    EXPECT_EQ(store.Record(7), (CountingRecord{1, 3, 2}));

    const CountingStore before = store;
    // Some files have a valid line before the bad one, yet the store stays as it was: a file loads
    // whole or not at all. The faults are a field that is no number, count 70000, a missing field,
    // a negative count and exponent notation.
    const struct {
        const char* file;
        const char* named;
    } bad[] = {
        {"7;0.5;1;0.1;\r\n8;abc;1;0;\r\n", "Line 2"},
        {"7;0.5;1;0.1;\r\n8;0.5;70000;0;\r\n", "Line 2"},
        {"8;0.5;1;\r\n", "Line 1"},
        {"8;0.5;-1;0;\r\n", "Line 1"},
        {"8;1e3;1;0;\r\n", "Line 1"},
    };
    for (const auto& row : bad) {
        try {
            ReadCountingFile(row.file, store);
            ADD_FAILURE() << row.file;
        } catch (const UserError& e) {
            EXPECT_TRUE(e.text().startsWith(QString::fromLatin1(row.named))) << e.text().toStdString();
        }
        EXPECT_EQ(store, before) << row.file;
    }
}

TEST(PluLabelFile, LinesKeepTheirOwnPluNumbersThroughSavingAndLoading)
{
    // "12" has no '.' and so no label, so it is left out of the file.
    const QStringList lines{QStringLiteral("2.7"), QStringLiteral("5.9"), QStringLiteral("9.1"), QStringLiteral("12")};
    const QByteArray file = WritePluLabelFile(lines);
    EXPECT_EQ(file, QByteArray("2;7;\r\n5;9;\r\n9;1;\r\n"));
    EXPECT_EQ(ReadPluLabelFile(file), lines.first(3));
    // A line with only a PLU reads back as "4." with an empty label.
    EXPECT_EQ(ReadPluLabelFile("0;1;\r\n9001;1;\r\nab;1;\r\n9000;3;\n4"),
              (QStringList{QStringLiteral("9000.3"), QStringLiteral("4.")}));
}
