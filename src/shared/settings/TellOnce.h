#pragma once

#include <QStringList>

namespace lc {

// Passes warnings on the first time there are any and swallows every later set, so that a broken
// settings file is reported once and not at every activation of a window.
class TellOnce {
public:
    QStringList filter(const QStringList& warnings)
    {
        if (m_told || warnings.isEmpty()) {
            return {};
        }
        m_told = true;
        return warnings;
    }

private:
    bool m_told = false;
};

} // namespace lc
