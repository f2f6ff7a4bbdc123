#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace lc {

class ScaleReply;

// The commands of the QAX service window.
inline constexpr char cmdServiceBlock = ':';
inline constexpr char cmdPassword = 'Q';
inline constexpr char cmdDirectKeys = 'T';
inline constexpr char cmdPresetTares = 'U';

// [2,':',1] and [32,':',0, the 30 bytes].
QByteArray ServiceBlockReadMessage();
QByteArray ServiceBlockWriteMessage(const QByteArray& block);
// [2,'Q',1] and [5,'Q',0, the three BCD bytes]; RangeError for more than six digits.
QByteArray PasswordReadMessage();
QByteArray PasswordWriteMessage(std::uint32_t password);
// Four messages [6,'T',1,0,offset,128] / [134,'T',0,0,offset,128, 128 bytes] for the offsets 0,
// 128, 256 and 384.
QByteArray DirectKeysReadQueue();
QByteArray DirectKeysWriteQueue(const QByteArray& keys);
// Fifty messages [4,'U',1,n] / [15,'U',0,n, the 11 bytes of tare n], n = 1..50 low byte first.
QByteArray PresetTaresReadQueue();
QByteArray PresetTaresWriteQueue(const QByteArray& tares);

// Which read fills a file: none, "keys.dat" or "tare.dat".
enum class FileTransfer : std::uint8_t { None = 0, Keys = 1, Tares = 2 };

// What the window keeps between openings, and what the replies of one read fill in.
class QaxServiceData {
public:
    QaxServiceData();

    QByteArray ServiceBlock;
    QByteArray DirectKeys;
    QByteArray PresetTares;

    FileTransfer Transfer() const { return m_transfer; }
    std::uint16_t KeyBytesReceived() const { return m_keyBytes; }
    // The bytes of the file a read fills, in arrival order.
    const QByteArray& FileBytes() const { return m_fileBytes; }
    static QString FileName(FileTransfer transfer); // "keys.dat", "tare.dat"

    // Before each command: which file the read fills, and nothing received yet.
    void Start(FileTransfer transfer);

    // What a reply filled in.
    enum class Filled { Nothing, Block, Password, Keys, Tare };
    // Handles one accepted reply of a read. A 'Q' reply gives the password text. A 'T' reply
    // whose count passes its data or the 512 key bytes, or a 'U' reply with a tare number outside
    // 1..50, is a RangeError and leaves everything as it was.
    Filled ProcessReply(const ScaleReply& reply);
    const QString& PasswordText() const { return m_password; }

    bool operator==(const QaxServiceData&) const = default;

private:
    FileTransfer m_transfer = FileTransfer::None;
    std::uint16_t m_keyBytes = 0;
    QByteArray m_fileBytes;
    QString m_password;
};

} // namespace lc
