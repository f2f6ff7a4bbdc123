#pragma once

#include "peers/ScaleIdentity.h"

#include <QByteArray>
#include <QHash>

#include <utility>

namespace lc::sim {

// The handler set of the common parameters, departments and groups window: the scale tells its
// identity ('H') and takes a memory layout ('M'), and keeps a record of a length byte and 31
// characters per row for the common parameters ('F') and the QAX departments ('R') and groups
// ('S'), answering their reads in either coding. A row never written reads as length 0 and zeros.
class CommonParamsScale : public ScaleIdentity {
public:
    explicit CommonParamsScale(SimScaleCore& core);

    // The stored record of a row: its length byte and 31 characters.
    QByteArray record(char cmd, int row) const;
    void setRecord(char cmd, int row, QByteArray record) { m_records[{cmd, row}] = std::move(record); }
    int writes() const { return m_writes; }

private:
    QHash<std::pair<char, int>, QByteArray> m_records;
    int m_writes = 0;
};

} // namespace lc::sim
