#include "app/QuitSignals.h"

#include <signal.h>

#include <initializer_list>

namespace app {

namespace {
volatile sig_atomic_t g_received = 0;

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The first signal is the one the game quits for; later ones (a second Ctrl-C, the shell's second
// hang-up) only find the quit under way and leave its save to finish.
extern "C" void NoteSignal(int signal) {
    if (g_received == 0) g_received = signal;
}
}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kQuitSignals) sigaddset(&action.sa_mask, signal);
    // Interrupted reads and writes go on; a wait for input (poll) still ends early, as it should.
    action.sa_flags = SA_RESTART;
    for (int signal : kQuitSignals) sigaction(signal, &action, nullptr);
    // A closed pipe or a file-size limit fails the write that meets it, through the ordinary failed-write
    // path, instead of ending the game before its save.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int signal : {SIGPIPE, SIGXFSZ}) sigaction(signal, &ignore, nullptr);
}

int QuitSignals::Received() { return g_received; }

}  // namespace app
