// Replies the link has accepted, whatever bytes they carry, go through every handler that reads a
// reply's data into Scalecraft's tables and windows. A handler takes a reply or refuses it with a
// UserError; a refused reply leaves everything as it was, its whole state compared, and a taken one
// changes no more than the record, entry or text it names.
//
// Input: the handler (byte 0), its options (byte 1: bit 0 nibble coding, bits 1-2 the code page,
// the rest the handler's own), then the replies, each a length byte and that many decoded bytes
// (address, Cmd, Status, ..., sum), in the order they arrive.
#include "scaleparams/counters/CounterMessages.h"
#include "scaleparams/counters/CounterReplies.h"
#include "scaleparams/counters/PluLabelTable.h"
#include "scaleparams/link/AbbreviationExchange.h"
#include "scaleparams/link/AggTextMessages.h"
#include "scaleparams/link/KzExchange.h"
#include "scaleparams/link/QaxMessages.h"
#include "scaleparams/link/QaxReplies.h"
#include "scaleparams/link/QaxServiceExchange.h"
#include "scaleparams/link/ScaleInfo.h"
#include "scaleparams/link/ZukJovMessages.h"
#include "scaleparams/link/ZukJovReplies.h"
#include "scaleparams/totals/JvTotals.h"
#include "scaleparams/totals/TotalsMessages.h"
#include "scaleparams/totals/ZukTotals.h"
#include "shared/core/UserError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

using lc::ScaleReply;
using ReplyList = std::vector<ScaleReply>;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

struct Input {
    std::uint8_t Options = 0; // bits 3-7: the handler's own
    lc::TCyrCodePage CodePage = lc::kCyrNone;
    ReplyList Replies;
};

Input inputOf(QByteArrayView bytes)
{
    Input input;
    const std::uint8_t options = std::uint8_t(bytes[0]);
    input.Options = options >> 3;
    input.CodePage = lc::TCyrCodePage(std::min((options >> 1) & 3, 2));
    const lc::FrameCoding coding = options & 1 ? lc::FrameCoding::Nibble : lc::FrameCoding::Escape;
    bytes = bytes.sliced(1);
    while (!bytes.isEmpty()) {
        const qsizetype size = std::min<qsizetype>(std::uint8_t(bytes[0]), bytes.size() - 1);
        const QByteArray reply = bytes.sliced(1, size).toByteArray();
        bytes = bytes.sliced(1 + size);
        // What the decoders hand on holds address, Cmd, Status and the sum at least.
        if (reply.size() >= 4) {
            input.Replies.emplace_back(coding, reply, reply);
        }
    }
    return input;
}

int replyWord(const ScaleReply& reply, qsizetype at)
{
    return reply.byte(at) | (reply.byte(at + 1) << 8);
}

// ---- article editors ----

// Records that are not all zeros, so that a field written with zeros shows.
constexpr int kHeldPlus = 64;

template <typename Table>
Table markedTable()
{
    Table table(kHeldPlus);
    for (int plu = 1; plu <= kHeldPlus; ++plu) {
        auto& bytes = table.Plu(plu).Bytes;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = char(plu * 7 + int(i));
        }
    }
    return table;
}

// A window of record bytes [From, To).
struct ByteWindow {
    qsizetype From = 0;
    qsizetype To = 0;
};

ByteWindow fieldWindow(const lc::PluFieldPlace& place)
{
    return {place.Offset, place.Offset + 1 + place.Size};
}

// The table equals `before` but for bytes of PLU `plu` inside `window`.
template <typename Table>
void requireChangedWithin(const Table& table, const Table& before, int plu, ByteWindow window)
{
    require(table.MaxPluCount == before.MaxPluCount && table.HeldPluCount() == before.HeldPluCount());
    require(plu >= 1 && plu <= table.ListedPluCount());
    for (int other = 1; other <= table.HeldPluCount(); ++other) {
        const auto& now = table.Plu(other).Bytes;
        const auto& was = before.Plu(other).Bytes;
        if (other != plu) {
            require(now == was);
            continue;
        }
        for (std::size_t i = 0; i < now.size(); ++i) {
            require((qsizetype(i) >= window.From && qsizetype(i) < window.To) || now[i] == was[i]);
        }
    }
}

