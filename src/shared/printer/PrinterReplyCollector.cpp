/*
 * Gathers a printer's reply under a size limit. The single-shot quiet timer fires ended() when no
 * bytes have come for quietMs. Append restarts that wait on each chunk, while Keep only stores the
 * chunk.
 */
#include "shared/printer/PrinterReplyCollector.h"

namespace lc {

PrinterReplyCollector::PrinterReplyCollector(int quietMs, qsizetype limit, QObject* parent)
    : QObject(parent), m_limit(limit)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietMs);
    connect(&m_quiet, &QTimer::timeout, this, &PrinterReplyCollector::ended);
}

void PrinterReplyCollector::Start()
{
    m_reply.clear();
    m_quiet.start();
}

bool PrinterReplyCollector::Append(QByteArrayView bytes)
{
    if (!Keep(bytes)) {
        return false;
    }
    m_quiet.start();
    return true;
}

bool PrinterReplyCollector::Keep(QByteArrayView bytes)
{
    // The limit is on the running total, so a reply of exactly m_limit bytes is kept. Going past
    // it stops the wait and drops everything gathered so far.
    if (m_reply.size() + bytes.size() > m_limit) {
        m_quiet.stop();
        m_reply.clear();
        return false;
    }
    m_reply.append(bytes);
    return true;
}

} // namespace lc
