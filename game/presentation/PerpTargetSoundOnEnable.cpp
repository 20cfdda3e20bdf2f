/*
 * Plays the marker-appear sound on each enable, and stays silent when no audio manager exists.
 */
#include "game/presentation/PerpTargetSoundOnEnable.h"

#include "game/presentation/AudioManager.h"

namespace game {

void PerpTargetSoundOnEnable::OnEnable() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayTargetAppear();
}

}  // namespace game