// Runs `store` on each reply; a refusal or a reply it does not take leaves the table as it was,
// a reply it takes changes only what `changed` says it may.
template <typename Table, typename Store, typename Changed>
void storeEach(Table& table, const ReplyList& replies, Store store, Changed changed)
{
    for (const ScaleReply& reply : replies) {
        const Table before = table;
        bool taken = false;
        try {
            taken = store(reply);
        } catch (const lc::UserError&) {
            require(table == before);
            continue;
        }
        if (!taken) {
            require(table == before);
            continue;
        }
        const auto [plu, window] = changed(reply);
        requireChangedWithin(table, before, plu, window);
    }
}

void zukJovArticles(const Input& input)
{
    static const lc::PluTable marked = markedTable<lc::PluTable>();
    lc::PluTable table = marked;
    const lc::PluLayout layout = input.Options & 1 ? lc::PluLayout::A : lc::PluLayout::B;
    table.MaxPluCount = std::uint16_t(4 * (input.Options >> 1)); // up to 60 of the 64 held
    const lc::ArticleLayout& record = lc::ArticleLayoutOf(layout);
    storeEach(
        table, input.Replies,
        [&](const ScaleReply& reply) { return lc::StorePluReply(table, layout, reply, input.CodePage); },
        [&](const ScaleReply& reply) -> std::pair<int, ByteWindow> {
            switch (reply.cmd()) {
            case lc::cmdPluPrice:
                return {replyWord(reply, 3), {record.Price, record.Price + 6}};
            case lc::cmdPluPriceOnly:
                return {replyWord(reply, 3), {record.Price, record.Price + 3}};
            case lc::cmdPluOldField:
                return {reply.byte(2), fieldWindow(lc::PluFieldOf(lc::PluLayout::A, reply.byte(3)))};
            default: {
                const int field = reply.byte(5);
                if (layout == lc::PluLayout::B && field >= lc::kFieldGroup) {
                    const qsizetype at = record.GroupNo + field - lc::kFieldGroup;
                    return {replyWord(reply, 3), {at, at + 1}};
                }
                return {replyWord(reply, 3), fieldWindow(lc::PluFieldOf(layout, field))};
            }
            }
        });
}

void qaxArticles(const Input& input)
{
    static const lc::QaxPluTable marked = markedTable<lc::QaxPluTable>();
    lc::QaxPluTable table = marked;
    table.MaxPluCount = std::uint16_t(2 * input.Options); // up to 62 of the 64 held
    storeEach(
        table, input.Replies, [&](const ScaleReply& reply) { return lc::StoreQaxReply(table, reply, input.CodePage); },
        [&](const ScaleReply& reply) -> std::pair<int, ByteWindow> {
            const qsizetype price = lc::kQaxLayout.Price;
            switch (reply.cmd()) {
            case lc::cmdPluPrice:
                return {replyWord(reply, 3), {price, price + 6}};
            case lc::cmdPluPriceOnly:
                return {replyWord(reply, 3), {price, price + 3}};
            default:
                return {replyWord(reply, 3), fieldWindow(lc::QaxFieldOf(reply.byte(5)))};
            }
        });
}

// ---- what the article editors read besides the table ----

