/*
 * Builds the table of per-window link rules once, on first use, and lets tests replace it. Most
 * rows start from scalecraftEditor and override a few fields, while sendZuk starts from the
 * LinkPolicy defaults. linkPolicy indexes the table by the LinkWindow value, so the returned array
 * must follow the enum's order.
 */
#include "shared/link/LinkPolicy.h"

namespace lc {

namespace {

// The platform caption shared by the common parameters window and the abbreviations window.
const QString kScalecraftPlatform = QStringLiteral("JOV/QAX/ZUK ver4P30");

// The Scalecraft editors share most of their differences from the send dialog: a reply with a bad
// sum is no reply, a refusal stops the transfer without closing it, no pause before "Ready ...".
LinkPolicy scalecraftEditor(LinkWindow window, QString windowClass)
{
    // Any field not set here keeps its LinkPolicy default, for example maxSends of 1 and no
    // lookup.
    LinkPolicy p;
    p.window = window;
    p.windowClass = std::move(windowClass);
    p.timings.replyTimeout = 3000;
    p.timings.readyPause = 0;
    p.coding = CodingRule::EscapeOnly;
    p.wrapper = TransferWrapper::Plain;
    p.badSum = BadSumRule::NotReceived;
    p.refusal = RefusalRule::StopAndEmpty;
    p.names.ethernetCheck = QStringLiteral("UDPCB");
    return p;
}

std::array<LinkPolicy, kLinkWindowCount> buildPolicies()
{
    // Built from the defaults: a 2000 ms reply time-out, a 500 ms pause before "Ready",
    // ByPlatformCheck coding, the ResetFirst wrapper, and a bad sum or refusal that ends the
    // transfer.
    LinkPolicy sendZuk;
    sendZuk.window = LinkWindow::SendZuk;
    sendZuk.windowClass = QStringLiteral("TSendZUKForm");
    // Activation leaves the local port as it was.
    sendZuk.ports.localAtActivation = std::nullopt;
    sendZuk.lookup = AddressLookup::BeforeTransfer;
    sendZuk.serialXonXoff = true;
    sendZuk.names.platformCaption = QStringLiteral("Платформена/ZUK ver:4P30");

    // This row changes the base 3000 ms time-out to 1000 ms. With maxSends 5 and nibbleFallback, a
    // frame goes out 5 times in escape coding and then 5 more times in nibble coding before the
    // transfer gives up.
    LinkPolicy zukJov = scalecraftEditor(LinkWindow::ArticlesZukJov, QStringLiteral("TEdForm"));
    zukJov.timings.replyTimeout = 1000;
    zukJov.ports.localAtActivation = std::nullopt;
    zukJov.coding = CodingRule::ByPlatformCheck;
    zukJov.recomputeCodingOnRead = true;
    zukJov.wrapper = TransferWrapper::ResetFirst;
    zukJov.refusedOpenStops = true;
    zukJov.minReadBytes = 6;
    zukJov.maxSends = 5;
    zukJov.nibbleFallback = true;
    zukJov.sendingStatus = SendingStatus::ConnectToAddress;
    zukJov.names.platformCaption = QStringLiteral("QAX/JOV/ZUK ver4P30");

    // This row keeps the base EscapeOnly coding but resends up to 5 times.
    LinkPolicy qax = scalecraftEditor(LinkWindow::ArticlesQax, QStringLiteral("TEdFormQAX"));
    qax.timings.replyTimeout = 1000;
    qax.ports.localAtActivation = std::nullopt;
    qax.wrapper = TransferWrapper::ResetFirst;
    qax.minReadBytes = 6;
    qax.maxSends = 5;
    qax.sendingStatus = SendingStatus::ConnectTo;
    qax.lookup = AddressLookup::BeforeTransfer;
    qax.buttonsStayEnabled = true;

    // This row keeps the base 3000 ms time-out and single send. Only its status label name and
    // idle text differ from the defaults.
    LinkPolicy service = scalecraftEditor(LinkWindow::QaxService, QStringLiteral("TFormQAXActivate"));
    service.minReadBytes = 6;
    service.sendingStatus = SendingStatus::ConnectTo;
    service.lookup = AddressLookup::OnComboChange;
    service.names.statusLabel = QStringLiteral("StatusLabel");
    service.names.idleStatus = QStringLiteral("Готов!");

    // This row keeps the base rules except that it reads at 6 bytes and looks up the port before
    // each transfer.
    LinkPolicy kz = scalecraftEditor(LinkWindow::KzParameters, QStringLiteral("TEdKZForm"));
    kz.minReadBytes = 6;
    kz.lookup = AddressLookup::BeforeTransfer;

    LinkPolicy common = scalecraftEditor(LinkWindow::CommonParams, QStringLiteral("TEdAggform"));
    common.coding = CodingRule::ByPlatformCheck;
    common.lookup = AddressLookup::OnComboChange;
    common.buttonsStayEnabled = true;
    common.clearReadRequestedAtEnd = true;
    common.names.platformCaption = kScalecraftPlatform;

    // The totals windows wait 8000 ms for a reply and pause 50 ms after open. This one always uses
    // nibble coding.
    LinkPolicy totalsZuk = scalecraftEditor(LinkWindow::TotalsZuk, QStringLiteral("TFormTotals"));
    totalsZuk.timings.replyTimeout = 8000;
    totalsZuk.timings.pauseAfterOpen = 50;
    totalsZuk.coding = CodingRule::NibbleOnly;

    LinkPolicy totalsJv = scalecraftEditor(LinkWindow::TotalsJovQax, QStringLiteral("TFormTotalsJV"));
    totalsJv.timings.replyTimeout = 8000;
    totalsJv.timings.pauseAfterOpen = 50;

    // This row polls the live weight every 2000 ms.
    LinkPolicy counters = scalecraftEditor(LinkWindow::Counters, QStringLiteral("TEdCountersForm"));
    counters.timings.liveWeightPoll = 2000;

    LinkPolicy abbreviations = scalecraftEditor(LinkWindow::Abbreviations, QStringLiteral("TEdMonthform"));
    abbreviations.coding = CodingRule::ByPlatformCheck;
    abbreviations.lookup = AddressLookup::OnComboChangeAndBeforeTransfer;
    abbreviations.buttonsStayEnabled = true;
    abbreviations.names.platformCaption = kScalecraftPlatform;

    // The order here must match LinkWindow, from SendZuk to Abbreviations, with kLinkWindowCount
    // rows.
    return {sendZuk, zukJov, qax, service, kz, common, totalsZuk, totalsJv, counters, abbreviations};
}

std::array<LinkPolicy, kLinkWindowCount>& policyTable()
{
    // The function-local static is built on the first call only. It is returned by reference so
    // that setLinkPolicies can overwrite it.
    static std::array<LinkPolicy, kLinkWindowCount> table = buildPolicies();
    return table;
}

} // namespace

const std::array<LinkPolicy, kLinkWindowCount>& linkPolicies()
{
    return policyTable();
}

void setLinkPolicies(const std::array<LinkPolicy, kLinkWindowCount>& policies)
{
    // Overwrites every row at once.
    policyTable() = policies;
}

const LinkPolicy& linkPolicy(LinkWindow window)
{
    // The enum's values run from 0 to 9 in table order, so the cast gives the row's index.
    return linkPolicies()[static_cast<std::size_t>(window)];
}

} // namespace lc
