#pragma once
#include "game/core/MonoSingleton.h"

namespace game {

// Whether debug log lines are written. Without a debug manager in the scenes every debug line is on.
class DebugManager : public MonoSingleton<DebugManager> {
public:
    bool debug = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("debug", debug);
    }
    static bool GetDebugState();
};

// Writes a debug line when debug logging is on.
void DebugLog(std::string_view text);
// Writes an error line when debug logging is on.
void DebugError(std::string_view text);

}  // namespace game