void scaleInfoAndEditorReplies(const Input& input)
{
    for (const ScaleReply& reply : input.Replies) {
        try {
            const lc::ScaleInfo info = lc::ReadScaleInfo(reply);
            require(info.Version.size() == 4 && info.Mode <= lc::kOldFirmwareMode);
            require(!info.OldFirmware ||
                    (reply.coding() == lc::FrameCoding::Nibble && info.Mode == lc::kOldFirmwareMode));
            require(!info.Qax || reply.coding() == lc::FrameCoding::Escape);
            require(lc::ClampedMaxPlu(info.MaxPlu) <= lc::kMaxScalePlu);
            (void)lc::ScaleVersionNumber(info.Version);
        } catch (const lc::UserError&) {
        }
        try {
            const QByteArray data = lc::ReadTableData(reply);
            require(data.size() == reply.byte(5) && 6 + data.size() <= reply.lastIndex());
        } catch (const lc::UserError&) {
        }
        try {
            const lc::ReportModeState state = lc::ReadReportMode(reply);
            require(state.Question.isEmpty() == (state.State != 'D' && state.State != 'E'));
        } catch (const lc::UserError&) {
        }
    }
}

// ---- totals ----

// The records of `model` that differ from those of `before`, -1 when the counts differ.
int changedRecords(const lc::TotalsModel& model, const lc::TotalsModel& before, int& lastChanged)
{
    if (model.RecordCount() != before.RecordCount()) {
        return -1;
    }
    int changed = 0;
    for (int r = 0; r < model.RecordCount(); ++r) {
        if (model.Record(r) != before.Record(r)) {
            ++changed;
            lastChanged = r;
        }
    }
    return changed;
}

bool sameIdentity(const lc::TotalsModel& a, const lc::TotalsModel& b)
{
    return a.Identity() == b.Identity() && a.PluCount() == b.PluCount() && a.MaxPluCaption() == b.MaxPluCaption() &&
           a.Checking() == b.Checking() && a.HeldMaxPlu() == b.HeldMaxPlu();
}

// `recordAt`: where a 'K' reply names its record. `before` is assigned, not made, so that a store
// of 9,000 PLUs is no new allocation for every reply.
template <typename Model>
void totals(Model& model, Model& before, const Input& input, qsizetype recordAt)
{
    for (const ScaleReply& reply : input.Replies) {
        before = model;
        int lastChanged = -1;
        try {
            model.StoreReply(reply);
        } catch (const lc::UserError&) {
            require(model == before);
            continue;
        }
        // A '9' reply names no record: the next one fills the record after it, and no other reply
        // moves that on.
        if constexpr (std::is_same_v<Model, lc::ZukTotals>) {
            require(model.OldRepliesTaken() == before.OldRepliesTaken() + (reply.cmd() == lc::cmdOldTotals ? 1 : 0));
        }
        if (reply.cmd() == lc::cmdScaleInfo) {
            require(model.PluCount() <= lc::kTotalsMaxPlu && model.RecordCount() > model.PluCount() + 1);
            continue;
        }
        require(sameIdentity(model, before));
        const int changed = changedRecords(model, before, lastChanged);
        require(changed == 0 || changed == 1);
        require(changed == 0 || reply.cmd() != lc::cmdTotals || lastChanged == replyWord(reply, recordAt));
    }
}

// As after "Check PLU": 90 PLUs until an 'H' reply says more.
template <typename Model>
Model checkedModel(Model model)
{
    (void)model.StartCheck();
    return model;
}

void zukTotals(const Input& input)
{
    static const lc::ZukTotals checked = checkedModel(lc::ZukTotals());
    static lc::ZukTotals model;
    static lc::ZukTotals before;
    model = checked;
    totals(model, before, input, 3);
}

void jvTotals(const Input& input)
{
    static const lc::JvTotals checked[] = {checkedModel(lc::JvTotals(u'.')), checkedModel(lc::JvTotals(u','))};
    static lc::JvTotals model(u'.');
    static lc::JvTotals before(u'.');
    model = checked[input.Options & 1];
    totals(model, before, input, 4);
}

// ---- counters window ----

