#include "app/QuitSignals.h"

#include <signal.h>

#include <initializer_list>

namespace app {

namespace {
volatile sig_atomic_t g_received = 0;

extern "C" void NoteSignal(int signal) { g_received = signal; }
}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() { return g_received; }

}  // namespace app
