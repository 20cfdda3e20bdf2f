/*
 * Lays out a results panel's reward icons in slots and takes the player from the encounter to a
 * menu screen. The layout picks one of two slot sets by whether a card was won; with a card it
 * also starts a coroutine that waits for the idle flag, which the animation hook at the end
 * raises. Each button handler leaves the encounter first, then opens its own menu page and the
 * main menu canvas.
 */
#include "game/results/ResultsVisualHandler.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/encounter/Encounter.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/menus/MainMenuCanvas.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void ResultsVisualHandler::HideResultsScreen() {
    Show(resultsUI, false);
}

void ResultsVisualHandler::OrganiseRewardLayout() {
    // Booster and star icons of an earlier layout go off first; credits and experience are left
    // out because they are placed on every call.
    for (const auto* icon : {&generalBooster, &armourBooster, &tekBooster, &mediBooster, &firstStar, &secondStar,
                             &thirdStar})
        Show(*icon, false);
    Show(cardEarned, wasCardRewarded);
    if (wasCardRewarded) StartCoroutine(WaitBeforeCardRewardAnim());
    const auto& slots = wasCardRewarded ? pos : posNoCard;
    size_t next = 0;
    const auto place = [&](const engine::Ref<engine::GameObject>& icon) {
        if (next >= slots.size()) {
            // Only five slots: a sixth icon keeps its place rather than reading past them.
            engine::Log::Warning("ResultsVisualHandler: no slot left for " + (icon ? icon->name : std::string("an icon")));
            return;
        }
        // The slot is used up even when the icon is missing, so the icons after it keep their
        // positions.
        const engine::Ref<engine::RectTransform>& slot = slots[next++];
        if (!icon || !slot) return;
        icon->transform()->localPosition = slot->transform()->localPosition;
        icon->transform()->localScale = slot->transform()->localScale;
        icon->SetActive(true);
    };
    place(credits);
    place(experience);
    if (generalEarned < 1) return;
    // With all four boosters earned, general, armour and tek take slots 2 to 4; the medi icon then
    // finds next at 5 and stays hidden by the loop above.
    place(generalBooster);
    if (armourEarned >= 1) place(armourBooster);
    if (techEarned >= 1) place(tekBooster);
    if (mediEarned >= 1) place(mediBooster);
}

// Checks the flag once a frame and plays the make-room state only after the panel is idle; if the
// flag is already up, it plays at once.
engine::Routine ResultsVisualHandler::WaitBeforeCardRewardAnim() {
    while (!inResultIdle) co_await engine::NextFrame{};
    if (resultsAnimator) resultsAnimator->Play(kMakeRoomState);
}

void ResultsVisualHandler::LeaveEncounter() {
    Show(resultsUI, false);
    UnloadEncounterScene();
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) {
        decks->SetActiveCards(false);
        Show(decks->korvanCam, false);
    }
}

void ResultsVisualHandler::OnShopButtonPressed() {
    LeaveEncounter();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) {
        menu->ShowShop(false);
        menu->ShowMainMenuCanvas();
    }
}

void ResultsVisualHandler::OnDeckButtonPressed() {
    LeaveEncounter();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) {
        menu->ShowDeck(false);
        menu->ShowMainMenuCanvas();
    }
}

void ResultsVisualHandler::OnKorvanButtonPressed() {
    LeaveEncounter();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) {
        menu->ShowKorvanStats(false);
        menu->ShowMainMenuCanvas();
    }
}

void ResultsVisualHandler::OnStoryButtonPressed() {
    LeaveEncounter();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) {
        menu->ShowTarvos();
        menu->ShowStory(false, false);
        menu->ShowMainMenuCanvas();
    }
}

void ResultsVisualHandler::OnCodeAlertButtonPressed() {
    LeaveEncounter();
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) {
        menu->ShowTarvos();
        menu->ShowPatrol(false);
        menu->ShowMainMenuCanvas();
    }
}

void ResultsInIdle::OnStateEnter(engine::Animator&) {
    if (ResultsVisualHandler* handler = ResultsVisualHandler::Instance()) handler->inResultIdle = true;
}

}  // namespace game
