/*
 * Builds the QAX service window's messages for its service block, password, direct keys and preset
 * tares, and folds the replies of a read back into QaxServiceData. Writes cut or zero-pad the
 * given bytes to the table's size before splitting them into fixed chunks; reads are plain
 * requests carrying direction byte 1. Start must be called before each command so the key counter
 * and the file buffer begin empty; ProcessReply then fills the tables and, when a file transfer is
 * set, collects the same bytes for keys.dat or tare.dat.
 */
#include "scaleparams/link/QaxServiceExchange.h"

#include "scaleparams/records/QaxDirectKeys.h"
#include "scaleparams/records/QaxPresetTares.h"
#include "scaleparams/records/QaxServiceBlock.h"
#include "shared/core/UserError.h"
#include "shared/link/ScaleMessage.h"
#include "shared/link/ScaleReply.h"

namespace lc {

namespace {

constexpr char kWrite = 0;
constexpr char kRead = 1;
constexpr int kKeyChunk = 128;

// Low byte first: 300 becomes 0x2C, 0x01.
QByteArray le16(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value & 0xFF);
    bytes[1] = static_cast<char>((value >> 8) & 0xFF);
    return bytes;
}

QByteArray keyHeader(char dir, int offset)
{
    // Direction, a zero, the offset in two bytes and the chunk length 128.
    return QByteArray(1, dir) + '\0' + le16(offset) + static_cast<char>(kKeyChunk);
}

} // namespace

QByteArray ServiceBlockReadMessage()
{
    return scaleMessage(cmdServiceBlock, QByteArray(1, kRead));
}

QByteArray ServiceBlockWriteMessage(const QByteArray& block)
{
    QByteArray bytes = block.left(kServiceBlockSize);
    // A short block is padded with zeros and a long one cut, so the message length never varies.
    bytes.resize(kServiceBlockSize, '\0');
    return scaleMessage(cmdServiceBlock, QByteArray(1, kWrite) + bytes);
}

QByteArray PasswordReadMessage()
{
    return scaleMessage(cmdPassword, QByteArray(1, kRead));
}

QByteArray PasswordWriteMessage(std::uint32_t password)
{
    return scaleMessage(cmdPassword, QByteArray(1, kWrite) + PasswordBytes(password));
}

QByteArray DirectKeysReadQueue()
{
    QByteArray queue;
    for (int offset = 0; offset < kDirectKeysSize; offset += kKeyChunk) {
        queue += scaleMessage(cmdDirectKeys, keyHeader(kRead, offset));
    }
    return queue;
}

QByteArray DirectKeysWriteQueue(const QByteArray& keys)
{
    QByteArray table = keys.left(kDirectKeysSize);
    table.resize(kDirectKeysSize, '\0');
    QByteArray queue;
    for (int offset = 0; offset < kDirectKeysSize; offset += kKeyChunk) {
        queue += scaleMessage(cmdDirectKeys, keyHeader(kWrite, offset) + table.mid(offset, kKeyChunk));
    }
    return queue;
}

QByteArray PresetTaresReadQueue()
{
    QByteArray queue;
    for (int n = 1; n <= kTareCount; ++n) {
        queue += scaleMessage(cmdPresetTares, QByteArray(1, kRead) + le16(n));
    }
    return queue;
}

QByteArray PresetTaresWriteQueue(const QByteArray& tares)
{
    QByteArray table = tares.left(kPresetTaresSize);
    table.resize(kPresetTaresSize, '\0');
    QByteArray queue;
    for (int n = 1; n <= kTareCount; ++n) {
        queue += scaleMessage(cmdPresetTares,
                              QByteArray(1, kWrite) + le16(n) + table.mid((n - 1) * kTareRecordSize, kTareRecordSize));
    }
    return queue;
}

QaxServiceData::QaxServiceData()
    : ServiceBlock(kServiceBlockSize, '\0'),
      DirectKeys(kDirectKeysSize, '\0'),
      PresetTares(kPresetTaresSize, '\0')
{
}

// None, or any value outside the switch, gives an empty name.
QString QaxServiceData::FileName(FileTransfer transfer)
{
    switch (transfer) {
    case FileTransfer::Keys:
        return QStringLiteral("keys.dat");
    case FileTransfer::Tares:
        return QStringLiteral("tare.dat");
    case FileTransfer::None:
        break;
    }
    return {};
}

void QaxServiceData::Start(FileTransfer transfer)
{
    m_transfer = transfer;
    // Resetting the count matters because key replies are stored one after another from
    // m_keyBytes, not at the offset they answer.
    m_keyBytes = 0;
    m_fileBytes.clear();
}

QaxServiceData::Filled QaxServiceData::ProcessReply(const ScaleReply& reply)
{
    // The block and the password come with Status 1; a 0 answers their writes.
    const bool carriesData = reply.status() == 1;
    switch (reply.cmd()) {
    case cmdServiceBlock: {
        if (!carriesData) {
            return Filled::Nothing;
        }
        QByteArray block;
        block.reserve(kServiceBlockSize);
        for (int i = 0; i < kServiceBlockSize; ++i) {
            // The block is built apart and assigned only once all its bytes were read.
            block.append(static_cast<char>(reply.byte(3 + i)));
        }
        ServiceBlock = block;
        return Filled::Block;
    }
    case cmdPassword:
        if (!carriesData) {
            return Filled::Nothing;
        }
        m_password = lc::PasswordText(reply.byte(3), reply.byte(4), reply.byte(5));
        return Filled::Password;
    case cmdDirectKeys: {
        const int count = reply.byte(5);
        // The data runs from byte 6, and lastIndex must reach 6 + count: a count of 128 needs a
        // lastIndex of at least 134.
        if (6 + count > reply.lastIndex()) {
            throw RangeError(QStringLiteral("Key reply: %1 bytes announced, %2 received")
                                 .arg(count)
                                 .arg(std::max<qsizetype>(reply.lastIndex() - 6, 0)));
        }
        // Both checks come before any change, so a failing reply leaves the keys and the counter
        // untouched.
        if (m_keyBytes + count > kDirectKeysSize) {
            throw RangeError(QStringLiteral("Key reply: more than %1 key bytes").arg(kDirectKeysSize));
        }
        const QByteArray data = reply.bytes().mid(6, count);
        // Chunks land in arrival order, so the replies fill the table in the order they come back.
        DirectKeys.replace(m_keyBytes, count, data);
        m_keyBytes = static_cast<std::uint16_t>(m_keyBytes + count);
        if (m_transfer == FileTransfer::Keys) {
            m_fileBytes += data;
        }
        return Filled::Keys;
    }
    case cmdPresetTares: {
        // The tare number is little-endian in bytes 3..4, and the 11 bytes from byte 5 go to its
        // slot whatever order the replies arrive in; unlike the block, no status is checked.
        const int n = reply.byte(3) | (reply.byte(4) << 8);
        if (n < 1 || n > kTareCount) {
            throw RangeError(QStringLiteral("Tare number %1 is not within 1..50").arg(n));
        }
        QByteArray record;
        for (int i = 0; i < kTareRecordSize; ++i) {
            record.append(static_cast<char>(reply.byte(5 + i)));
        }
        PresetTares.replace((n - 1) * kTareRecordSize, kTareRecordSize, record);
        if (m_transfer == FileTransfer::Tares) {
            m_fileBytes += record;
        }
        return Filled::Tare;
    }
    default:
        return Filled::Nothing;
    }
}

} // namespace lc
