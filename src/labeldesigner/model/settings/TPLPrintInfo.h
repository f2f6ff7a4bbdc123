#pragma once

#include "labeldesigner/model/geometry/WinColor.h"

#include <cstdint>

namespace lc {

class PrinterGeometry;
class TPLSettingsOwner;

// Distances in millimetres from each paper edge to the printer's printable area.
struct PrinterOffsets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    friend bool operator==(const PrinterOffsets&, const PrinterOffsets&) = default;
};

// Settings of a print job. None of them is visible on the label, so no writer notifies.
class TPLPrintInfo {
public:
    struct Fields {
        TColor MarginColor = clRed;
        std::int32_t LabelCount = 1; // labels to print without a database table; at least 1
        std::int32_t Copies = 1;     // copies of each database record; at least 1
        std::int32_t StartRow = 1;
        std::int32_t StartCol = 1;
        std::int32_t FromRecord = 1; // 1-based
        std::int32_t ToRecord = 1;
        std::uint16_t PaperSize = 9; // Windows paper code, A4
        std::uint8_t Orientation = 0; // 0 portrait, 1 landscape

        friend bool operator==(const Fields&, const Fields&) = default;
    };

    explicit TPLPrintInfo(TPLSettingsOwner& owner);
    TPLPrintInfo(const TPLPrintInfo&) = delete;
    TPLPrintInfo& operator=(const TPLPrintInfo&) = delete;

    // Copies every value; the owner stays.
    void Assign(const TPLPrintInfo& source);

    const Fields& fields() const { return m_f; }
    void loadFields(const Fields& fields) { m_f = fields; }

    TColor MarginColor() const { return m_f.MarginColor; }
    std::int32_t LabelCount() const { return m_f.LabelCount; }
    std::int32_t Copies() const { return m_f.Copies; }
    std::int32_t StartRow() const { return m_f.StartRow; }
    std::int32_t StartCol() const { return m_f.StartCol; }
    std::int32_t FromRecord() const { return m_f.FromRecord; }
    std::int32_t ToRecord() const { return m_f.ToRecord; }
    std::uint16_t PaperSize() const { return m_f.PaperSize; }
    std::uint8_t Orientation() const { return m_f.Orientation; }

    void SetMarginColor(TColor value) { m_f.MarginColor = value; }
    void SetLabelCount(std::int32_t value);
    void SetCopies(std::int32_t value);
    void SetStartRow(std::int32_t value) { m_f.StartRow = value; }
    void SetStartCol(std::int32_t value) { m_f.StartCol = value; }
    void SetFromRecord(std::int32_t value) { m_f.FromRecord = value; }
    void SetToRecord(std::int32_t value) { m_f.ToRecord = value; }
    void SetPaperSize(std::uint16_t value) { m_f.PaperSize = value; }
    void SetOrientation(std::uint8_t value) { m_f.Orientation = value; }

    // The printer's offsets, read from the printer at each call, against the owner's paper size.
    // All 0 when there is no printer.
    PrinterOffsets Offsets(const PrinterGeometry& printer) const;

private:
    TPLSettingsOwner* m_owner;
    Fields m_f;
};

} // namespace lc
