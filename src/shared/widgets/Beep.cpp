/*
 * Beep sounds through a replaceable handler: an empty handler falls back to the application's own
 * warning sound.
 */
#include "shared/widgets/Beep.h"

#include <QApplication>

#include <utility>

namespace lc {

namespace {

// A function-local static is made on first use, so a test can set a handler before anything beeps.
BeepHandler& currentHandler()
{
    static BeepHandler handler;
    return handler;
}

} // namespace

void Beep()
{
    // An empty std::function tests false.
    if (const BeepHandler& handler = currentHandler()) {
        handler();
    } else {
        QApplication::beep();
    }
}

BeepHandler SetBeepHandler(BeepHandler handler)
{
    // std::exchange stores the new handler and hands back the old one, so a test can put it back.
    return std::exchange(currentHandler(), std::move(handler));
}

} // namespace lc