void counters(const Input& input)
{
    static const lc::CountingStore marked = [] {
        lc::CountingStore store;
        for (int plu = 1; plu <= 40; ++plu) {
            store.Record(plu) = {plu / 8.0, plu / 4.0, std::uint16_t(plu)};
        }
        return store;
    }();
    // Assigned, not made: the 9,000 records are no new allocation for every input and reply.
    static lc::CountingStore store;
    static lc::CountingStore storeBefore;
    store = marked;
    QStringList lines = lc::DefaultPluLabelLines(8 * input.Options);
    for (const ScaleReply& reply : input.Replies) {
        storeBefore = store;
        const QStringList linesBefore = lines;
        int plu = 0;
        qsizetype row = -1;
        try {
            switch (reply.cmd()) {
            case lc::cmdPluPrice:
                plu = lc::ReadCountingPriceReply(reply, store);
                break;
            case lc::cmdPluUnitWeight:
                plu = lc::ReadCountingUnitWeightReply(reply, store);
                break;
            case lc::cmdScaleData:
                if (lc::IsScaleDataReply(reply, lc::kScaleDataWeight)) {
                    const lc::WeightReading weight = lc::ReadWeightReply(reply);
                    require(weight.Net.endsWith(u" kg") && weight.Tare.endsWith(u" kg"));
                } else if (lc::IsScaleDataReply(reply, lc::kScaleDataClock)) {
                    const lc::ClockReading clock = lc::ReadClockReply(reply);
                    require(clock.Day.isValid() && clock.Time.size() == 5 && clock.Date.size() == 8);
                }
                break;
            case lc::cmdPluLabel:
                if (reply.status() == 1) {
                    row = lc::ReadPluLabelReply(reply, lines);
                    plu = replyWord(reply, 3);
                }
                break;
            case lc::cmdScaleInfo:
                (void)lc::ReadScaleInfo(reply);
                break;
            default:
                break;
            }
        } catch (const lc::UserError&) {
            require(store == storeBefore && lines == linesBefore);
            continue;
        }
        // Nothing but the PLU the reply names.
        if (plu != 0) {
            storeBefore.Record(plu) = store.Record(plu);
        }
        require(store == storeBefore);
        require(lines.size() == linesBefore.size());
        for (qsizetype k = 0; k < lines.size(); ++k) {
            require(k == row ? lc::LinePlu(lines[k]) == plu : lines[k] == linesBefore[k]);
        }
    }
}

// ---- KZ parameters ----

lc::KzParameterSet markedKzParameters()
{
    lc::KzParameterSet parameters;
    for (int k = 0; k < lc::kKzSlotCount; ++k) {
        parameters.Labels[std::size_t(k)] = {k % 3 == 0, QStringLiteral("slot %1").arg(k + 1)};
    }
    for (std::size_t t = 0; t < parameters.Tables.size(); ++t) {
        for (std::size_t e = 0; e < parameters.Tables[t].size(); ++e) {
            parameters.Tables[t][e] = {QByteArray::number(qulonglong(t * 100 + e)), "kept"};
        }
    }
    parameters.Counters = {1, 2, 3, 4, 5, 6};
    return parameters;
}

bool sameLabel(const lc::KzSlot& a, const lc::KzSlot& b)
{
    return a.Checked == b.Checked && a.Text == b.Text;
}

