/*
 * Lets the player tap a downed perp to bring the camera in for questioning, and each frame matches
 * the icon's collider and animator to whether a fight is running.
 */
#include "game/presentation/PerpClueIcon.h"

#include "engine/platform/Preferences.h"
#include "game/combat/PerpManager.h"
#include "game/core/ShowObject.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/TutorialDataSceneManager.h"
#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

void PerpClueIcon::OnPointerTapped() {
    // The interrogation hint is hidden only while the stored tutorial value is 0.
    if (engine::Preferences::GetInt("Tutorial") == 0)
        if (TutorialDataSceneManager* hints = TutorialDataSceneManager::Instance())
            ShowObject(hints->interrogationObj, false);
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance()) hero->TurnOffAllFPSKorvanEquipment();
    if (PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance())
        camera->MoveCameraForInterrogation(assignedPerp.TryGet());
}

void PerpClueIcon::LateUpdate() {
    const EncounterManager* manager = EncounterManager::Instance();
    if (!manager) return;
    const PerpManager* perp = assignedPerp.TryGet();
    const bool on = !manager->isPlaying;
    // Reached only with no fight running, so a fight still switches a dead perp's icon off.
    if (on && perp && perp->isDead) return;
    if (coll) coll->SetEnabled(on);
    if (pulseAnimator) pulseAnimator->SetEnabled(on);
}

}  // namespace game
