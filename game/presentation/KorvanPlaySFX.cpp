/*
 * Plays the state's configured attack sound on entry, or nothing when there is no audio manager.
 */
#include "game/presentation/KorvanPlaySFX.h"

#include "game/presentation/AudioManager.h"

namespace game {

void KorvanPlaySFX::OnStateEnter(engine::Animator& /*animator*/) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayKorvanAttackSFX(korvanAttackSFX);
}

}  // namespace game
