/*
 * Moves clue cards between the player and a chapter's tally, and turns a full tally into an
 * unlock. Enabling the panel runs CheckForPreviousChapter, which shows either the tally controls
 * or the unlock description and, for the controls, goes on to CheckForPurchase; the + and -
 * buttons end there too. The tally is kept on every record with the chapter's id, while
 * clueAmountOffer is the panel's own copy, reloaded by CheckForPurchase. A full tally leads to
 * PurchaseChapter, at once or through the button, which sets the purchased flag, empties the tally
 * and saves.
 */
#include "game/menus/PurchaseScenario.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/menus/ChapterButton.h"
#include "game/menus/ChapterDifficulty.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/MenuSound.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class C>
void SetObjectActive(const engine::Ref<C>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// Chapter() returns a reference, so the case without a button needs a null pointer that outlives
// the call.
const std::shared_ptr<BaseEncounter> kNoChapter;

std::string Named(const BaseEncounter& chapter) {
    return "chapter " + std::to_string(chapter.id) + " \"" + chapter.scenario.chapterName + "\"";
}
}  // namespace

const std::shared_ptr<BaseEncounter>& PurchaseScenario::Chapter() const {
    return chapterButton ? chapterButton->chapterEncounter : kNoChapter;
}

// Keeps the table's order, which matters because the tally is read back from the last match. The
// result is empty without an encounter table or a chapter, and callers must test for that before
// using back().
std::vector<std::shared_ptr<BaseEncounter>> PurchaseScenario::SameChapter() const {
    std::vector<std::shared_ptr<BaseEncounter>> out;
    EncounterDatabase* encounters = EncounterDatabase::Instance();
    if (!encounters || !Chapter()) return out;
    for (const auto& e : encounters->encounters)
        if (e && e->id == Chapter()->id) out.push_back(e);
    return out;
}

bool PurchaseScenario::ShowsFirstUnlockHint() const {
    const auto& chapter = Chapter();
    return chapter && chapter->id == kFirstUnlockHintChapterID && chapter->isStoryUnlockedEasy &&
           !chapter->scenario.hasPurchasedStoryEasy;
}

void PurchaseScenario::WriteTally(int tally) {
    for (const auto& e : SameChapter()) e->scenario.clueCardsTally = tally;
}

void PurchaseScenario::CheckForPreviousChapter() {
    const auto& chapter = Chapter();
    if (!chapter) return;  // enabled before its entry was filled
    const int difficulty = chapterButton->EntryDifficulty();
    // A negative difficulty means the entry has none yet; both groups of controls then stay as
    // they are.
    if (difficulty >= 0) {
        if (IsUnlockedOn(*chapter, difficulty)) {
            SetActive(clueCardAccessObject, true);
            SetObjectActive(chapterAccessText, false);
            // Reached only for an available chapter, because this call can complete the purchase
            // by itself when the tally is already full.
            CheckForPurchase();
        } else {
            SetActive(clueCardAccessObject, false);
            SetObjectActive(chapterAccessText, true);
            if (chapterAccessText) chapterAccessText->SetText(chapter->unlockDescription);
        }
    }
    if (ShowsFirstUnlockHint()) SetActive(increaseButtonGlowObj, true);
}

void PurchaseScenario::CheckForPurchase() {
    const auto& chapter = Chapter();
    const auto same = SameChapter();
    if (!chapter || same.empty()) return;
    // The last record with the id holds the tally shown, so every list of the chapter shows the same.
    clueAmountOffer = same.back()->scenario.clueCardsTally;
    // Full means equal to the price, so a chapter that costs 0 with an empty tally passes straight
    // on to the unlock choice below.
    if (clueAmountOffer != chapter->scenario.varnelsRequired) {
        SetObjectActive(purchaseCountText, true);
        SetObjectActive(purchaseButton, false);
        return;
    }
    const bool tutorialDone = engine::Preferences::GetInt("Tutorial") != 0;
    // Once the tutorial is done only chapters 6 and 7 open without a tap; before that each chapter
    // does except 44, which waits for its button. Chapter 8, for example, opens at once while
    // "Tutorial" is 0 and shows the button afterwards.
    const bool buyAtOnce =
        tutorialDone ? std::find(std::begin(kAutoUnlockedChapterIDs), std::end(kAutoUnlockedChapterIDs),
                                 chapter->id) != std::end(kAutoUnlockedChapterIDs)
                     : chapter->id != kTutorialUnlockButtonChapterID;
    if (buyAtOnce) {
        // The two methods cannot call each other endlessly: PurchaseChapter comes back here only
        // when the tally is below the price, and at this point they are equal.
        PurchaseChapter();
        return;
    }
    SetObjectActive(purchaseCountText, false);
    SetObjectActive(purchaseButton, true);
    PlayMenuSound(&AudioManager::PlayUnlockAppear);
}

