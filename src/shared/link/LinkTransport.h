#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace lc {

// One way of carrying frames to a scale and replies back: a serial port, a UDP socket, or memory
// in tests. The engine knows nothing else about it.
class LinkTransport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Writes one coded frame; flushFirst drops whatever the port still holds in either direction.
    // Returns an empty string, or why the frame could not go out.
    virtual QString sendFrame(const QByteArray& frame, bool flushFirst) = 0;

signals:
    // One reply as it arrived: a datagram, or the serial bytes up to and including an end byte.
    void frameReceived(const QByteArray& raw);
};

} // namespace lc
