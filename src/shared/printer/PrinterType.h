#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <span>

namespace lc {

// One byte that selects the printer language of a label and the pair of command-file extensions.
using TPrinterType = std::uint8_t;

inline constexpr TPrinterType ptDatecsLP50M = 0;
inline constexpr TPrinterType ptDatecsLP1000 = 1;
inline constexpr TPrinterType ptEpsonTML90 = 3;
inline constexpr TPrinterType ptLpq58EscPos = 4;
inline constexpr TPrinterType ptSamsungSRP770 = 5;
inline constexpr TPrinterType ptZebraLP2824 = 6;
inline constexpr TPrinterType ptKW = 7;
inline constexpr TPrinterType ptDaisy = 8;
inline constexpr TPrinterType ptLpq58Tspl = 9;
inline constexpr TPrinterType ptQAX = 10;
// Uploads of receipt and report forms that only the send dialog handles; never generated.
inline constexpr TPrinterType ptReceiptForms = 90;
inline constexpr TPrinterType ptReportForm = 98;
inline constexpr TPrinterType ptTextReport = 99;

enum class PrinterLanguage : std::uint8_t { Epl, EscPos, Samsung, Tspl };

// A printer model of the printer-model dialog.
struct PrinterModel {
    TPrinterType Code;
    const char* Caption; // the dialog's radio button
    PrinterLanguage Language;
    const char* FormExtension; // with the dot
    const char* ExecuteExtension;
};

// The models in the order of their codes.
std::span<const PrinterModel> PrinterModels();

// The model of a code, or none for a code the generator does not write (2, 90, 98, 99, ...).
std::optional<PrinterModel> PrinterModelFor(TPrinterType code);

} // namespace lc
