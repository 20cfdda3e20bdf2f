/*
 * Switches the menu's tabs and works out the marks on them. LateUpdate refreshes the golden shop
 * mark and, through CheckCardUpgradesOnChange, the first deck mark; change counters keep the
 * preference read and the card scan from being repeated on frames where nothing changed. The
 * second deck mark is set by CheckLevelUpCards, outside the frame update, and the first mark gives
 * way to it.
 */
#include "game/menus/ScreenSelect.h"

#include <cstdint>

#include "engine/platform/Preferences.h"
#include "game/core/CardDatabase.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/encounter/EncounterDatabase.h"

namespace game {

namespace {
// A level row that exists and is not the last; a card whose level lies outside its rows never counts.
const CardLevel* RowBelowTheLast(const BaseCard& card) {
    const int rows = card.LevelCount();
    // Levels count from 1 and rows from 0: with 5 rows, level 4 uses row 3, while level 5 is the
    // last and gives null.
    if (card.currentLevel < 1 || card.currentLevel >= rows) return nullptr;
    return (*card.cardLevel)[static_cast<size_t>(card.currentLevel - 1)].get();
}

bool CanBeUpgraded(const BaseCard& card) {
    const CardLevel* row = RowBelowTheLast(card);
    return card.isUnlocked && row && card.currentXpCount >= row->xpNeededForNextLevel;
}
}  // namespace

void ScreenSelect::ChangeState(int state) {
    // Stored before the animator test, so the shared tab number is kept even without an animator.
    screenState = state;
    if (!anim) return;
    anim->SetTrigger("Trigger");
    anim->SetInteger("State", state);
}

void ScreenSelect::CheckForGoldenState() {
    Player* player = Player::Instance();
    if (!player || !goldenShopObj) return;
    // The daily pack may switch the mark on or off, while the four-hour gift further down can only
    // switch it on. That order lets a due gift show even when today's pack has been taken.
    if (PostTutorialDone()) {
        EncounterDatabase* encounters = EncounterDatabase::Instance();
        auto chapter = encounters ? encounters->FindByID(kGoldenShopEncounterID) : nullptr;
        if (chapter && chapter->scenario.hasCompleted)
            goldenShopObj->SetActive(player->GetPurchasedDayPackStartTime() != GameTimeManager::GetDay());
    }
    // The clock is read only where the gift can be due. In 64 bits: a start mark from a damaged save must
    // not overflow the difference.
    if (player->level < 2) return;
    const int64_t sinceFourHourPack =
        static_cast<int64_t>(GameTimeManager::GetEpochTime()) - player->GetPurchasedFourHourPackStartTime();
    // The limit itself does not count: after 14400 seconds the gift is not yet due, after 14401 it
    // is.
    if (sinceFourHourPack > kFourHourPackSeconds) goldenShopObj->SetActive(true);
}

bool ScreenSelect::PostTutorialDone() {
    const uint64_t changes = engine::Preferences::Changes();
    // preferencesRead_ forces the first read; without it a change counter still at 0 would match
    // the initial mark and the preference would go unread.
    if (!preferencesRead_ || changes != checkedPreferences_) {
        postTutorialDone_ = engine::Preferences::GetInt("PostTutorial") == 1;
        checkedPreferences_ = changes;
        preferencesRead_ = true;
    }
    return postTutorialDone_;
}

bool ScreenSelect::SecondMarkShown() const {
    // Goes by the whole hierarchy, so a mark under a switched-off parent counts as not shown.
    return exclamationDeck2Obj && exclamationDeck2Obj->activeInHierarchy();
}

void ScreenSelect::CheckCardUpgrades() {
    bool found = false;
    CardDatabase* cards = CardDatabase::Instance();
    if (cards)
        cards->ForEachUnlockedCardOfTypes({CardType::Action, CardType::Trait},
                                          [&found](const auto& card) { found = found || CanBeUpgraded(*card); });
    // Remembers everything the result was based on, a null database included, for
    // CheckCardUpgradesOnChange to compare against.
    checkedCards_ = cards;
    checkedChanges_ = cards ? cards->cardChanges : 0;
    checkedSecondShown_ = SecondMarkShown();
    if (exclamationDeckObj) exclamationDeckObj->SetActive(found && !checkedSecondShown_);
}

void ScreenSelect::CheckCardUpgradesOnChange() {
    const CardDatabase* cards = CardDatabase::Instance();
    // The pointer comparison catches a database that was replaced or unloaded, and the counter
    // catches changes inside the same one.
    if (cards == checkedCards_ && (!cards || cards->cardChanges == checkedChanges_) &&
        SecondMarkShown() == checkedSecondShown_)
        return;
    CheckCardUpgrades();
}

void ScreenSelect::CheckLevelUpCards() {
    CardDatabase* cards = CardDatabase::Instance();
    Player* player = Player::Instance();
    if (!cards || !player || !exclamationDeck2Obj) return;
    // One match is enough. With the hero at level 3 and cards of 5 levels, a card at level 2 puts
    // the mark up and a card at level 3 does not; a card at level 5 never does.
    for (CardType type : {CardType::SpecialAction, CardType::Interrogation})
        for (const auto& card : cards->GetUnlockedCardsByType(type))
            if (card && card->currentLevel < card->LevelCount() && card->currentLevel < player->level) {
                exclamationDeck2Obj->SetActive(true);
                return;
            }
    exclamationDeck2Obj->SetActive(false);
}

void ScreenSelect::OnEnable() {
    CheckCardUpgrades();
}

void ScreenSelect::LateUpdate() {
    CheckForGoldenState();
    CheckCardUpgradesOnChange();
}

}  // namespace game
