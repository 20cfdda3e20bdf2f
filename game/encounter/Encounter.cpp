#include "game/encounter/Encounter.h"

#include "game/combat/NameplateManager.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/AudioManager.h"

namespace game {

engine::Ref<Encounter> Encounter::instance;

void Encounter::Awake() {
    instance = engine::Ref<Encounter>(this);
}

void Encounter::OnDestroy() {
    if (instance.GetObject() == this) instance.Reset();
}

void Encounter::CheckForEnd() {
    EncounterManager* manager = EncounterManager::Instance();
    if (!manager || !manager->isPlaying || manager->perpCount > 0 || hasLost || inInterrogation) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        if (isPlayingScenario)
            audio->PlayVarnelsRoundComplete();
        else
            audio->PlayCodeAlertsRoundComplete();
        audio->SwitchToSecondaryAudio();
    }
    EncounterHasEnded();
}

void Encounter::EncounterHasEnded() {
    EncounterManager* manager = EncounterManager::Instance();
    if (!manager) return;
    manager->gameEnded = true;
    manager->isPlaying = false;
    if (manager->encounterCore) manager->encounterCore->StopCoreRoutine();
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance(); hero && hero->nameplate)
        hero->nameplate->ClearEffectedList();
}

}  // namespace game
