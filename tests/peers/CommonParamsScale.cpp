#include "peers/CommonParamsScale.h"
#include "peers/MessageBytes.h"

namespace lc::sim {

namespace {

constexpr qsizetype kRecordBytes = 32;
constexpr char kWrite = 0;

} // namespace

CommonParamsScale::CommonParamsScale(SimScaleCore& core) : ScaleIdentity(core)
{
    // 'F' write [35,'F',0,n,L,31 characters]; read [3,'F',1,n], answered with the row where the
    // status would stand, then the record.
    core.setStatusHandler('F', [this](const QByteArray& m) {
        const int row = at(m, 3);
        if (at(m, 2) == kWrite) {
            ++m_writes;
            setRecord('F', row, m.mid(4, kRecordBytes));
            return QByteArray(1, '\0');
        }
        return QByteArray(1, static_cast<char>(row)) + record('F', row);
    });
    // 'R'/'S' write [37,C,0,n lo,n hi,0,L,31 characters]; read [5,C,1,n lo,n hi,0], answered with
    // the row's three bytes, then the record.
    for (const char cmd : {'R', 'S'}) {
        core.setCommandHandler(cmd, [this, cmd](const QByteArray& m) {
            const int row = at(m, 3) | (at(m, 4) << 8);
            if (at(m, 2) == kWrite) {
                ++m_writes;
                setRecord(cmd, row, m.mid(6, kRecordBytes));
                return QByteArray();
            }
            return m.mid(3, 3) + record(cmd, row);
        });
    }
}

QByteArray CommonParamsScale::record(char cmd, int row) const
{
    QByteArray stored = m_records.value({cmd, row});
    stored.resize(kRecordBytes, '\0');
    return stored;
}

} // namespace lc::sim
