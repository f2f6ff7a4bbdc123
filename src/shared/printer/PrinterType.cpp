/*
 * Holds the fixed table of models the generator writes, each with its code, dialog caption,
 * language and form and execute extensions. It hands out the whole table or looks up one model by
 * its code.
 */
#include "shared/printer/PrinterType.h"

#include <array>

namespace lc {

namespace {

// Ordered by code. Code 2 and the upload codes 90, 98 and 99 have no entry, so PrinterModelFor
// returns none for them.
constexpr std::array<PrinterModel, 10> kModels = {{
    {ptDatecsLP50M, "Datecs LP50M", PrinterLanguage::Epl, ".elf", ".ele"},
    {ptDatecsLP1000, "Datecs LP1000", PrinterLanguage::Epl, ".elf", ".ele"},
    {ptEpsonTML90, "Epson TM-L90", PrinterLanguage::EscPos, ".epf", ".epe"},
    {ptLpq58EscPos, "LPQ58 L-2 ESC/POS", PrinterLanguage::EscPos, ".epf", ".epe"},
    {ptSamsungSRP770, "SAMSUNG SRP770", PrinterLanguage::Samsung, ".smf", ".sme"},
    {ptZebraLP2824, "ZEBRA LP2824/LP2844", PrinterLanguage::Epl, ".elf", ".ele"},
    {ptKW, "KW5/KW6/KW7", PrinterLanguage::Epl, ".elf", ".ele"},
    {ptDaisy, "Daisy", PrinterLanguage::Epl, ".elf", ".ele"},
    {ptLpq58Tspl, "LPQ58 L-2/BIRCH/TSPL", PrinterLanguage::Tspl, ".BPF", ".BPE"},
    {ptQAX, "QAX", PrinterLanguage::Epl, ".elf", ".ele"},
}};

} // namespace

std::span<const PrinterModel> PrinterModels()
{
    return kModels;
}

std::optional<PrinterModel> PrinterModelFor(TPrinterType code)
{
    // A linear search over the ten entries; the first entry whose code matches is returned as a
    // copy.
    for (const PrinterModel& model : kModels) {
        if (model.Code == code) {
            return model;
        }
    }
    return std::nullopt;
}

} // namespace lc
