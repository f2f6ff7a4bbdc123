#pragma once

#include <QByteArray>
#include <QString>

namespace lc::sim {

// A raw pseudo-terminal for a simulated peer: the peer keeps the master end (non-blocking), the
// program under test opens the returned slave device as its serial port. Empty when none can be
// opened.
QString OpenRawPseudoTerminal(int& master, int& slave);
// Closes both ends that are open.
void ClosePseudoTerminal(int& master, int& slave);
// Writes all the bytes to the master end; stops quietly when it cannot take more.
void WriteToTerminal(int master, const QByteArray& bytes);

} // namespace lc::sim
