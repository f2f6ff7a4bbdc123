#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>

#include <cstdint>
#include <vector>

namespace lc {

// The counting parameters of the counting scales: for every PLU the weight of one part, the
// container's tare and the number of parts.
inline constexpr int kFirstCounterPlu = 1;
inline constexpr int kLastCounterPlu = 9000;

struct CountingRecord {
    double BaseWeight = 0; // kg, sent with five decimals
    double Tare = 0;       // kg, sent with three decimals
    std::uint16_t Count = 0;

    bool operator==(const CountingRecord&) const = default;
};

// One record per PLU 1..kLastCounterPlu, all zero at first.
class CountingStore {
public:
    CountingStore() : m_records(kLastCounterPlu + 1) {}

    static bool ValidPlu(int plu) { return plu >= kFirstCounterPlu && plu <= kLastCounterPlu; }

    // A PLU outside 1..kLastCounterPlu is a RangeError that names it.
    const CountingRecord& Record(int plu) const;
    CountingRecord& Record(int plu);

    bool operator==(const CountingStore&) const = default;

private:
    std::vector<CountingRecord> m_records; // index = PLU; 0 unused
};

// The counting file: one line per PLU 1..lastPlu, "P;base weight;count;tare;" with the base weight
// in fixed notation with 6 decimals (8 significant digits), the tare with 3 (6 significant
// digits), the given decimal separator, lines ended by CR LF.
QByteArray WriteCountingFile(const CountingStore& store, int lastPlu, QChar separator);

// Reads a counting file into the store. A line whose PLU field is not a number in 1..9000 is
// skipped; the weights are read with '.' or ',' as separator. A line with a weight or count that
// is not a number (or no such field) throws a UserError naming the line, and the store is left as
// it was.
void ReadCountingFile(QByteArrayView bytes, CountingStore& store);

// The fields of a line split at every ';' (a line without one is one field).
std::vector<QByteArrayView> SplitFields(QByteArrayView line);

} // namespace lc
