/*
 * Checks the table of link policies against one expected row per link window, field by field. Each
 * row holds the window's class name, reply time-out, pause after opening, coding rule, transfer
 * wrapper, bad-sum and refusal rules, send count and control names. Values that every window
 * shares, such as the ports and the second discovery step, are checked by rule in the loop instead
 * of per row. The same goes for values that hold for one window alone: the ready pause, XON/XOFF
 * and the nibble fallback. The size check first makes sure no policy goes unchecked.
 */
#include "shared/link/LinkPolicy.h"

#include <gtest/gtest.h>

using namespace lc;

// The rows as the windows' own link tables give them; the engine tests run each row with short
// timers, so the real timings and names are held here.
TEST(LinkPolicyTest, EveryWindowHasItsRow)
{
    // Holds only the fields that differ between windows; the loop checks the rest against fixed
    // values.
    struct Row {
        LinkWindow window;
        const char* windowClass;
        int replyTimeout;
        int pauseAfterOpen;
        CodingRule coding;
        TransferWrapper wrapper;
        BadSumRule badSum;
        RefusalRule refusal;
        int maxSends;
        const char* ethernetCheck;
        const char* statusLabel;
    };
    // A bad sum ends the transfer with "CKS Error ..." in the send dialog; elsewhere it is no reply.
    constexpr BadSumRule cks = BadSumRule::EndTransfer;
    // In these rows only SendZuk ends on a bad sum; every other window treats a bad sum as no
    // reply.
    constexpr BadSumRule lost = BadSumRule::NotReceived;
    const Row rows[] = {
        {LinkWindow::SendZuk, "TSendZUKForm", 2000, 1000, CodingRule::ByPlatformCheck, TransferWrapper::ResetFirst, cks,
         RefusalRule::CloseWithCode, 1, "EthernetCheckBox", "Statuslabel"},
        {LinkWindow::ArticlesZukJov, "TEdForm", 1000, 1000, CodingRule::ByPlatformCheck, TransferWrapper::ResetFirst,
         lost, RefusalRule::StopAndEmpty, 5, "UDPCB", "Statuslabel"},
        {LinkWindow::ArticlesQax, "TEdFormQAX", 1000, 1000, CodingRule::EscapeOnly, TransferWrapper::ResetFirst, lost,
         RefusalRule::StopAndEmpty, 5, "UDPCB", "Statuslabel"},
        {LinkWindow::QaxService, "TFormQAXActivate", 3000, 1000, CodingRule::EscapeOnly, TransferWrapper::Plain, lost,
         RefusalRule::StopAndEmpty, 1, "UDPCB", "StatusLabel"},
        {LinkWindow::KzParameters, "TEdKZForm", 3000, 1000, CodingRule::EscapeOnly, TransferWrapper::Plain, lost,
         RefusalRule::StopAndEmpty, 1, "UDPCB", "Statuslabel"},
        {LinkWindow::CommonParams, "TEdAggform", 3000, 1000, CodingRule::ByPlatformCheck, TransferWrapper::Plain, lost,
         RefusalRule::StopAndEmpty, 1, "UDPCB", "Statuslabel"},
        {LinkWindow::TotalsZuk, "TFormTotals", 8000, 50, CodingRule::NibbleOnly, TransferWrapper::Plain, lost,
         RefusalRule::StopAndEmpty, 1, "UDPCB", "Statuslabel"},
        {LinkWindow::TotalsJovQax, "TFormTotalsJV", 8000, 50, CodingRule::EscapeOnly, TransferWrapper::Plain, lost,
         RefusalRule::StopAndEmpty, 1, "UDPCB", "Statuslabel"},
        {LinkWindow::Counters, "TEdCountersForm", 3000, 1000, CodingRule::EscapeOnly, TransferWrapper::Plain, lost,
         RefusalRule::StopAndEmpty, 1, "UDPCB", "Statuslabel"},
        {LinkWindow::Abbreviations, "TEdMonthform", 3000, 1000, CodingRule::ByPlatformCheck, TransferWrapper::Plain,
         lost, RefusalRule::StopAndEmpty, 1, "UDPCB", "Statuslabel"},
    };
    // The loop visits only the rows listed here, so this count is what catches a policy that has
    // no expected row.
    ASSERT_EQ(std::size(rows), linkPolicies().size());
    for (const Row& row : rows) {
        const LinkPolicy& p = linkPolicy(row.window);
        // Tags each failure with the window's class name, so a failing row can be told from the
        // others.
        SCOPED_TRACE(row.windowClass);
        EXPECT_EQ(p.window, row.window);
        EXPECT_EQ(p.windowClass, QString::fromLatin1(row.windowClass));
        EXPECT_EQ(p.timings.replyTimeout, row.replyTimeout);
        EXPECT_EQ(p.timings.pauseAfterOpen, row.pauseAfterOpen);
        EXPECT_EQ(p.timings.secondDiscoveryStep, 1500);
        // Only the send dialog waits before showing "Ready ..."; every other window shows it at
        // once.
        EXPECT_EQ(p.timings.readyPause, row.window == LinkWindow::SendZuk ? 500 : 0);
        EXPECT_EQ(p.coding, row.coding);
        EXPECT_EQ(p.wrapper, row.wrapper);
        EXPECT_EQ(p.badSum, row.badSum);
        EXPECT_EQ(p.refusal, row.refusal);
        EXPECT_EQ(p.maxSends, row.maxSends);
        // Only the ZUK/JOV article editor switches to nibble frames after its escape-coded sends
        // get no answer.
        EXPECT_EQ(p.nibbleFallback, row.window == LinkWindow::ArticlesZukJov);
        EXPECT_EQ(p.serialXonXoff, row.window == LinkWindow::SendZuk);
        EXPECT_EQ(p.names.ethernetCheck, QString::fromLatin1(row.ethernetCheck));
        EXPECT_EQ(p.names.statusLabel, QString::fromLatin1(row.statusLabel));
        // A window has a platform caption exactly when it picks its coding by a platform check;
        // EscapeOnly and NibbleOnly rows have none.
        EXPECT_EQ(p.names.platformCaption.isEmpty(), p.coding != CodingRule::ByPlatformCheck);
        // The ports are the same for every window.
        EXPECT_EQ(p.ports.remote, 1001);
        EXPECT_EQ(p.ports.localAfterClose, 1002);
        EXPECT_EQ(p.ports.discoveryProbe, 65535);
        EXPECT_EQ(p.ports.discoveryFind, 1460);
        EXPECT_EQ(p.ports.discoveryFindLocal, 5001);
    }
}
