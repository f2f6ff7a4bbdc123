#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace lc {

// What a scale parameter field writes for its value: the placeholder code that the scale (or, for a
// printer variable, the printer) fills in, and the texts printed before and after it. Packet
// numbers and "##" alternative texts move the fixed texts into the code, which then prints them.
struct FieldCodeParts {
    QByteArray Code;
    QByteArray Prefix;
    QByteArray Suffix;

    bool operator==(const FieldCodeParts&) const = default;
};

// The eight elements of a set of common parameters ("Комплект ел.0" to "Комплект ел.7").
inline constexpr std::uint8_t kFirstSetElementField = 41;
inline constexpr std::uint8_t kLastSetElementField = 48;

// The field's kinds beyond the scale parameters 0..63.
inline constexpr std::uint8_t kPrinterDateField = 61;
inline constexpr std::uint8_t kPrinterTimeField = 62;
inline constexpr std::uint8_t kKzField = 63;

// The placeholder code of a field kind in one of its formats, with the working prefix and suffix
// (the packet number takes its prefix into the code and prints neither text). setElementCount is
// the number of elements in a set of common parameters (0 when the label has no sets). dataRef is
// only read for kind 64, a printer variable or counter, whose code is the definition's data.
FieldCodeParts FieldCode(std::uint8_t kind, std::uint8_t format, QByteArrayView prefix, QByteArrayView suffix,
                         QByteArrayView dataRef, int setElementCount);

// "##" in a fixed text gives the scale two texts: the one before it in weight mode, the one after
// it in count mode. A prefix with "##" goes before the code as ^y1..^z1.., a suffix after it as
// ^y1..^z1..^OA; either is then no longer printed as fixed text.
FieldCodeParts WithAlternativeTexts(FieldCodeParts parts);

} // namespace lc
