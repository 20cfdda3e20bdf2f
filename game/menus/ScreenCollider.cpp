#include "game/menus/ScreenCollider.h"

#include "engine/object/GameObject.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/results/CodeAlertsRewardsHandler.h"
#include "game/results/VarnelsRewardsHandler.h"

namespace game {

void ScreenCollider::EnableScreenCollider(ScreenColliderState colliderState) {
    currentState = colliderState;
    gameObject()->SetActive(true);
}

void ScreenCollider::OnPointerTapped() {
    const ScreenColliderState state = currentState;
    currentState = ScreenColliderState::NotSet;
    switch (state) {
        case ScreenColliderState::NotSet:
            gameObject()->SetActive(false);
            break;
        case ScreenColliderState::CardInfo:
            gameObject()->SetActive(false);
            if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->HideCardInfoTab();
            break;
        case ScreenColliderState::VarnelsRewards:
            if (VarnelsRewardsHandler* screen = VarnelsRewardsHandler::Instance()) screen->UserInteracted();
            gameObject()->SetActive(false);
            break;
        case ScreenColliderState::CodeAlertRewards:
            if (CodeAlertsRewardsHandler* screen = CodeAlertsRewardsHandler::Instance())
                screen->UserInteracted();
            gameObject()->SetActive(false);
            break;
        case ScreenColliderState::ClueCardReward:
            if (EncounterManager* manager = EncounterManager::Instance()) manager->UserInteracted();
            gameObject()->SetActive(false);
            break;
        default:
            // The menu's overlays continue through their own screens.
            break;
    }
}

}  // namespace game
