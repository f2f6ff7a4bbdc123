/*
 * Builds the outgoing byte strings for the ZUK/JOV article editor's send and load commands from a
 * PLU table and an ExchangeRequest. SendPlus and LoadPlus both go through buildB for layout B.
 * There chosenPlus picks the PLUs and fieldsB picks the fields and their wire sizes by scale mode.
 * SendPlusOld and LoadPlusOld serve layout A and switch between the one-byte messages and the
 * two-byte 'J', 'I' and 'L' ones when the table lists more than 90 PLUs. Each result is an
 * ExchangeQueue whose Messages hold whole messages in sending order, with Error or Unsupported
 * telling the caller what to do instead. ReadTableQueue splits the raw table read into pieces.
 */
#include "scaleparams/link/ZukJovQueues.h"

#include "scaleparams/link/ScaleInfo.h"
#include "scaleparams/link/ZukJovMessages.h"

#include <algorithm>
#include <optional>

namespace lc {

namespace {

// The limit between one-byte and two-byte handling, both for the table's PLU count and for a
// single PLU number; PLU 90 still counts as low.
constexpr int kOneBytePlus = 90;
// Name1 width in the short 'L' set of layout A.
constexpr int kOldShortName1 = 24;

// One field message to queue: the field number and the size handed to PluFieldWrite.
struct FieldSend {
    int Field;
    int Size;
};

bool wantsPrice(ExchangeChoice c)
{
    return c == ExchangeChoice::Price || c == ExchangeChoice::All;
}

bool wantsFields(ExchangeChoice c)
{
    return c == ExchangeChoice::Article || c == ExchangeChoice::All;
}

// Reads Name 1 through layout A whichever layout the exchange uses; an empty name makes writes
// with WithName skip the PLU.
bool named(const PluTable& table, int plu)
{
    return !table.Plu(plu).Fields(PluLayout::A).Name(1).isEmpty();
}

// PLUs 1..ListedPluCount ascending; empty when the count is zero or less.
QList<int> allPlus(const PluTable& table)
{
    QList<int> plus;
    for (int n = 1; n <= table.ListedPluCount(); ++n) {
        plus.append(n);
    }
    return plus;
}

// Layout B: every PLU, or those selected, or the current one.
QList<int> chosenPlus(const PluTable& table, const ExchangeRequest& r)
{
    if (r.SendAll) {
        return allPlus(table);
    }
    // With nothing selected only the current PLU goes; sorting makes the messages leave in PLU
    // order, and duplicates are kept.
    QList<int> plus = r.Selected.isEmpty() ? QList<int>{r.CurrentPlu} : r.Selected;
    std::sort(plus.begin(), plus.end());
    return plus;
}

// The fields of layout B that the scale mode keeps, with their sizes on the wire; an error text
// when the version rule of mode 0 cannot be read.
std::optional<QList<FieldSend>> fieldsB(const ExchangeRequest& r, int plu, QString& error)
{
    switch (r.ScaleMode) {
    case 0: {
        const VersionNumber v = ScaleVersionNumber(r.ScaleVersion);
        // A version whose number cannot be read stops the whole command; buildB clears what it had
        // queued.
        if (!v.Error.isEmpty()) {
            error = v.Error;
            return std::nullopt;
        }
        // Example: mode 0, a version numbered 30 not starting with "JV", PLU 91 gives the short
        // set; the same version at PLU 90, or any "JV" version, gives the six-field set.
        if (v.Value < 31 && !r.ScaleVersion.startsWith("JV") && plu > kOneBytePlus) {
            return QList<FieldSend>{{0, 23}, {4, 2}, {5, 8}};
        }
        return QList<FieldSend>{{0, 31}, {1, 31}, {2, 31}, {3, 23}, {4, 2}, {5, 8}};
    }
    case 1:
        return QList<FieldSend>{{0, 31}, {4, 2}, {5, 8}};
    default:
        // Modes other than 0 and 1 also send fields 6 and 7.
        return QList<FieldSend>{{0, 31}, {1, 31}, {2, 31}, {3, 31}, {4, 2}, {5, 8}, {6, 31}, {7, 31}};
    }
}

// `write` chooses between the write and read message of each step. For each PLU the order is 'J',
// then 'I', then the fields. Price gives only 'J', PriceOnly only 'I', Article only fields, All
// gives 'J' and fields. The name filter applies to writes only.
ExchangeQueue buildB(const PluTable& table, const ExchangeRequest& r, bool write)
{
    ExchangeQueue q;
    for (const int n : chosenPlus(table, r)) {
        const PluRecord& record = table.Plu(n);
        if (write && r.WithName && !named(table, n)) {
            continue;
        }
        if (wantsPrice(r.What)) {
            q.Messages += write ? PluPriceWrite(record, PluLayout::B, n) : PluPriceRead(n);
        }
        if (r.What == ExchangeChoice::PriceOnly) {
            q.Messages += write ? PluPriceOnlyWrite(record, PluLayout::B, n) : PluPriceOnlyRead(n);
        }
        if (wantsFields(r.What)) {
            const std::optional<QList<FieldSend>> fields = fieldsB(r, n, q.Error);
            if (!fields) {
                // Dropping everything already queued means a version error sends nothing at all,
                // not a partial set.
                q.Messages.clear();
                return q;
            }
            for (const FieldSend& f : *fields) {
                q.Messages += write ? PluFieldWrite(record, PluLayout::B, n, f.Field, f.Size, r.CodePage)
                                    : PluFieldRead(n, f.Field);
            }
        }
    }
    return q;
}

// The full set of layout A ('@' fields 0..5) and the short set above PLU 90 ('L' fields 0, 4, 5).
QByteArray fullSetWrite(const PluRecord& record, int n, TCyrCodePage cp)
{
    QByteArray out;
    // Six '@' messages per PLU, fields 0 through 5.
    for (int field = 0; field <= kFieldParameter5; ++field) {
        out += PluOldFieldWrite(record, n, field, cp);
    }
    return out;
}

QByteArray shortSetWrite(const PluRecord& record, int n, TCyrCodePage cp)
{
    // Name1 cut to 24 characters, shelf life as 2 bytes and field 5 as 8, all with two-byte PLU
    // numbers.
    return PluFieldWrite(record, PluLayout::A, n, 0, kOldShortName1, cp)
         + PluFieldWrite(record, PluLayout::A, n, kFieldShelfLife, 2, cp)
         + PluFieldWrite(record, PluLayout::A, n, kFieldParameter5, 8, cp);
}

QByteArray fullSetRead(int n)
{
    QByteArray out;
    for (int field = 0; field <= kFieldParameter5; ++field) {
        out += PluOldFieldRead(n, field);
    }
    return out;
}

QByteArray shortSetRead(int n)
{
    return PluFieldRead(n, 0) + PluFieldRead(n, kFieldShelfLife) + PluFieldRead(n, kFieldParameter5);
}

} // namespace

QString UnsupportedFunctionText()
{
    return QStringLiteral("Везната не поддържа тази функция!");
}

ExchangeQueue SendPlus(const PluTable& table, const ExchangeRequest& request)
{
    return buildB(table, request, true);
}

ExchangeQueue LoadPlus(const PluTable& table, const ExchangeRequest& request)
{
    return buildB(table, request, false);
}

// Prices use the two-byte 'J'/'I' messages for every PLU, PLU 1 included, once the table lists
// over 90 PLUs; otherwise they use 'B'/'A'. All prices are queued before any field. For fields
// with a large table, SendAll gives PLUs 1..90 the '@' set and higher ones the short set. A single
// PLU takes the short set only above 90. Example: 120 listed, current 95 gives the short set;
// current 50 gives the '@' set.
ExchangeQueue SendPlusOld(const PluTable& table, const ExchangeRequest& r)
{
    ExchangeQueue q;
    const int maxPlu = table.ListedPluCount();
    const bool twoBytePlus = maxPlu > kOneBytePlus;
    const int current = r.CurrentPlu;
    const QList<int> every = allPlus(table);

    // Price and tare, or the price alone.
    if (wantsPrice(r.What) || r.What == ExchangeChoice::PriceOnly) {
        // True for Price and All; PriceOnly sends the amounts without the tare bytes.
        const bool withTare = wantsPrice(r.What);
        const QList<int> plus = r.SendAll ? every : QList<int>{current};
        for (const int n : plus) {
            const PluRecord& record = table.Plu(n);
            if (twoBytePlus) {
                // The name filter works only when all PLUs go and the table is large; the one-byte
                // branch sends every PLU.
                if (r.SendAll && r.WithName && !named(table, n)) {
                    continue;
                }
                q.Messages += withTare ? PluPriceWrite(record, PluLayout::A, n) : PluPriceOnlyWrite(record, PluLayout::A, n);
            } else {
                q.Messages += withTare ? PluOldPriceWrite(record, n) : PluOldPriceOnlyWrite(record, n);
            }
        }
    }
    if (wantsFields(r.What)) {
        if (twoBytePlus && (r.SendAll || current > kOneBytePlus)) {
            if (!r.SendAll) {
                q.Messages += shortSetWrite(table.Plu(current), current, r.CodePage);
            } else {
                for (const int n : every) {
                    if (r.WithName && !named(table, n)) {
                        continue;
                    }
                    q.Messages += n <= kOneBytePlus ? fullSetWrite(table.Plu(n), n, r.CodePage)
                                                    : shortSetWrite(table.Plu(n), n, r.CodePage);
                }
            }
        } else {
            for (const int n : r.SendAll ? every : QList<int>{current}) {
                q.Messages += fullSetWrite(table.Plu(n), n, r.CodePage);
            }
        }
    }
    return q;
}

// Unlike SendPlusOld, the order here is price reads, then field reads, then price-only reads. On a
// small table, price requests only raise Unsupported, while field reads are still queued.
ExchangeQueue LoadPlusOld(const PluTable& table, const ExchangeRequest& r)
{
    ExchangeQueue q;
    const int maxPlu = table.ListedPluCount();
    const bool twoBytePlus = maxPlu > kOneBytePlus;
    const QList<int> plus = r.SendAll ? allPlus(table) : QList<int>{r.CurrentPlu};

    // The older firmware's 'B' read has no reply that could be stored, so below 91 PLUs neither
    // price read is offered.
    if (wantsPrice(r.What) || r.What == ExchangeChoice::PriceOnly) {
        if (!twoBytePlus) {
            q.Unsupported = true;
        }
    }
    if (wantsPrice(r.What) && twoBytePlus) {
        for (const int n : plus) {
            q.Messages += PluPriceRead(n);
        }
    }
    if (wantsFields(r.What)) {
        for (const int n : plus) {
            // With SendAll, n never exceeds the listed count, so n > 90 already implies a large
            // table. A single current PLU above 90 takes the short set whatever the table size.
            const bool shortSet = r.SendAll ? (twoBytePlus && n > kOneBytePlus) : n > kOneBytePlus;
            q.Messages += shortSet ? shortSetRead(n) : fullSetRead(n);
        }
    }
    if (r.What == ExchangeChoice::PriceOnly && twoBytePlus) {
        for (const int n : plus) {
            q.Messages += PluPriceOnlyRead(n);
        }
    }
    return q;
}

// Example: 99 PLUs give 300 bytes, read as 'O' messages at offsets 0, 40, ... 280; the last one
// asks for 20. A count of -1 or less gives no message.
QByteArray ReadTableQueue(int maxPluCount)
{
    constexpr int kPiece = 40;
    const int total = (maxPluCount + 1) * 3;
    QByteArray queue;
    for (int offset = 0; offset < total; offset += kPiece) {
        queue += ReadTableMessage(static_cast<std::uint16_t>(offset), static_cast<std::uint8_t>(std::min(kPiece, total - offset)));
    }
    return queue;
}

} // namespace lc
