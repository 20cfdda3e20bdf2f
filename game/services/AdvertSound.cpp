/*
 * Turns the enabled sound channels off and on around an advert and notes in a file-wide flag that
 * it has done so.
 */
#include "game/services/AdvertSound.h"

#include "engine/platform/Preferences.h"
#include "game/presentation/AudioManager.h"

namespace game {

namespace {
bool silenced = false;

bool MusicOn() {
    return engine::Preferences::GetInt("MusicAudio") == 1;
}
bool EffectsOn() {
    return engine::Preferences::GetInt("SFXAudio") == 1;
}
}  // namespace

void AdvertSound::Silence() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (MusicOn()) audio->MusicAudioOff(false);
    if (EffectsOn()) audio->SFXAudioOff(false);
    silenced = true;
}

void AdvertSound::Restore() {
    // Cleared before the AudioManager check, so the flag does not stay set when there is none.
    silenced = false;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // The switches are read afresh, so a channel muted since Silence stays off.
    if (MusicOn()) audio->MusicAudioOn(false);
    if (EffectsOn()) audio->SFXAudioOn(false);
}

bool AdvertSound::IsSilenced() {
    return silenced;
}

}  // namespace game
