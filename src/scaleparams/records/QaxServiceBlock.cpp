/*
 * Converts the 30-byte service block of a QAX scale to and from the fields its window edits. It
 * also parses and formats the texts typed into that window's boxes. ReadServiceBlock decodes each
 * field at a fixed offset, mostly from BCD bytes. WriteServiceBlock checks every field's range
 * first, then writes the fields over a copy of the given block. The currency texts go through the
 * block's own code page in both directions, and the password helpers keep six digits as three BCD
 * bytes, lowest pair first.
 */
#include "scaleparams/records/QaxServiceBlock.h"

#include "scaleparams/records/ArticleCodings.h"
#include "shared/core/UserError.h"

#include <QRegularExpression>

namespace lc {

namespace {

// Byte offsets of the fields; multi-byte fields run upward, low part first. Each currency is a
// length byte plus three text bytes, so the first ends where kCurrency2 begins and the second ends
// at byte 29, the last.
enum Offset {
    kIp = 0,
    kSpeed = 4,
    kNetAddress = 8,
    kSwitches = 10,
    kDensity = 12,
    kAddLines = 13,
    kCodePage = 21,
    kCurrency1 = 22,
    kCurrency2 = 26,
};

// Bits 11..15 of the switches are the scale's own and always written 0.
constexpr std::uint16_t kSwitchMask = (1U << kServiceSwitchCount) - 1;

// A read past the end of a short block returns 0 instead of indexing out of range, so every field
// of a truncated block decodes as zero or empty.
std::uint8_t at(const QByteArray& block, int offset)
{
    return offset < block.size() ? static_cast<std::uint8_t>(block[offset]) : 0;
}

QByteArray readCurrency(const QByteArray& block, int offset, TCyrCodePage codePage)
{
    // The length byte is capped at three, so a stored length of 7 still reads only three
    // characters and never runs into the next field.
    const int length = std::min<int>(at(block, offset), kCurrencyLength);
    QByteArray text;
    for (int i = 0; i < length; ++i) {
        text.append(static_cast<char>(DosToWin(at(block, offset + 1 + i), codePage)));
    }
    return text;
}

void writeCurrency(QByteArray& block, int offset, const QByteArray& text, TCyrCodePage codePage)
{
    // A longer text is cut to three bytes, and the length byte records the kept size (0 for an
    // empty text).
    const QByteArray cut = text.left(kCurrencyLength);
    block[offset] = static_cast<char>(cut.size());
    // Bytes past the text keep what the block held, so a block read and written back is unchanged.
    for (int i = 0; i < cut.size(); ++i) {
        block[offset + 1 + i] = static_cast<char>(WinToDos(static_cast<std::uint8_t>(cut[i]), codePage));
    }
}

std::uint8_t requireBelow100(int value, const char* what)
{
    if (value < 0 || value > 99) {
        throw RangeError(QStringLiteral("%1: %2 is not within 0..99").arg(QLatin1String(what)).arg(value));
    }
    return static_cast<std::uint8_t>(value);
}

} // namespace

QaxServiceFields ReadServiceBlock(const QByteArray& block)
{
    QaxServiceFields f;
    for (int i = 0; i < 4; ++i) {
        f.ip[std::size_t(i)] = at(block, kIp + i);
    }
    // The speed is kept in hundreds of baud as two BCD pairs, low pair first: pairs 84 and 03 give
    // (84 + 100 * 3) * 100 = 38400.
    f.baud = (std::uint32_t(BcdToByte(at(block, kSpeed))) + 100U * BcdToByte(at(block, kSpeed + 1))) * 100U;
    f.netAddress = BcdToByte(at(block, kNetAddress));
    f.switches = static_cast<std::uint16_t>(at(block, kSwitches) | (at(block, kSwitches + 1) << 8));
    f.density = BcdToByte(at(block, kDensity));
    f.addLines = BcdToByte(at(block, kAddLines));
    f.codePage = at(block, kCodePage);
    // Both currencies are decoded with the code page from this same block, so that byte is read
    // first.
    f.currency1 = readCurrency(block, kCurrency1, f.codePage);
    f.currency2 = readCurrency(block, kCurrency2, f.codePage);
    return f;
}

QByteArray WriteServiceBlock(const QByteArray& block, const QaxServiceFields& fields)
{
    // Every range check runs before the output is built, so a RangeError returns no partly written
    // block.
    const std::uint8_t net = requireBelow100(fields.netAddress, "Net");
    const std::uint8_t density = requireBelow100(fields.density, "Density");
    const std::uint8_t lines = requireBelow100(fields.addLines, "Lines");
    // Any remainder below 100 is dropped: 38450 is written as 384 hundreds. A speed of 999999
    // gives 9999 and passes, while 1000000 gives 10000 and throws.
    const std::uint32_t hundreds = fields.baud / 100;
    if (hundreds > 9999) {
        throw RangeError(QStringLiteral("Speed: %1 is too high").arg(fields.baud));
    }
    if (fields.codePage >= kServiceCodePageCount) {
        throw RangeError(QStringLiteral("CodePage: %1 is not within 0..6").arg(fields.codePage));
    }
    // The input is cut or zero-padded to exactly 30 bytes, so each byte not set below comes from
    // the input where it had one and is zero otherwise.
    QByteArray out = block.left(kServiceBlockSize);
    out.resize(kServiceBlockSize, '\0');
    for (int i = 0; i < 4; ++i) {
        out[kIp + i] = static_cast<char>(fields.ip[std::size_t(i)]);
    }
    // 384 hundreds are written as the pair 84 followed by 03, the inverse of the read.
    out[kSpeed] = static_cast<char>(ByteToBcd(static_cast<std::uint8_t>(hundreds % 100)));
    out[kSpeed + 1] = static_cast<char>(ByteToBcd(static_cast<std::uint8_t>(hundreds / 100)));
    out[kNetAddress] = static_cast<char>(ByteToBcd(net));
    // Only bits 0..10 survive: 0xFFFF is written as the bytes 0xFF and 0x07.
    const std::uint16_t switches = fields.switches & kSwitchMask;
    out[kSwitches] = static_cast<char>(switches & 0xFF);
    out[kSwitches + 1] = static_cast<char>(switches >> 8);
    out[kDensity] = static_cast<char>(ByteToBcd(density));
    out[kAddLines] = static_cast<char>(ByteToBcd(lines));
    out[kCodePage] = static_cast<char>(fields.codePage);
    // The currencies are encoded with the code page being written, not the one the input block
    // held.
    writeCurrency(out, kCurrency1, fields.currency1, fields.codePage);
    writeCurrency(out, kCurrency2, fields.currency2, fields.codePage);
    return out;
}

QByteArray DefaultServiceBlock()
{
    static const unsigned char bytes[kServiceBlockSize] = {
        0x00, 0x00, 0x00, 0x00, 0x84, 0x03, 0x96, 0x00, 0x00, 0x00, 0x20, 0x00, 0x85, 0x23, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x8B, 0x82, 0x20, 0x01, 0x3F, 0x00, 0x00,
    };
    return QByteArray(reinterpret_cast<const char*>(bytes), kServiceBlockSize);
}

const QStringList& ServiceSpeedItems()
{
    static const QStringList items = {
        QStringLiteral("1200 "),  QStringLiteral("2400 "),  QStringLiteral("4800 "),  QStringLiteral("9600 "),
        QStringLiteral("19200 "), QStringLiteral("38400 "), QStringLiteral("57600 "), QStringLiteral("115200 "),
    };
    return items;
}

std::uint32_t ParseServiceSpeed(const QString& text)
{
    QString digits = text;
    // Only space characters are removed, so "9 600" and "9600 " both match the item "9600 " and
    // give 9600.
    digits.remove(u' ');
    for (const QString& item : ServiceSpeedItems()) {
        if (item.trimmed() == digits) {
            return digits.toUInt();
        }
    }
    throw RangeError(QStringLiteral("'%1' is not a valid speed").arg(text.trimmed()));
}

std::array<std::uint8_t, 4> ParseServiceIp(const QString& text)
{
    // Blanks are allowed around each dot and at both ends, and each group takes one to three
    // digits. So "192 . 168.1.5" matches, and a group above 255 is rejected after capture.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,3})\\s*\\.\\s*(\\d{1,3})\\s*\\.\\s*(\\d{1,3})\\s*\\.\\s*(\\d{1,3})\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        throw RangeError(QStringLiteral("'%1' is not a valid IP address").arg(text));
    }
    std::array<std::uint8_t, 4> ip{};
    for (int i = 0; i < 4; ++i) {
        const int group = match.captured(i + 1).toInt();
        if (group > 255) {
            throw RangeError(QStringLiteral("'%1' is not a valid IP address").arg(text));
        }
        ip[std::size_t(i)] = static_cast<std::uint8_t>(group);
    }
    return ip;
}

