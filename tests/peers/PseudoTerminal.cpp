/*
 * Opens, writes and closes raw pseudo-terminals through the POSIX pty calls on the descriptor pair
 * that OpenRawPseudoTerminal fills. Closing sets each closed descriptor to -1, so a second close
 * does nothing.
 */
#include "peers/PseudoTerminal.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace lc::sim {

QString OpenRawPseudoTerminal(int& master, int& slave)
{
    termios raw{};
    cfmakeraw(&raw);
    char name[256] = {};
    if (::openpty(&master, &slave, name, &raw, nullptr) != 0) {
        return {};
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    return QString::fromLocal8Bit(name);
}

void ClosePseudoTerminal(int& master, int& slave)
{
    for (int* fd : {&master, &slave}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
}

void WriteToTerminal(int master, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(master, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n <= 0) {
            return;
        }
        written += n;
    }
}

} // namespace lc::sim
