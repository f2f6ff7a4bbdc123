#include "peers/ZukJovArticleScale.h"
#include "peers/MessageBytes.h"

namespace lc::sim {

namespace {

using lc::testing::byteList;

constexpr char kWrite = 0;

} // namespace

ZukJovArticleScale::ZukJovArticleScale(SimScaleCore& core) : ScaleIdentity(core)
{
    // 'J' and 'I': [Len, Cmd, Dir, lo, hi, price...]; the answer repeats the PLU.
    for (const char cmd : {'J', 'I'}) {
        const int count = cmd == 'J' ? 6 : 3;
        core.setCommandHandler(cmd, [this, count](const QByteArray& m) {
            const int plu = word(m, 3);
            if (m[2] == kWrite) {
                storePrice(plu, m.mid(5, count));
                return QByteArray();
            }
            return m.mid(3, 2) + price(plu).first(count);
        });
    }
    // 'L': [Len, 'L', Dir, lo, hi, field, length, characters...].
    core.setCommandHandler('L', [this](const QByteArray& m) {
        const int plu = word(m, 3);
        const int fieldNo = at(m, 5);
        if (m[2] == kWrite) {
            ++m_writes;
            m_fields[{plu, fieldNo}] = m.mid(6);
            return QByteArray();
        }
        QByteArray stored = field(plu, fieldNo);
        if (stored.isEmpty()) {
            stored = QByteArray(1, '\0');
        }
        return m.mid(3, 3) + stored.first(std::min<qsizetype>(stored.size(), 1 + at(stored, 0)));
    });
    // The older firmware's one-byte PLUs: 'B' [Len,'B',Dir,n,6 bytes], 'A' [Len,'A',n,3 bytes].
    core.setCommandHandler('B', [this](const QByteArray& m) {
        if (m[2] == kWrite) {
            storePrice(at(m, 3), m.mid(4, 6));
            return QByteArray();
        }
        return m.mid(3, 1) + price(at(m, 3));
    });
    core.setCommandHandler('A', [this](const QByteArray& m) {
        storePrice(at(m, 2), m.mid(3, 3));
        return QByteArray();
    });
    // '@' [Len,'@',Dir,n,field,length,characters...]; the read answer has the PLU where the status
    // would stand.
    core.setStatusHandler('@', [this](const QByteArray& m) {
        const int plu = at(m, 3);
        const int fieldNo = at(m, 4);
        if (m[2] == kWrite) {
            ++m_writes;
            m_fields[{plu, fieldNo}] = m.mid(5);
            return QByteArray(1, '\0');
        }
        QByteArray stored = field(plu, fieldNo);
        if (stored.isEmpty()) {
            stored = QByteArray(1, '\0');
        }
        return m.mid(3, 2) + stored.first(std::min<qsizetype>(stored.size(), 1 + at(stored, 0)));
    });
    // 'P' read: [1, state, 0, last report as BCD date and time, counter lo, hi]; write [0, state, lo, hi].
    core.setStatusHandler('P', [this](const QByteArray& m) {
        if (m[2] == kWrite) {
            ReportState = m[3];
            ReportCounter = static_cast<std::uint16_t>(word(m, 4));
            return QByteArray(1, '\0');
        }
        return byteList({1, ReportState, 0, 0x14, 0x12, 0x26, 0x09, 0x05, ReportCounter & 0xFF, ReportCounter >> 8});
    });
}

void ZukJovArticleScale::storePrice(int plu, const QByteArray& bytes)
{
    ++m_writes;
    QByteArray stored = price(plu);
    stored.replace(0, bytes.size(), bytes);
    m_prices[plu] = stored;
}

} // namespace lc::sim
