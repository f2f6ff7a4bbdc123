#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace lc {

// Barcode types (TPLBarCode::BarType).
enum BarCodeType : std::uint8_t {
    btEan13 = 0,
    btEan13Internal = 1,
    btEan8 = 2,
    btCode39 = 3,
    btUpcA = 4,
    btEan128 = 5,
    btCode128Ucc = 6,
    btCode128Abc = 7,
    btCode93 = 8,
    btCode39Cks = 9,
};
inline constexpr int kBarCodeTypes = 10;

// The type's name as the barcode dialog lists it ("EAN-13", "CODE128 ABC"); "type n" for a type
// that no dialog offers.
QByteArray BarCodeTypeName(std::uint8_t type);

// The EAN and UPC types, which draw digits in guards; the others draw Code 128 or Code 39.
bool IsEanFamily(std::uint8_t type);
bool IsCode128Family(std::uint8_t type);

bool IsAllDigits(QByteArrayView text);
// True when every character is one Code 39 can hold; an empty text is.
bool IsCode39Text(QByteArrayView text);

// True when the text can be drawn as the type: 13 digits for EAN-13, 8 for EAN-8, 12 for UPC-A,
// the Code 39 alphabet for Code 39, CODE93 and CODE39-CKS; any text for Code 128 (characters
// outside its code set A draw as spaces). An unknown type draws nothing.
bool IsValidData(std::uint8_t type, QByteArrayView sample);

// The modules of an EAN-13, EAN-8 or UPC-A symbol of valid digits: '1' a bar, '0' a space, '3'
// and '4' the start and end of the longer guard bars (they take no module). The digits are drawn
// as they stand; no check digit is computed.
QByteArray EanModules(std::uint8_t type, QByteArrayView digits);

// The element widths of an EAN128 symbol as the designer draws every Code 128 type: start A,
// FNC1, the characters in code set A, the check value and stop. Digits alternate bar and space.
QByteArray Code128Widths(QByteArrayView sample);

// Each character of "*" + sample + "*" as its 9 Code 39 elements ('N' or 'W'); valid text only.
QByteArray Code39Elements(QByteArrayView sample);

} // namespace lc
