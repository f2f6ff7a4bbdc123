/*
 * Checks ReadPrinterDefinitions, which reads a printer's reply into definition lines and replaces
 * both lists of a DataDefinitions with them. Lines end at CR, NUL and LF bytes are dropped, only
 * lines beginning with an uppercase V or C are taken, and only the first line of each number is
 * kept. An empty reply, one without a taken line, a line past 255 bytes or a reply past
 * kPrinterReplyLimit leaves both lists as they were and returns the reason.
 */
#include "labeldesigner/model/data/PrinterDefinitions.h"

#include <gtest/gtest.h>

using lc::DataDefinitions;
using lc::PrinterDefinitionsResult;

namespace {

// The V03 and C03 lines must vanish when a reply is read and stay when it is refused.
DataDefinitions labelDefs()
{
    DataDefinitions defs;
    defs.VariableDefs.Add("V03,5,N,\"Label\",1");
    defs.CounterDefs.Add("C03,5,N,+1,\"Label\",1");
    return defs;
}

} // namespace

TEST(PrinterDefinitions, ReplyLinesReplaceBothLists)
{
    // The literal is split after \0 so the following 1 does not extend the octal escape; sizeof
    // minus one keeps the embedded NUL and drops only the terminator.
    static constexpr char kWithZero[] = "V0\0" "1,5,N,\"A\",1\n\rC0\n2,1,N,+1,\"c\",1\r";
    struct Case {
        const char* what;
        QByteArray reply;
        QList<QByteArray> variables;
        QList<QByteArray> counters;
    };
    const Case cases[] = {
        {"the first of each number is kept",
         "\r\nV00,5,N,\"A\",1\r\nV00,6,N,\"B\",2\r\nC01,3,N,+1,\"C\",0\r\nC01,4,N,+1,\"D\",0\r\n",
         {"V00,5,N,\"A\",1"},
         {"C01,3,N,+1,\"C\",0"}},
        {"0 and LF are dropped, CR ends a line", QByteArray(kWithZero, sizeof kWithZero - 1),
         {"V01,5,N,\"A\",1"},
         {"C02,1,N,+1,\"c\",1"}},
        {"a last line without CR is not taken", "V00,5,N,\"A\",1\r\nV01,5,N,\"B\",1", {"V00,5,N,\"A\",1"}, {}},
        {"a line beginning with V or C is taken, any other passed over", "VI\r\nOK\r\nv02,5,N,\"x\",1\r\nC05,1,N,+1,\"c\",1\r", {"VI"},
         {"C05,1,N,+1,\"c\",1"}},
    };
    for (const Case& c : cases) {
        DataDefinitions defs = labelDefs();
        EXPECT_EQ(lc::ReadPrinterDefinitions(c.reply, lc::kCyrNone, defs), PrinterDefinitionsResult::Read) << c.what;
        EXPECT_EQ(defs.VariableDefs.Lines(), c.variables) << c.what;
        EXPECT_EQ(defs.CounterDefs.Lines(), c.counters) << c.what;
    }
}

TEST(PrinterDefinitions, Cp866TextComesBackInCp1251)
{
    // "Цена" in cp866, then in cp1251.
    DataDefinitions defs;
    ASSERT_EQ(lc::ReadPrinterDefinitions("V00,5,N,\"\x96\xA5\xAD\xA0\",1\r", lc::kCyrCp866, defs),
              PrinterDefinitionsResult::Read);
    EXPECT_EQ(defs.VariableDefs.Lines(), QList<QByteArray>{"V00,5,N,\"\xD6\xE5\xED\xE0\",1"});
}

TEST(PrinterDefinitions, AReplyThatCannotBeTakenLeavesTheLists)
{
    // The fixed part is 12 bytes, so these lines are 256 and 255 bytes long.
    const QByteArray longLine = "V00,5,N,\"p\"," + QByteArray(256 - 12, 'x');
    const QByteArray longestLine = "V00,5,N,\"p\"," + QByteArray(255 - 12, 'x');
    QByteArray longReply;
    // Whole lines are added until the reply passes the limit, yet its first kPrinterReplyLimit
    // bytes are still read.
    while (longReply.size() <= lc::kPrinterReplyLimit) {
        longReply += "C01,5,N,+1,\"p\",1\r\n";
    }
    struct Case {
        const char* what;
        QByteArray reply;
        PrinterDefinitionsResult result;
    };
    const Case cases[] = {
        {"nothing", "", PrinterDefinitionsResult::NoDefinitions},
        {"an error line", "ERROR\r\n", PrinterDefinitionsResult::NoDefinitions},
        {"a definition without CR", "V00,5,N,\"A\",1", PrinterDefinitionsResult::NoDefinitions},
        {"a line past 255 bytes", longLine + "\r\n", PrinterDefinitionsResult::LineTooLong},
        {"a reply past 4096 bytes", longReply, PrinterDefinitionsResult::ReplyTooLong},
    };
    for (const Case& c : cases) {
        DataDefinitions defs = labelDefs();
        EXPECT_EQ(lc::ReadPrinterDefinitions(c.reply, lc::kCyrNone, defs), c.result) << c.what;
        EXPECT_EQ(defs, labelDefs()) << c.what;
    }

    DataDefinitions defs;
    EXPECT_EQ(lc::ReadPrinterDefinitions(longestLine + "\r", lc::kCyrNone, defs), PrinterDefinitionsResult::Read);
    EXPECT_EQ(defs.VariableDefs.Lines(), QList<QByteArray>{longestLine});
    EXPECT_EQ(lc::ReadPrinterDefinitions(longReply.first(lc::kPrinterReplyLimit), lc::kCyrNone, defs),
              PrinterDefinitionsResult::Read);
}
