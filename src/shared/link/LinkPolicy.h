#pragma once

#include <QHostAddress>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace lc {

// Every window that talks to a scale owns one ScaleLink; what differs between the windows is one
// row of this table. Windows that come later only pick their row and add their own reply handling.
enum class LinkWindow {
    SendZuk,        // TSendZUKForm: label forms, logos, report and receipt forms
    ArticlesZukJov, // TEdForm
    ArticlesQax,    // TEdFormQAX
    QaxService,     // TFormQAXActivate
    KzParameters,   // TEdKZForm
    CommonParams,   // TEdAggform
    TotalsZuk,      // TFormTotals
    TotalsJovQax,   // TFormTotalsJV
    Counters,       // TEdCountersForm
    Abbreviations,  // TEdMonthform
};
inline constexpr int kLinkWindowCount = 10;

// Which coding a transfer uses.
enum class CodingRule {
    ByPlatformCheck, // PlatformCheck checked = escape, unchecked = nibble
    EscapeOnly,
    NibbleOnly,
};

// What goes around a window's messages.
enum class TransferWrapper {
    ResetFirst, // [1,'<'][1,'6'] before, [1,'<'] after
    Plain,      // [1,'6'] before, [1,'<'] after
};

// What a refusal by the scale does.
enum class RefusalRule {
    CloseWithCode, // "Error ..." with the status, then the transfer is closed with [1,'<']
    StopAndEmpty,  // "Error ..." alone; the queue is emptied and nothing more is sent
};

// What a reply whose FrameSum does not match does.
enum class BadSumRule {
    EndTransfer, // "CKS Error ..." ends the transfer
    // The reply counts as not received: the frame's time-out rule runs, and the frame is sent
    // again (see LinkPolicy::ownSumSends), or the transfer ends "No connection ...". The same
    // bytes with the same wrong sum in answer to ownSumSends sends of the frame are taken as the
    // scale's own way of summing.
    NotReceived,
};

// What the status line says while a frame is out.
enum class SendingStatus {
    Unchanged,
    ConnectTo,        // "Connect to "
    ConnectToAddress, // "Connect to " + the address byte in decimal + " ..."
};

// When the local UDP port is looked up in vezni.INI by the name in NDCombo.
enum class AddressLookup {
    Never,
    BeforeTransfer,
    OnComboChange,
    OnComboChangeAndBeforeTransfer,
};

// All in milliseconds; tests run the same rows with short values.
struct LinkTimings {
    int replyTimeout = 2000;       // Comport1Timer
    int pauseAfterOpen = 1000;     // Timer1 after the TransferOpen reply, and before a repeated frame
    int readyPause = 500;          // before "Ready ..." at the end of a transfer
    int discoveryWindow = 1000;    // Timer1 while discovering: quiet time that ends a step
    int secondDiscoveryStep = 1500; // Timer2
    // However many answers arrive, discovery ends after this long.
    int discoveryLimit = 10000;
    // TimerTeglo of the counters window, which asks for the live weight; 0 where there is none.
    int liveWeightPoll = 0;

    // After a frame that had to be sent again is answered by a reply that echoes nothing but its
    // letter, the line is left this long before the next frame, and any further answer to the
    // frame is dropped: a late answer to an earlier send must not stand for the next frame's when
    // that frame is lost. One reply time-out.
    int quietAfterResend() const { return replyTimeout; }
};

struct LinkPorts {
    std::uint16_t remote = 1001;
    // Set at every activation; none = left as it was.
    std::optional<std::uint16_t> localAtActivation = 1001;
    std::uint16_t localDefault = 1001; // before the window first sets it, and the lookup's default
    std::uint16_t localAfterClose = 1002;
    std::uint16_t localAfterDiscovery = 1001;
    std::uint16_t discoveryProbe = 65535;
    std::uint16_t discoveryFind = 1460;
    std::uint16_t discoveryFindLocal = 5001;
    // The address the link's socket binds to; tests use 127.0.0.1.
    QHostAddress bindAddress = QHostAddress(QHostAddress::AnyIPv4);
};

// The names under which the link controls stand in a window, so that language files find them.
struct LinkControlNames {
    QString ethernetCheck = QStringLiteral("EthernetCheckBox");
    QString statusLabel = QStringLiteral("Statuslabel");
    QString platformCaption; // empty when the window has no PlatformCheck
    QString idleStatus = QStringLiteral("Готов ...");
};

struct LinkPolicy {
    LinkWindow window = LinkWindow::SendZuk;
    QString windowClass;
    LinkTimings timings;
    LinkPorts ports;

    CodingRule coding = CodingRule::ByPlatformCheck;
    bool platformCheckedInitially = true;
    // The article editor recomputes the coding from PlatformCheck at every reply it reads.
    bool recomputeCodingOnRead = false;
    TransferWrapper wrapper = TransferWrapper::ResetFirst;

    BadSumRule badSum = BadSumRule::EndTransfer;
    RefusalRule refusal = RefusalRule::CloseWithCode;
    // A refused TransferOpen ends the transfer; elsewhere the frames after it go out regardless.
    bool refusedOpenStops = false;
    // A reply with Status not 0 still counts as a read when at least this many bytes were decoded
    // in escape coding (nibble coding: more than 10 bytes received).
    int minReadBytes = 7;

    // Sends of one frame before the transfer gives up (1 = no resend).
    int maxSends = 1;
    // Where a bad sum counts as no reply: a reply whose sum does not match is taken as the scale's
    // own way of summing only when the replies to this many sends of the frame carry the same
    // bytes, wrong sum and all. Two would not do: a garbled reply that the line delivers twice,
    // the copy late while the resend's own reply is lost, answers two sends alike. A send that got
    // a reply with a bad sum is followed by another up to this many sends in all, also where a
    // frame is otherwise sent once, so that noise on the line costs one resend.
    int ownSumSends = 3;
    // After maxSends in escape coding, the frame is sent maxSends times more in nibble coding.
    bool nibbleFallback = false;

    SendingStatus sendingStatus = SendingStatus::Unchanged;
    AddressLookup lookup = AddressLookup::Never;
    bool buttonsStayEnabled = false;
    bool clearReadRequestedAtEnd = false;

    bool serialXonXoff = false;
    bool flushBeforeEscapeFrame = true;

    LinkControlNames names;
};

// The row a window takes when it is made without one, as the programs make their windows.
const LinkPolicy& linkPolicy(LinkWindow window);
const std::array<LinkPolicy, kLinkWindowCount>& linkPolicies();
// Replaces the table for the windows made after it: tests run the programs' own windows on short
// timers and the loopback network. Not for use while a window of the link is open.
void setLinkPolicies(const std::array<LinkPolicy, kLinkWindowCount>& policies);

} // namespace lc
