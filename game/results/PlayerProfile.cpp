/*
 * Shows the hero's stats and his trait cards, and lets credits unlock or upgrade a trait and a
 * manual one be selected. GetKorvanStats is the centre: it throws the old rows away, redraws the
 * stats and builds a row for every trait in display order. Each row's buttons carry its index into
 * the traits list, which TraitAt turns back into a card. The actions change the card or the player
 * and then call GetKorvanStats again, so the screen is rebuilt rather than patched.
 */
#include "game/results/PlayerProfile.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/core/CardDatabase.h"
#include "game/core/Player.h"
#include "game/encounter/AutoTraitHandler.h"
#include "game/encounter/Trait.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/results/LevelProgress.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowStat(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& bar, int have, int of) {
    SetText(label, engine::Format("{0} / {1}", have, of));
    if (bar) bar->SetFillAmount(ProgressFill(have, of));
}

void ShowButton(const engine::Ref<engine::Button>& button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

// The button calls `action` with the row's index; the row is rebuilt, so nothing is left behind.
void Wire(const engine::Ref<engine::Button>& button, PlayerProfile& profile, void (PlayerProfile::*action)(int),
          int index) {
    if (!button) return;
    // The listener holds a Ref and looks it up at each press, so a press that outlives the screen
    // does nothing.
    const engine::Ref<PlayerProfile> screen(&profile);
    button->onClick.AddListener([screen, action, index] {
        if (PlayerProfile* p = screen.TryGet()) (p->*action)(index);
    });
}

// The price of the card's next level; none at its last level or when its rows do not say.
std::optional<int> NextLevelCost(const BaseCard& card) {
    // Levels count from 1 and rows from 0: with five levels, a card at level 4 reads row 3, and at
    // level 5 there is no price.
    if (card.currentLevel < 1 || card.currentLevel >= card.LevelCount()) return std::nullopt;
    const auto& row = (*card.cardLevel)[static_cast<size_t>(card.currentLevel - 1)];
    if (!row) return std::nullopt;
    return row->costNeededForNextLevel;
}

}  // namespace

// Often runs from inside a press on one of these very rows, which is why they are hidden now and
// only destroyed later.
void PlayerProfile::GetKorvanStats() {
    for (const auto& row : traitObjects)
        if (row) {
            // Gone from the screen now; the object itself goes at the end of the frame.
            row->SetActive(false);
            engine::Destroy(row.Get());
        }
    traitObjects.clear();
    // Emptied along with the rows, so if DisplayTraits stops early no index can reach a card that
    // is no longer listed.
    traits.clear();
    DisplayStats();
    DisplayTraits();
}

void PlayerProfile::DisplayStats() {
    const Player* player = Player::Instance();
    if (!player) return;
    ShowStat(level, levelProgressBar, player->level, static_cast<int>(player->korvanLevel.size()));
    // Where the level needs no more experience, ProgressFill draws the bar full.
    ShowStat(xp, xpProgressBar, player->experience, player->LevelRow(player->level).xpNextLevel);
    ShowStat(hp, hpProgressBar, player->health, player->MaxHealth());
    ShowStat(ap, apProgressBar, player->armour, player->MaxArmour());
}

void PlayerProfile::DisplayTraits() {
    const CardDatabase* cards = CardDatabase::Instance();
    if (!cards) return;
    if (!traitPrefab || !scrollViewContent) {
        engine::Log::Error("PlayerProfile: no traitPrefab or scrollViewContent assigned; the traits are not listed");
        return;
    }
    traits = cards->GetCardsByType(CardType::Trait);
    // Nulls go first, because the sort and StyleRow both dereference every card.
    std::erase(traits, nullptr);
    // Stable, so traits with the same displayOrder keep the order the database gave them.
    std::stable_sort(traits.begin(), traits.end(),
                     [](const auto& a, const auto& b) { return a->displayOrder < b->displayOrder; });
    for (size_t i = 0; i < traits.size(); ++i) {
        engine::GameObject* object = engine::Instantiate(traitPrefab.Get(), scrollViewContent.Get());
        object->SetActive(true);
        // Noted before the component check, so that a row without a Trait is also removed at the
        // next rebuild.
        traitObjects.emplace_back(object);
        Trait* row = object->GetComponent<Trait>();
        if (!row) {
            engine::Log::Error("PlayerProfile: the traitPrefab has no Trait; its rows stay empty");
            continue;
        }
        StyleRow(*row, *traits[i], static_cast<int>(i));
        // Rows of the other kind are built and hidden rather than skipped, which keeps row number
        // and list index the same for both kinds.
        if (row->type != type) object->SetActive(false);
    }
}

