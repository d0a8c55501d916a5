/*
 * Installs one handler for SIGINT and SIGTERM that only sets a flag. TakeCloseSignal reads and
 * clears that flag each time it is called.
 */
#include "close_signals.h"

#include <csignal>

#include <signal.h>

namespace plat {
namespace {

volatile std::sig_atomic_t closeSignalled = 0;

void NoteCloseSignal(int) { closeSignalled = 1; }

}  // namespace

void CatchCloseSignals() {
    struct sigaction action {};
    action.sa_handler = NoteCloseSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action once the handler runs, and SA_RESTART resumes
    // interrupted system calls.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool TakeCloseSignal() {
    const bool signalled = closeSignalled != 0;
    closeSignalled = 0;
    return signalled;
}

}  // namespace plat