void kzParameters(const Input& input)
{
    static const lc::KzParameterSet marked = markedKzParameters();
    lc::KzParameterSet parameters = marked;
    for (const ScaleReply& reply : input.Replies) {
        const lc::KzParameterSet before = parameters;
        lc::KzReplyKind kind = lc::KzReplyKind::Other;
        try {
            kind = lc::ApplyKzReply(reply, parameters, input.CodePage);
        } catch (const lc::UserError&) {
            require(parameters == before);
            continue;
        }
        // Labels: a slot list only checks slots, a slot text changes the one slot it names.
        for (int k = 0; k < lc::kKzSlotCount; ++k) {
            const lc::KzSlot& now = parameters.Labels[std::size_t(k)];
            const lc::KzSlot& was = before.Labels[std::size_t(k)];
            if (kind == lc::KzReplyKind::SlotList) {
                require(now.Text == was.Text && (now.Checked || !was.Checked));
            } else if (kind == lc::KzReplyKind::SlotText && k == reply.byte(2) - 'F' - 1) {
                require(now.Checked == was.Checked && now.Text.size() <= 63);
            } else {
                require(sameLabel(now, was));
            }
        }
        // Tables: an allowed value changes the one entry it names, within what the scale keeps.
        for (std::size_t t = 0; t < parameters.Tables.size(); ++t) {
            for (std::size_t e = 0; e < parameters.Tables[t].size(); ++e) {
                const lc::AllowedValue& now = parameters.Tables[t][e];
                if (kind == lc::KzReplyKind::AllowedValue && int(t) == reply.byte(3) && int(e) == reply.byte(4)) {
                    require(now.Code.size() <= lc::kAllowedCodeChars && now.Text.size() <= lc::kAllowedTextChars);
                } else {
                    require(now == before.Tables[t][e]);
                }
            }
        }
        require(kind == lc::KzReplyKind::Counters || parameters.Counters == before.Counters);
    }
}

// ---- abbreviations ----

void abbreviations(const Input& input)
{
    lc::AbbrevTextArray texts;
    for (int k = 0; k < lc::kAbbrevCount; ++k) {
        texts[std::size_t(k)] = QByteArray("kept ") + QByteArray::number(k);
    }
    lc::AbbrevRead read;
    read.Start();
    for (const ScaleReply& reply : input.Replies) {
        const lc::AbbrevTextArray before = texts;
        const lc::AbbrevRead readBefore = read;
        std::optional<int> index;
        try {
            index = read.ProcessReply(reply, texts, input.CodePage);
        } catch (const lc::UserError&) {
            require(texts == before && read == readBefore);
            continue;
        }
        for (int k = 0; k < lc::kAbbrevCount; ++k) {
            const QByteArray& now = texts[std::size_t(k)];
            require(k == index ? now.size() <= 255 : now == before[std::size_t(k)]);
        }
    }
}

// ---- QAX service window ----

void qaxService(const Input& input)
{
    lc::QaxServiceData data;
    data.Start(lc::FileTransfer(input.Options % 3));
    for (const ScaleReply& reply : input.Replies) {
        const lc::QaxServiceData before = data;
        try {
            (void)data.ProcessReply(reply);
        } catch (const lc::UserError&) {
            require(data == before);
            continue;
        }
        // The window and the files take the three blocks at their sizes whatever the scale sent.
        require(data.ServiceBlock.size() == before.ServiceBlock.size() &&
                data.DirectKeys.size() == before.DirectKeys.size() &&
                data.PresetTares.size() == before.PresetTares.size());
        require(data.KeyBytesReceived() <= data.DirectKeys.size());
    }
}

// ---- common parameters, departments and groups ----

void aggTexts(const Input& input)
{
    const auto list = lc::AggList(input.Options % 3);
    const int rowCount = list == lc::AggList::CommonParams
                             ? (input.Options & 4 ? lc::kCommonParamRowsMode2 : lc::kCommonParamRows)
                             : lc::kDepartmentRows;
    for (const ScaleReply& reply : input.Replies) {
        try {
            if (const std::optional<lc::AggReplyText> read = lc::ReadAggReply(reply, list, rowCount, input.CodePage)) {
                require(read->Row >= 0 && read->Row < rowCount && read->Text.size() < reply.lastIndex());
            }
        } catch (const lc::UserError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    using Handler = void (*)(const Input&);
    static constexpr Handler kHandlers[] = {zukJovArticles, qaxArticles,  scaleInfoAndEditorReplies,
                                            zukTotals,      jvTotals,     counters,
                                            kzParameters,   abbreviations, qaxService,
                                            aggTexts};
    const Input input = inputOf(QByteArrayView(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    kHandlers[data[0] % std::size(kHandlers)](input);
    return 0;
}
