#pragma once
#include "game/presentation/AudioManager.h"

namespace game {

// One of the sound service's menu sounds; nothing while the service is not loaded.
inline void PlayMenuSound(void (AudioManager::*play)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*play)();
}

}  // namespace game
