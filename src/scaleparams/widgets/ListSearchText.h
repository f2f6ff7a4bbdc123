#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace lc {

// The incremental search of the drop-down list: typed characters build a search text of at most 32
// characters, which starts afresh when more than two seconds passed since the previous one. The
// clock (milliseconds, any monotonic origin) is handed in, so that tests need not wait.
class ListSearchText {
public:
    using Clock = std::function<std::int64_t()>;

    explicit ListSearchText(Clock clock);

    // Adds a typed character and returns the text to search for.
    const QString& type(QChar c);
    void clear();
    const QString& text() const { return m_text; }

    static constexpr int kMaxLength = 32;
    static constexpr std::int64_t kPauseMs = 2000;

private:
    Clock m_clock;
    QString m_text;
    std::int64_t m_lastKeyMs = 0;
};

} // namespace lc
