/*
 * Puts the debug and error helpers behind one switch, read on each call, so a change applies from
 * the next message.
 */
#include "game/core/DebugManager.h"

#include "engine/platform/Log.h"

namespace game {

bool DebugManager::GetDebugState() {
    DebugManager* d = Instance();
    return !d || d->debug;
}

void DebugLog(std::string_view text) {
    if (DebugManager::GetDebugState()) engine::Log::Debug(text);
}

void DebugError(std::string_view text) {
    if (DebugManager::GetDebugState()) engine::Log::Error(text);
}

}  // namespace game
