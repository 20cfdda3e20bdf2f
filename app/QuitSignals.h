#pragma once

namespace app {

// SIGINT, SIGTERM and SIGHUP ask the game to quit the way the quit command does, so the game's quit
// handlers run and the player's progress is saved: the handler only notes the signal, and the frame
// loops read it between frames. More signals while the game quits do not cut its save short (SIGKILL
// still ends it at once). SIGPIPE and SIGXFSZ are ignored: the write that meets them fails instead.
class QuitSignals {
public:
    static void Install();
    // The first signal received, 0 while none.
    static int Received();
};

}  // namespace app