QString ServiceIpText(const std::array<std::uint8_t, 4>& ip)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ip[0], 3, 10, QChar(u'0'))
        .arg(ip[1], 3, 10, QChar(u'0'))
        .arg(ip[2], 3, 10, QChar(u'0'))
        .arg(ip[3], 3, 10, QChar(u'0'));
}

std::uint8_t ParseServicePercent(const QString& text, const QString& what)
{
    bool ok = false;
    // toInt fails on an empty or non-numeric text, which is rejected along with values outside
    // 0..99.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 99) {
        throw RangeError(QStringLiteral("%1: '%2' is not within 0..99").arg(what, text.trimmed()));
    }
    return static_cast<std::uint8_t>(value);
}

std::uint32_t ParsePassword(const QString& text)
{
    const QString digits = text.trimmed();
    // Leading zeros count toward the six digits, so "0012" is accepted as 12 and "0000012" is
    // rejected.
    static const QRegularExpression form(QStringLiteral("^\\d{1,6}$"));
    if (!form.match(digits).hasMatch()) {
        throw RangeError(QStringLiteral("Password: '%1' is not a number of at most 6 digits").arg(digits));
    }
    return digits.toUInt();
}

QByteArray PasswordBytes(std::uint32_t password)
{
    if (password > kMaxPassword) {
        throw RangeError(QStringLiteral("Password: %1 has more than 6 digits").arg(password));
    }
    QByteArray bytes(3, '\0');
    // 123456 becomes the BCD pairs 56, 34 and 12, in that order.
    bytes[0] = static_cast<char>(ByteToBcd(static_cast<std::uint8_t>(password % 100)));
    bytes[1] = static_cast<char>(ByteToBcd(static_cast<std::uint8_t>((password / 100) % 100)));
    bytes[2] = static_cast<char>(ByteToBcd(static_cast<std::uint8_t>(password / 10000)));
    return bytes;
}

QString PasswordText(std::uint8_t low, std::uint8_t middle, std::uint8_t high)
{
    auto pair = [](std::uint8_t bcd) { return QStringLiteral("%1").arg(BcdToByte(bcd), 2, 10, QChar(u'0')); };
    // Pairs are joined highest first, each padded to two digits: a password of 12 gives "000012".
    return pair(high) + pair(middle) + pair(low);
}

} // namespace lc