// Redraws from clueAmountOffer each frame, so the methods that change it need not touch the text
// or the bar. With 3 cards of 12 the text reads "3 / 12" and the bar stands at 0.25; the cast to
// float is needed, as whole-number division would give 0.
void PurchaseScenario::LateUpdate() {
    const int price = Chapter() ? Chapter()->scenario.varnelsRequired : 0;
    if (purchaseCountText)
        purchaseCountText->SetText(std::to_string(clueAmountOffer) + " / " + std::to_string(price));
    // A price of 0 with clue cards in the tally (an old save) reads as a full bar.
    if (cardCountBarImage)
        cardCountBarImage->SetFillAmount(clueAmountOffer <= 0 ? 0.0f
                                         : price <= 0         ? 1.0f
                                                              : static_cast<float>(clueAmountOffer) / price);
}

void PurchaseScenario::IncrementAmount() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    const auto& chapter = Chapter();
    Player* player = Player::Instance();
    if (!chapter || !player) {
        engine::Log::Error("PurchaseScenario: no chapter or no player; the clue card was not moved");
        return;
    }
    if (player->varnels > 0) {
        // The card leaves the player only if the tally has room for it, so cards in hand and cards
        // in the tally keep the same sum. DecrementAmount keeps it in the other direction.
        if (clueAmountOffer < chapter->scenario.varnelsRequired) {
            ++clueAmountOffer;
            WriteTally(clueAmountOffer);
            --player->varnels;
        }
        if (ShowsFirstUnlockHint()) SetActive(increaseButtonGlowObj, false);
    } else if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) {
        menu->OpenNotEnoughClueCardsWindow();
    }
    // This card may have been the last one needed: at a price of 5, the press from 4 to 5 ends in
    // the unlock or in the button appearing.
    CheckForPurchase();
}

void PurchaseScenario::DecrementAmount() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    Player* player = Player::Instance();
    if (!Chapter() || !player) {
        engine::Log::Error("PurchaseScenario: no chapter or no player; the clue card was not moved");
        return;
    }
    if (clueAmountOffer > 0) {
        --clueAmountOffer;
        WriteTally(clueAmountOffer);
        ++player->varnels;
        if (ShowsFirstUnlockHint()) SetActive(increaseButtonGlowObj, true);
    }
    // Taking a card out of a full tally, such as 5 down to 4, hides the unlock button again and
    // brings the count back.
    CheckForPurchase();
}

// All the checks come before the first write, so a refused press changes no flag and no stored
// tally.
void PurchaseScenario::PurchaseChapter() {
    const auto& chapter = Chapter();
    const auto same = SameChapter();
    if (!chapter || same.empty()) {
        engine::Log::Error(
            "PurchaseScenario: the chapter is not in the encounter table; nothing is unlocked");
        return;
    }
    const int difficulty = chapterButton->EntryDifficulty();
    if (difficulty < 0) {
        engine::Log::Error("PurchaseScenario: the entry of " + Named(*chapter) +
                           " has no difficulty; nothing is unlocked");
        return;
    }
    // A second press, or a button left showing by another list of the same chapter, must neither save
    // again nor open a chapter whose tally does not hold its price.
    if (IsPurchasedOn(*chapter, difficulty)) {
        engine::Log::Warning("PurchaseScenario: " + Named(*chapter) +
                             " is already unlocked; the press is ignored");
        return;
    }
    // Read from the record and not from clueAmountOffer, which may be out of date if another panel
    // of the same chapter has moved cards since.
    const int tally = same.back()->scenario.clueCardsTally;
    if (tally < chapter->scenario.varnelsRequired) {
        engine::Log::Warning("PurchaseScenario: " + Named(*chapter) + " needs " +
                             std::to_string(chapter->scenario.varnelsRequired) + " clue cards and holds " +
                             std::to_string(tally) + "; it stays locked");
        // Reloads the shown count from the records and hides the button, since the tally is below
        // the price.
        CheckForPurchase();
        return;
    }
    // The flag belongs to one difficulty, but the tally is a single number per record. Marking all
    // records keeps every list of the chapter in agreement, and the reset to 0 makes another
    // difficulty start from an empty tally.
    for (const auto& e : same) {
        *PurchasedFlag(*e, difficulty) = true;
        e->scenario.clueCardsTally = 0;
    }
    clueAmountOffer = 0;
    SetActive(chapterButton->lockedObject, false);
    SetActive(chapterButton->unlockedObject, true);
    // Saving comes after the flags and tallies are written, so the saver finds both in their final
    // state. Without a saver the unlock still holds in memory.
    if (SaveAndLoadManager* saver = SaveAndLoadManager::Instance())
        saver->SaveKorvanDeck();
    else
        engine::Log::Error("PurchaseScenario: no SaveAndLoadManager is loaded; the unlock of " +
                           Named(*chapter) + " is not saved yet");
    PlayMenuSound(&AudioManager::PlayUnlock);
}

}  // namespace game