// Relies on a freshly made row: it sets only what differs from the prefab and adds listeners
// without removing old ones. An unlocked card offers an upgrade and a selection; a locked one
// offers an unlock, or names the level it waits for.
void PlayerProfile::StyleRow(Trait& row, const BaseCard& card, int index) {
    const Player* player = Player::Instance();
    row.type = card.traitType;
    SetText(row.traitName, card.cardName);
    SetText(row.levelCount, engine::Format("Level: {0}", card.currentLevel));
    if (row.traitArtwork) row.traitArtwork->SetSprite(card.artwork);
    SetText(row.description, card.cardDescription);
    row.traitID = index;
    if (card.isUnlocked) {
        if (const std::optional<int> cost = NextLevelCost(card)) {
            SetText(row.upgradeButtonText, engine::Format("UPGRADE\n {0}", *cost));
            Wire(row.upgradeButton, *this, &PlayerProfile::UpgradeTrait, index);
        } else {
            SetText(row.upgradeButtonText, "MAX LEVEL");
            if (row.upgradeButton) row.upgradeButton->interactable = false;
        }
        // A trait already in the deck keeps its select button in view but cannot be chosen a
        // second time.
        if (card.isInDeck) {
            if (row.selectTraitButton) row.selectTraitButton->interactable = false;
        } else {
            ShowButton(row.selectTraitButton, true);
            Wire(row.selectTraitButton, *this, &PlayerProfile::SelectTrait, index);
        }
        // Comes last because the branch above may just have shown the button; automatic traits are
        // never picked by hand.
        if (card.traitType == TraitType::Auto) ShowButton(row.selectTraitButton, false);
        return;
    }
    ShowButton(row.selectTraitButton, false);
    if (row.unlockOverlay) row.unlockOverlay->gameObject()->SetActive(true);
    // Below the required level no listener is wired, and this is where that level is enforced:
    // UnlockTrait itself looks only at the credits and the unlocked flag.
    if (player && player->level < card.unlockAtLevel) {
        SetText(row.upgradeButtonText, engine::Format("UNLOCK AT LEVEL {0}", card.unlockAtLevel));
        if (row.upgradeButton) row.upgradeButton->interactable = false;
    } else {
        SetText(row.upgradeButtonText, engine::Format("UNLOCK\n {0}", card.unlockCost));
        Wire(row.upgradeButton, *this, &PlayerProfile::UnlockTrait, index);
    }
}

void PlayerProfile::AutoTraitsSelected() {
    // Set before the rebuild, which hides the rows whose kind differs from it.
    type = TraitType::Auto;
    if (autoButtons) autoButtons->SetActive(true);
    if (manualButtons) manualButtons->SetActive(false);
    GetKorvanStats();
}

void PlayerProfile::ManualTraitsSelected() {
    type = TraitType::Manual;
    if (manualButtons) manualButtons->SetActive(true);
    if (autoButtons) autoButtons->SetActive(false);
    GetKorvanStats();
}

// Returns shared ownership, so the card stays alive for the caller even after a rebuild empties
// the list.
std::shared_ptr<BaseCard> PlayerProfile::TraitAt(int index) const {
    if (index >= 0 && index < static_cast<int>(traits.size()) && traits[static_cast<size_t>(index)])
        return traits[static_cast<size_t>(index)];
    engine::Log::Error("PlayerProfile: no trait at row " + std::to_string(index) + "; nothing is done");
    return nullptr;
}

void PlayerProfile::UnlockTrait(int index) {
    const std::shared_ptr<BaseCard> card = TraitAt(index);
    Player* player = Player::Instance();
    // Credits equal to the cost are enough: 200 credits and a cost of 200 leave 0. An already
    // unlocked card is turned away before anything is paid.
    if (!card || !player || card->isUnlocked || player->credits < card->unlockCost) return;
    player->credits -= card->unlockCost;
    card->isUnlocked = true;
    card->quantityInInventory = 1;
    if (card->traitType == TraitType::Auto)
        if (AutoTraitHandler* handler = AutoTraitHandler::Instance()) handler->AddSelectedAutoTrait(card);
    GetKorvanStats();
}

void PlayerProfile::UpgradeTrait(int index) {
    const std::shared_ptr<BaseCard> card = TraitAt(index);
    Player* player = Player::Instance();
    if (!card || !player) return;
    // The price is worked out afresh from the card and not taken from the label. At level 2 with a
    // price of 300, a player with 450 credits is left with 150 and the card goes to level 3.
    const std::optional<int> cost = NextLevelCost(*card);
    if (!cost || player->credits < *cost) return;
    player->credits -= *cost;
    card->currentLevel += 1;
    GetKorvanStats();
}

void PlayerProfile::SelectTrait(int index) {
    const std::shared_ptr<BaseCard> card = TraitAt(index);
    if (!card) return;
    // Only manual traits go into a slot; for another kind the call just rebuilds the screen.
    if (card->traitType == TraitType::Manual)
        if (KorvanDeckManager* decks = KorvanDeckManager::Instance()) decks->AddCardToTraitSlot(card, false);
    GetKorvanStats();
}

}  // namespace game
