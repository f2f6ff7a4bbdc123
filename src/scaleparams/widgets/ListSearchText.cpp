/*
 * Builds the incremental search text, restarting it after a pause between keys.
 */
#include "scaleparams/widgets/ListSearchText.h"

#include <utility>

namespace lc {

ListSearchText::ListSearchText(Clock clock)
    : m_clock(std::move(clock))
{
}

const QString& ListSearchText::type(QChar c)
{
    const std::int64_t now = m_clock();
    // Only a gap of more than kPauseMs restarts; exactly two seconds keeps the text.
    if (now - m_lastKeyMs > kPauseMs) {
        m_text.clear();
    }
    m_lastKeyMs = now;
    // Characters past the limit are dropped, but the key time still updates.
    if (m_text.size() < kMaxLength) {
        m_text += c;
    }
    return m_text;
}

void ListSearchText::clear()
{
    m_text.clear();
}

} // namespace lc
