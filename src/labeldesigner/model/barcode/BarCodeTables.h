#pragma once

#include <array>
#include <cstdint>

namespace lc {

// The bar patterns of the published standards, as the barcode element draws them.

// EAN/UPC digit codes: 7 modules each, '1' a bar and '0' a space.
extern const std::array<const char*, 10> kEanSetL;
extern const std::array<const char*, 10> kEanSetG;
extern const std::array<const char*, 10> kEanSetR;
// The sets of EAN-13 digits 3 to 7 chosen by the first digit: 'A' the L set, 'B' the G set.
extern const std::array<const char*, 10> kEanParity;

// Code 39: the characters it can hold and, for each, its 9 elements ('N' narrow, 'W' wide), bars
// and spaces alternating from a bar.
inline constexpr const char* kCode39Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%";
extern const std::array<const char*, 44> kCode39Elements;

// Code 128: per value its code set A and code set B characters (0 where the value has no
// character, as for the function codes) and its six element widths in modules, bar first.
struct Code128Entry {
    char SetA;
    char SetB;
    const char* Widths;
};
inline constexpr int kCode128Values = 103;
extern const std::array<Code128Entry, kCode128Values> kCode128;
inline constexpr const char* kCode128StartA = "211412";
inline constexpr const char* kCode128Fnc1 = "411131";
inline constexpr const char* kCode128Stop = "2331112";
inline constexpr int kCode128StartAValue = 103;
inline constexpr int kCode128Fnc1Value = 102;

// The value of the first entry whose code set A character is c, or -1.
int Code128IndexOf(char c);

} // namespace lc
