// Ctrl-C and SIGTERM as a request to close the window, so that the program
// leaves by the same path as when the player closes it.
#ifndef KALVORA_PLATFORM_CLOSE_SIGNALS_H
#define KALVORA_PLATFORM_CLOSE_SIGNALS_H

namespace plat {

// From now on SIGINT and SIGTERM only note the request; a second one ends the
// process at once, for a program that no longer asks.
void CatchCloseSignals();
// Whether a signal asked to close since the last call.
bool TakeCloseSignal();

}  // namespace plat

#endif  // KALVORA_PLATFORM_CLOSE_SIGNALS_H
