#pragma once

#include <cstdint>

namespace lc {

// A yes/no setting as the label file stores it: one byte, where every byte but 0 means yes. The
// byte that was read is kept while the setting keeps its meaning, so a label saved without a change
// to that setting writes back the very byte it was opened with; a change stores 0 or 1.
class YesNoByte {
public:
    constexpr YesNoByte() = default;
    constexpr YesNoByte(bool yes) : m_byte(yes ? 1 : 0) {}

    static constexpr YesNoByte FromByte(std::uint8_t byte)
    {
        YesNoByte stored;
        stored.m_byte = byte;
        return stored;
    }

    // Setting the meaning it already has keeps the stored byte.
    constexpr YesNoByte& operator=(bool yes)
    {
        if (yes != bool(*this)) {
            m_byte = yes ? 1 : 0;
        }
        return *this;
    }

    constexpr operator bool() const { return m_byte != 0; }
    constexpr std::uint8_t Byte() const { return m_byte; }

private:
    std::uint8_t m_byte = 0;
};

} // namespace lc
