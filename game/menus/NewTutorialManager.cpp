/*
 * Steers the tutorial: it builds the hero's deck for the current part, locks and unlocks hand
 * slots for the lessons, and ends in the main menu. GetTutorialProgress reads progress, which
 * nothing here advances, passes cards from CardDatabase to KorvanDeckManager, then saves and
 * deals. The lesson methods change the dealt hand, so they come after it. Finishing and skipping
 * both go through LoadMainMenu, where ending_ lets a single LoadMainMenuRoutine run.
 */
#include "game/menus/NewTutorialManager.h"

#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/CardDatabase.h"
#include "game/core/EnableMainDatabases.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/core/ShowObject.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/results/DailyRoster.h"
#include "game/services/ServiceEvents.h"

namespace game {

namespace {

// The deck of each part that builds one, Part1 to Part5, and the cards it unlocks.
struct PartSetUp {
    std::vector<int> deck;
    std::vector<int> unlocks;
};
// The part's enum value is the row index, so the rows must follow the enum. A deck lists eight
// ids, repeats being further copies, while the second list holds only what is new: the second row
// adds card 13 and unlocks just that. Id 0 is a real card, not an empty slot.
const PartSetUp kParts[] = {
    {{54, 91, 11, 0, 54, 91, 11, 0}, {54, 91, 11, 0}},
    {{54, 91, 11, 0, 91, 11, 0, 13}, {13}},
    {{54, 91, 11, 0, 13, 0, 13, 3}, {3}},
    {{54, 91, 11, 0, 13, 3, 3, 6}, {6}},
    {{54, 91, 11, 6, 0, 3, 13, 46}, {46}},
};
constexpr int kTraitCard = 64;
constexpr int kSkipBonusCard = 20;

// Slot i shows the card, which becomes entry i of the hand.
void SetHandCard(KorvanDeckManager& decks, size_t i, const std::shared_ptr<BaseCard>& card) {
    // With a null card or an index past the display, the slot keeps its present card and look.
    if (!card || i >= decks.cardsOnDisplay.size()) return;
    decks.cardsOnDisplay[i] = card;
    if (i < decks.cardPool.size() && decks.cardPool[i]) decks.cardPool[i]->StyleCard(card);
}

// A missing table and an unknown id both end in a logged null. Each caller tests for it, so a bad
// id costs one card and not the whole set-up.
std::shared_ptr<BaseCard> TableCard(int id) {
    CardDatabase* table = CardDatabase::Instance();
    std::shared_ptr<BaseCard> card = table ? table->FindByID(id) : nullptr;
    if (!card)
        engine::Log::Error("NewTutorialManager: card " + std::to_string(id) + " is not in the card table");
    return card;
}

void Unlock(const std::vector<int>& ids) {
    CardDatabase* table = CardDatabase::Instance();
    if (!table) return;
    for (int id : ids)
        if (std::shared_ptr<BaseCard> card = TableCard(id)) table->IncrementAndUnlockCard(card);
}

// Only adds locks: slots below first keep the state they had.
void LockFrom(size_t first) {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
        for (size_t i = first; i < decks->cardPool.size(); ++i)
            if (decks->cardPool[i]) decks->cardPool[i]->isDisabled = true;
}

int CurrentDeck() {
    const Player* player = Player::Instance();
    return player ? player->currentDeck : 0;
}

// Runs after every deck change of a set-up; a change made later would miss this save and this
// deal.
void SaveAndDeal(KorvanDeckManager& decks) {
    if (SaveAndLoadManager* save = SaveAndLoadManager::Instance()) save->SaveKorvanDeck();
    decks.DisplayStarterHand();
}

}  // namespace

void NewTutorialManager::Awake() {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->isTutorial = true;
}

// Appends, so callers clear tutorialDeck first; otherwise the previous part's cards would stay in
// front.
void NewTutorialManager::SetTutorialDeck(const std::vector<int>& ids) {
    for (int id : ids)
        if (std::shared_ptr<BaseCard> card = TableCard(id)) tutorialDeck.push_back(card);
}

void NewTutorialManager::GiveCoreHandsAndTrait() {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    CardDatabase* table = CardDatabase::Instance();
    if (!decks || !table) return;
    decks->AddCardsToSecondaryDeck(table->GetCoreCardsByType(CardType::SpecialAction), CurrentDeck(), true);
    decks->AddCardsToInterrogationDeck(table->GetCoreCardsByType(CardType::Interrogation), CurrentDeck(),
                                       true);
    if (std::shared_ptr<BaseCard> trait = TableCard(kTraitCard)) decks->AddCardToTraitSlot(trait, true);
}

void NewTutorialManager::ShowHandExtras(bool show) {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (!decks) return;
    if (decks->altHandTransform) decks->altHandTransform->gameObject()->SetActive(show);
    ShowObject(decks->swapHandsObject, show);
    if (decks->traitCard) decks->traitCard->gameObject()->SetActive(show);
    ShowObject(decks->traitBar, show);
}

void NewTutorialManager::GetTutorialProgress() {
    tutorialDeck.clear();
    const int part = static_cast<int>(progress);
    // Guards the kParts index below as well as rejecting values that are no part.
    if (part < static_cast<int>(TutorialProgress::Part1) ||
        part > static_cast<int>(TutorialProgress::Part7)) {
        engine::Log::Error("NewTutorialManager: tutorial progress " + std::to_string(part) +
                           " is not a part; the hero is not set up");
        return;
    }
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (!decks) return;
    if (part <= static_cast<int>(TutorialProgress::Part5)) {
        const PartSetUp& setUp = kParts[part];
        SetTutorialDeck(setUp.deck);
        Unlock(setUp.unlocks);
        decks->AddCardsToDeck(tutorialDeck, CurrentDeck(), true);
        if (progress == TutorialProgress::Part1) GiveCoreHandsAndTrait();
        SaveAndDeal(*decks);
    }
    // Part1 hides the second hand and the trait after the deal and stops before Load; later parts
    // go on to it.
    if (progress == TutorialProgress::Part1) {
        ShowHandExtras(false);
        return;
    }
    // Part6 and Part7 build no deck and come straight here with tutorialDeck empty.
    decks->Load(true, false);
    if (part >= static_cast<int>(TutorialProgress::Part5)) {
        if (decks->traitCard) decks->traitCard->gameObject()->SetActive(true);
        ShowObject(decks->traitBar, true);
    }
}

void NewTutorialManager::GetTutorialMainMenuProgress() {
    if (progress != TutorialProgress::Part5) return;
    ShowObject(introductionToPatrolTextP1, true);
    ShowObject(introductionToPatrolObj, true);
}

// A null card leaves slot 0 as it was, but the other slots are still locked.
void NewTutorialManager::LockAndSetCard(std::shared_ptr<BaseCard> card) {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (!decks) return;
    SetHandCard(*decks, 0, card);
    LockFrom(1);
}

void NewTutorialManager::GetDodgeEncounterCards() {
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (!decks) return;
    const int ids[] = {46, 54, 91, 13};
    for (size_t i = 0; i < 4; ++i) SetHandCard(*decks, i, TableCard(ids[i]));
    if (!decks->cardPool.empty() && decks->cardPool[0]) decks->cardPool[0]->isDisabled = true;
}

void NewTutorialManager::UnlockCards() {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
        for (const auto& slot : decks->cardPool)
            if (slot) slot->isDisabled = false;
}

// Slot 0 keeps its state, so a lock set by GetDodgeEncounterCards has to be lifted with
// UnlockCards.
void NewTutorialManager::UseDodgeEncounterCard() {
    LockFrom(1);
}

void NewTutorialManager::LoadMainMenu() {
    if (ending_) {
        engine::Log::Warning("NewTutorialManager: the tutorial is already ending; the second end is ignored");
        return;
    }
    // Set before the routine starts and never cleared, so each instance ends the tutorial once.
    ending_ = true;
    StartCoroutine(LoadMainMenuRoutine());
}

void NewTutorialManager::OnButtonSkipTutorialPressed() {
    // Tested before anything changes: LoadMainMenu's own test would come too late to stop the
    // cards being unlocked again.
    if (ending_) {
        engine::Log::Warning("NewTutorialManager: the tutorial is already ending; the skip is ignored");
        return;
    }
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    tutorialDeck.clear();
    SetTutorialDeck(kParts[static_cast<int>(TutorialProgress::Part5)].deck);
    // A copy, so the bonus card does not enter the table. These eight ids are the unlocks of all
    // five parts together (54, 91, 11, 0, 13, 3, 6, 46); card 20 makes nine.
    std::vector<int> unlocks = kParts[static_cast<int>(TutorialProgress::Part5)].deck;
    unlocks.push_back(kSkipBonusCard);
    Unlock(unlocks);
    if (decks) {
        decks->AddCardsToDeck(tutorialDeck, CurrentDeck(), true);
        GiveCoreHandsAndTrait();
        SaveAndDeal(*decks);
    }
    ShowHandExtras(true);
    LoadMainMenu();
}

engine::Routine NewTutorialManager::LoadMainMenuRoutine() {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->isTutorial = false;
    // Written before the menu loads: a game stopped during the load starts in the menu next time.
    engine::Preferences::SetInt("Tutorial", 1);
    engine::Preferences::SetInt("IsFromNewTutorial", 1);
    ServiceEvents::Send(ServiceEvents::Pair::TutorialComplete);
    if (EnableMainDatabases* databases = EnableMainDatabases::Instance()) databases->EnableDatabases();
    Player* player = Player::Instance();
    if (player) {
        player->dailyPerpsArrested = 0;
        player->dailyCodeAlertsResponded = 0;
        player->dailyVarnelPlayed = 0;
        player->dailyCardsReceived = 0;
        player->dailyPerpsInterrogated = 0;
    }
    auto& scenes = engine::Engine::Current().Scenes();
    // Additive, so the tutorial scene, and this routine with it, lives on until the unload at the
    // end.
    operation = scenes.LoadSceneAsync("MainMenu", engine::LoadSceneMode::Additive);
    while (operation && !operation->isDone) co_await engine::NextFrame{};
    ShowHandExtras(true);
    // Fetched again because frames have passed and the loaded scene may have changed the instance.
    player = Player::Instance();
    if (DailyRoster* roster = DailyRoster::Instance(); roster && player) {
        // The order must match dailyTasks: entry 0 takes the arrests, entry 4 the interrogations.
        // A roster of three tasks takes the first three counts.
        const int counts[] = {player->dailyPerpsArrested, player->dailyCodeAlertsResponded,
                              player->dailyVarnelPlayed, player->dailyCardsReceived,
                              player->dailyPerpsInterrogated};
        for (size_t i = 0; i < 5 && i < roster->dailyTasks.size(); ++i)
            roster->dailyTasks[i].currentValue = counts[i];
    }
    scenes.UnloadSceneAsync("Tutorial");
}

}  // namespace game
