/*
 * Lets one overlay at a time wait for a tap anywhere on the screen. Current finds the catcher to
 * arm, EnableScreenCollider stores the overlay's state and switches the catcher on, and
 * OnPointerTapped clears that state, passes the tap to the matching manager and normally switches
 * the catcher off. There is room for a single state, so arming again before the tap replaces the
 * overlay that was waiting.
 */
#include "game/menus/ScreenCollider.h"

#include "engine/object/GameObject.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ShopManager.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "game/results/CodeAlertsRewardsHandler.h"
#include "game/results/VarnelsRewardsHandler.h"

namespace game {

namespace {
// The states of the menu's own modal overlays, which take the menu's buttons out of reach while armed.
bool IsMenuModal(ScreenColliderState state) {
    return state == ScreenColliderState::MainMenuCanvasPurchaseWindow ||
           state == ScreenColliderState::MainMenuCanvasLevelUp || state == ScreenColliderState::PackResultsAnim;
}
}  // namespace

ScreenCollider* ScreenCollider::Current() {
    const PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
    // An encounter camera that names no catcher falls through to the woken one as well.
    if (camera && camera->screenCollider) return camera->screenCollider.TryGet();
    return woken_.TryGet();
}

void ScreenCollider::Awake() {
    // The last catcher to wake replaces any earlier one.
    woken_ = engine::Ref<ScreenCollider>(this);
}

void ScreenCollider::EnableScreenCollider(ScreenColliderState colliderState) {
    currentState = colliderState;
    // In OnPointerTapped only the purchase window case turns the ray caster on again; the level-up
    // and pack cases just hand the tap to the menu.
    if (IsMenuModal(colliderState))
        if (MainMenuCanvas* menu = MainMenuCanvas::Instance(); menu && menu->rayCaster)
            menu->rayCaster->SetEnabled(false);
    gameObject()->SetActive(true);
}

void ScreenCollider::OnPointerTapped() {
    const ScreenColliderState state = currentState;
    // Cleared before any handler runs, so a second tap cannot continue the same overlay twice.
    // From here on the local copy says what was armed.
    currentState = ScreenColliderState::NotSet;
    switch (state) {
        // A catcher left up because the menu was absent ends here: the first tap disarms it, the
        // second switches it off.
        case ScreenColliderState::NotSet:
            gameObject()->SetActive(false);
            break;
        case ScreenColliderState::CardInfo:
            gameObject()->SetActive(false);
            if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->HideCardInfoTab();
            break;
        // The handler runs before the switch-off here, so a handler that armed the catcher again
        // within this call would see it go dark.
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
        case ScreenColliderState::MainMenuCanvasPurchaseWindow: {
            // Without the menu the tap only disarms; the catcher stays up for the next one.
            MainMenuCanvas* menu = MainMenuCanvas::Instance();
            if (!menu) break;
            if (menu->rayCaster) menu->rayCaster->SetEnabled(true);
            if (ShopManager* shop = menu->shopManager.TryGet()) shop->ReturnPurchaseWindowToIdle();
            gameObject()->SetActive(false);
            PlayMenuSound(&AudioManager::PlayMainMenuGeneralBack);
            break;
        }
        case ScreenColliderState::MainMenuCanvasLevelUp:
        case ScreenColliderState::PackResultsAnim: {
            MainMenuCanvas* menu = MainMenuCanvas::Instance();
            if (!menu) break;
            // Tests the local copy, because currentState is already NotSet by now.
            if (state == ScreenColliderState::MainMenuCanvasLevelUp)
                menu->UserInteractedWithLevelUp();
            else
                menu->UserInteractedWithPackResultsAnim();
            gameObject()->SetActive(false);
            break;
        }
        default:
            break;
    }
}

}  // namespace game
