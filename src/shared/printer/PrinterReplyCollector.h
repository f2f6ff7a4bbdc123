#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QTimer>

namespace lc {

// A printer's reply, gathered until the printer has said nothing for a quiet time. Printers send
// no length and no end mark, so silence is the only end there is.
class PrinterReplyCollector : public QObject {
    Q_OBJECT
public:
    PrinterReplyCollector(int quietMs, qsizetype limit, QObject* parent = nullptr);

    // Empties the reply and waits for it: ended() comes after the quiet time, even when nothing came.
    void Start();
    // No more waiting; what came stays.
    void Stop() { m_quiet.stop(); }
    void Clear() { m_reply.clear(); }
    // Waits the quiet time, keeping what already came.
    void Continue() { m_quiet.start(); }
    // A reply is asked for and its quiet time runs.
    bool Waiting() const { return m_quiet.isActive(); }
    // Appends the bytes and waits the quiet time again. False when the reply would pass the limit:
    // then it is emptied and no longer waited for.
    bool Append(QByteArrayView bytes);
    // Appends the bytes as Append does, but the quiet time neither starts nor starts again.
    bool Keep(QByteArrayView bytes);

    const QByteArray& Reply() const { return m_reply; }
    qsizetype Limit() const { return m_limit; }
    QTimer& Timer() { return m_quiet; }

signals:
    void ended();

private:
    QTimer m_quiet;
    qsizetype m_limit;
    QByteArray m_reply;
};

} // namespace lc
