/*
 * Passes the panel's switches and slider changes on to AudioManager, doing nothing when it is not
 * loaded, and offers a debug control that unlocks the whole card collection.
 */
#include "game/menus/Settings.h"

#include "engine/platform/Log.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/presentation/AudioManager.h"

namespace game {

void Settings::MusicToggle(bool toggle) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->PlayMainMenuGeneralSelect();
    if (toggle)
        audio->MusicAudioOn(true);
    else
        audio->MusicAudioOff(true);
}

void Settings::SFXToggle(bool toggle) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // The click is requested before the switch acts, so it still falls under the old setting.
    audio->PlayMainMenuGeneralSelect();
    if (toggle)
        audio->SFXAudioOn(true);
    else
        audio->SFXAudioOff(true);
}

void Settings::UpdateMusicSlider() {
    if (AudioManager* audio = AudioManager::Instance()) audio->OnMusicSliderChange();
}

void Settings::UpdateSFXSlider() {
    if (AudioManager* audio = AudioManager::Instance()) audio->OnSFXSliderChange();
}

void Settings::SettingsButtonPressSFX() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMainMenuGeneralSelect();
}

void Settings::UnlockAllCards() {
    if (!DebugManager::GetDebugState()) {
        engine::Log::Warning("Settings: unlocking every card is a debug control; debug is off");
        return;
    }
    CardDatabase* database = CardDatabase::Instance();
    if (!database) return;
    // Copies the list but not the cards: the pointers are shared, so the changes below reach the
    // database's own cards.
    cardCollection = database->cards;
    for (const auto& card : cardCollection) {
        // Skipping unlocked cards keeps their quantity from being reset to 1.
        if (!card || card->isUnlocked) continue;
        card->quantityInInventory = 1;
        card->isUnlocked = true;
    }
    CardDatabase::NoteCardsChanged();
    if (SaveAndLoadManager* save = SaveAndLoadManager::Instance()) save->SaveKorvanDeck();
}

}  // namespace game
