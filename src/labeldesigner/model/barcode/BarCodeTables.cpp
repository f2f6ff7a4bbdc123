/*
 * Defines the pattern tables declared in BarCodeTables.h. buildCode128 pairs each of the 103 Code
 * 128 values with its code set A and code set B characters and with its widths string from
 * kCode128Widths. Code128IndexOf is the one lookup, a linear scan over code set A that
 * Code128Widths relies on.
 */
#include "labeldesigner/model/barcode/BarCodeTables.h"

namespace lc {

const std::array<const char*, 10> kEanSetL = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                              "0110001", "0101111", "0111011", "0110111", "0001011"};
const std::array<const char*, 10> kEanSetG = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                              "0111001", "0000101", "0010001", "0001001", "0010111"};
const std::array<const char*, 10> kEanSetR = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                              "1001110", "1010000", "1000100", "1001000", "1110100"};
// This table is indexed by the first EAN-13 digit. Each row has five letters, one for each of
// digits 2 to 6.
const std::array<const char*, 10> kEanParity = {"AAAAA", "ABABB", "ABBAB", "ABBBA", "BAABB",
                                                "BBAAB", "BBBAA", "BABAB", "BABBA", "BBABA"};

// In the order of kCode39Alphabet.
const std::array<const char*, 44> kCode39Elements = {
    "NNNWWNWNN", "WNNWNNNNW", "NNWWNNNNW", "WNWWNNNNN", "NNNWWNNNW", "WNNWWNNNN", "NNWWWNNNN", "NNNWNNWNW",
    "WNNWNNWNN", "NNWWNNWNN", "WNNNNWNNW", "NNWNNWNNW", "WNWNNWNNN", "NNNNWWNNW", "WNNNWWNNN", "NNWNWWNNN",
    "NNNNNWWNW", "WNNNNWWNN", "NNWNNWWNN", "NNNNWWWNN", "WNNNNNNWW", "NNWNNNNWW", "WNWNNNNWN", "NNNNWNNWW",
    "WNNNWNNWN", "NNWNWNNWN", "NNNNNNWWW", "WNNNNNWWN", "NNWNNNWWN", "NNNNWNWWN", "WWNNNNNNW", "NWWNNNNNW",
    "WWWNNNNNN", "NWNNWNNNW", "WWNNWNNNN", "NWWNWNNNN", "NWNNNNWNW", "WWNNNNWNN", "NWWNNNWNN", "NWNNWNWNN",
    "NWNWNWNNN", "NWNWNNNWN", "NWNNNWNWN", "NNNWNWNWN",
};

namespace {

// Indexed by Code 128 value 0..102. buildCode128 copies each pointer by position, so the order
// here is the value order.
constexpr std::array<const char*, kCode128Values> kCode128Widths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131",
};

// Code set A: values 0..63 are the characters from the space to "_", 64..95 the control
// characters; code set B shares 0..63 and has "`" to DEL at 64..95. 96..102 are function codes.
constexpr std::array<Code128Entry, kCode128Values> buildCode128()
{
    // The table is value-initialised, so SetA and SetB start at 0. Values 96..102 keep that 0
    // because neither branch below sets them.
    std::array<Code128Entry, kCode128Values> table{};
    for (int value = 0; value < kCode128Values; ++value) {
        char setA = 0;
        char setB = 0;
        if (value < 64) {
            // Value 33 gives 'A' in both sets, since ' ' + 33 is 'A'.
            setA = setB = char(' ' + value);
        } else if (value < 96) {
            // Set A maps 64..95 to the control bytes 0..31, and set B maps them to '`' through
            // DEL. For example, value 65 gives byte 1 in set A and 'a' in set B.
            setA = char(value - 64);
            setB = char('`' + value - 64);
        }
        table[std::size_t(value)] = {setA, setB, kCode128Widths[std::size_t(value)]};
    }
    return table;
}

} // namespace

const std::array<Code128Entry, kCode128Values> kCode128 = buildCode128();

int Code128IndexOf(char c)
{
    // Value 64 and the function codes all hold 0 in set A, so a NUL byte returns 64, the first
    // match. Bytes from 96 upward, such as 'a', are found nowhere and give -1.
    for (int value = 0; value < kCode128Values; ++value) {
        if (kCode128[std::size_t(value)].SetA == c) {
            return value;
        }
    }
    return -1;
}

} // namespace lc
