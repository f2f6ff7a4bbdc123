/*
 * Tests the variables window's fetch of variable and counter definitions from a simulated printer
 * reached over a pseudo-terminal. Each test sets the printer's reply, clicks BitBtn3 to send the
 * request, and then checks the bytes the printer received, the two definition lists, the listed
 * items and the logged prompts. The global CyrCodePage is shared with other tests, so the fixture
 * saves it and puts it back.
 */
#include "labeldesigner/app/variables/VariablesWindowFixture.h"
#include "peers/EventLoopWait.h"
#include "peers/SimulatedScale.h"
#include "shared/globals/ProgramGlobals.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace lc {
namespace {

using sim::waitUntil;

class VariablesFromPrinter : public lc::testing::VariablesWindowFixture {
protected:
    // Skips when no pseudo-terminal exists. Seeds V05 and C07 so that every test can see whether
    // the lists were replaced or kept.
    void SetUp() override
    {
        if (device.isEmpty()) {
            GTEST_SKIP() << sim::kNoPseudoTerminal;
        }
        defs.VariableDefs.Add("V05,1,N,\"Old\",1");
        defs.CounterDefs.Add("C07,1,N,+1,\"Old\",1");
        open(0);
        ASSERT_TRUE(window.Port().isOpen()) << window.PortError().toStdString();
    }
    void TearDown() override { CyrCodePage = savedCodePage; }

    // Captured when the fixture is built, before a test changes the global.
    TCyrCodePage savedCodePage = CyrCodePage;
};

TEST_F(VariablesFromPrinter, TheFirstDefinitionOfEachNameComesBackInTheWindowsCodePage)
{
    CyrCodePage = kCyrCp866;
    // "Цена" in cp866; a 0 byte and the LFs are dropped; the last two lines have no CR.
    printer.VariablesReply = "V00,5,N,\"\x96\xa5\xad\xa0\",1\r\n"
                             "V00,9,N,\"Second\",2\r\n" +
                             QByteArray(1, '\0') +
                             "C01,3,L0,+1,\"Count\",0\r\n"
                             "V03,1,N,\"No CR\",3\n"
                             "V04,1,N,\"Unended\",4";
    window.BitBtn3->click();
    ASSERT_TRUE(waitUntil([&] { return items() == QStringList{u"Variable 00"_s}; }));
    // The expected lists keep only the first V00 and drop the two lines that lack a CR.
    EXPECT_EQ(printer.received(), "\r\n\nVI\r\n");
    // "Цена" in cp1251.
    EXPECT_EQ(defs.VariableDefs.Lines(), QList<QByteArray>{"V00,5,N,\"\xd6\xe5\xed\xe0\",1"});
    EXPECT_EQ(defs.CounterDefs.Lines(), QList<QByteArray>{"C01,3,L0,+1,\"Count\",0"});
    EXPECT_TRUE(window.Panel1->isHidden());
    EXPECT_TRUE(prompts.log.isEmpty()) << prompts.log.join(u'\n').toStdString();
}

TEST_F(VariablesFromPrinter, AReplyThatGivesNoDefinitionsLeavesTheLists)
{
    const QString kept = u"the variables and counters were left as they were"_s;
    // The line holds 4 + 300 = 304 bytes before its CR LF, which is past the 255-byte line limit.
    const QByteArray longLine = "V00," + QByteArray(300, 'x') + "\r\n";
    QByteArray longReply;
    for (int number = 10; number < 30; ++number) {
        // Each line is 12 + 230 + 2 = 244 bytes, under the line limit. Twenty of them make 4880
        // bytes, which is past 4096.
        longReply += "V" + QByteArray::number(number) + ",1,N,\"P\"," + QByteArray(230, '1') + "\r\n";
    }
    struct Case {
        const char* what;
        bool silent;
        QByteArray reply;
        QString message;
    };
    const Case cases[] = {
        {"silence", true, "V00,1,N,\"P\",1\r\n", u"error: No connection ..."_s},
        {"an error line", false, "E03 unknown command\r\n", u"warning: The printer sent no variables or counters; "_s + kept},
        {"a line past 255 bytes", false, longLine,
         u"error: A line of the printer's reply is longer than 255 bytes; "_s + kept},
        {"a reply past 4096 bytes", false, longReply, u"error: The printer's reply is longer than 4096 bytes; "_s + kept},
    };
    const DataDefinitions before = defs;
    for (const Case& c : cases) {
        prompts.log.clear();
        printer.Silent = c.silent;
        printer.VariablesReply = c.reply;
        window.BitBtn3->click();
        // A logged message marks the reply as handled, so each case's reply must not change the
        // lists.
        ASSERT_TRUE(waitUntil([&] { return !prompts.log.isEmpty(); })) << c.what;
        EXPECT_EQ(prompts.log, QStringList{c.message}) << c.what;
        EXPECT_EQ(defs, before) << c.what;
        EXPECT_EQ(items(), QStringList{u"Variable 05"_s}) << c.what;
    }
}

} // namespace
} // namespace lc
