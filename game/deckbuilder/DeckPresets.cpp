#include "game/deckbuilder/DeckPresets.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/menus/MenuSound.h"

namespace game {

namespace {

using CardList = KorvanDeckManager::CardList;

// One kind of slot: its saved ids, its live list and the words of its debug line.
struct Kind {
    const SaveData::IntArray* ids;
    CardList* (KorvanDeckManager::*list)(int);
    const std::vector<DeckSlotView*>* slots;
    const char* savedName;  // "deck", "secondary deck", "interrogation deck"
    const char* arrayName;  // of the save record, before its number
};

const SaveData::IntArray* SavedIds(const SaveData& saved, int kind, int preset) {
    const SaveData::IntArray* arrays[3][4] = {
        {&saved.deck1CardID, &saved.deck2CardID, &saved.deck3CardID, &saved.deck4CardID},
        {&saved.secondary1CardID, &saved.secondary2CardID, &saved.secondary3CardID, &saved.secondary4CardID},
        {&saved.interrogation1CardID, &saved.interrogation2CardID, &saved.interrogation3CardID,
         &saved.interrogation4CardID},
    };
    return arrays[kind][preset];
}

void EmptyAll(const std::vector<DeckSlotView*>& slots) {
    for (DeckSlotView* slot : slots)
        if (slot) slot->SetSelectedCard(nullptr);
}

// Slot i takes the i-th saved card. An id the table does not have is left out, as the hero's loader
// leaves it out of the live list, so that slot i and list entry i stay the same card.
void Fill(const std::vector<DeckSlotView*>& slots, const std::vector<int32_t>& ids, const CardDatabase& table,
          const std::string& array) {
    size_t next = 0;
    for (int32_t id : ids) {
        if (next >= slots.size()) break;  // ids past the last slot are not shown
        std::shared_ptr<BaseCard> card = table.FindByID(id);
        if (!card) {
            engine::Log::Error("Deck screen: " + array + " names card " + std::to_string(id) +
                               ", which the card table does not have; it is left out");
            continue;
        }
        if (DeckSlotView* slot = slots[next]) slot->SetSelectedCard(std::move(card));
        ++next;
    }
    for (; next < slots.size(); ++next)
        if (DeckSlotView* slot = slots[next]) slot->SetSelectedCard(nullptr);
}

// Each present, non-empty array over its own length, each entry onto the card at its position.
template <class T, class Apply>
void CopyProgress(const std::optional<std::vector<T>>& saved, const CardDatabase& table, Apply apply) {
    if (!saved) return;
    const size_t n = std::min(saved->size(), table.cards.size());
    for (size_t i = 0; i < n; ++i)
        if (const auto& card = table.cards[i]) apply(*card, T((*saved)[i]));
}

void Save() {
    if (SaveAndLoadManager* saves = SaveAndLoadManager::Instance()) saves->SaveKorvanDeck();
}

}  // namespace

void DeckPresets::LoadDeck(const DeckRows& rows) {
    LoadDeck(rows, true);
}

void DeckPresets::LoadDeck(const DeckRows& rows, bool mayRepair) {
    SaveAndLoadManager* saves = SaveAndLoadManager::Instance();
    CardDatabase* table = CardDatabase::Instance();
    if (!saves || !table) {
        engine::Log::Error(std::string("Deck screen: no ") + (saves ? "CardDatabase" : "SaveAndLoadManager") +
                           "; the slots are left as they are");
        return;
    }
    // The record as it stands now: a repair below saves a new one, and this load goes on with this one.
    const SaveData saved = saves->saveData;
    const Player* player = Player::Instance();
    const int preset = player ? player->currentDeck : -1;
    if (preset >= 0 && preset < KorvanDeckManager::kLoadoutCount) {
        const std::string number = std::to_string(preset + 1);
        const Kind kinds[] = {
            {SavedIds(saved, 0, preset), &KorvanDeckManager::MainDeck, &rows.action, "deck", "deck"},
            {SavedIds(saved, 1, preset), &KorvanDeckManager::SupportList, &rows.support, "secondary deck",
             "secondary"},
            {SavedIds(saved, 2, preset), &KorvanDeckManager::InterrogationList, &rows.interrogation,
             "interrogation deck", "interrogation"},
        };
        for (const Kind& kind : kinds) {
            if (!*kind.ids) {
                EmptyAll(*kind.slots);
                DebugError("No saved data");
                continue;
            }
            if ((*kind.ids)->empty()) {
                DebugError(std::string("No saved ") + kind.savedName + " " + number + " data");
                if (kind.list != &KorvanDeckManager::InterrogationList || !mayRepair) continue;
                // Every preset gets the core interrogation cards, the game is saved, and the preset is
                // shown from the new record.
                if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
                    decks->AddCardsToInterrogationDeck(table->GetCoreCardsByType(CardType::Interrogation),
                                                       preset, true);
                else
                    engine::Log::Error(
                        "Deck screen: no KorvanDeckManager to give the core interrogation cards to");
                Save();
                LoadDeck(rows, false);
                continue;
            }
            Fill(*kind.slots, **kind.ids, *table, std::string(kind.arrayName) + number + "CardID");
        }
        if (rows.trait) {
            const int32_t traits[] = {saved.trait1ID, saved.trait2ID, saved.trait3ID, saved.trait4ID};
            // As the save file reads it: a stored 0 is the default trait.
            const int32_t id = traits[preset] == 0 ? SaveAndLoadManager::kDefaultTraitCardID : traits[preset];
            rows.trait->SetSelectedCard(table->FindByID(id));
        }
    }

    CopyProgress(saved.isUnlocked, *table, [](BaseCard& c, bool v) { c.isUnlocked = v; });
    CopyProgress(saved.quantityOfCard, *table, [](BaseCard& c, int32_t v) { c.quantityInInventory = v; });
    CopyProgress(saved.cardLevel, *table, [](BaseCard& c, int32_t v) { c.currentLevel = v; });
    CopyProgress(saved.cardExp, *table, [](BaseCard& c, int32_t v) { c.currentXpCount = v; });
    CardDatabase::NoteCardsChanged();
    CheckDeckAgainstSlots(rows);
}

void DeckPresets::CheckDeckAgainstSlots(const DeckRows& rows) {
    const Player* player = Player::Instance();
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (!player || !decks) return;
    const int preset = player->currentDeck;
    const std::pair<CardList*, const std::vector<DeckSlotView*>*> kinds[] = {
        {decks->MainDeck(preset), &rows.action},
        {decks->SupportList(preset), &rows.support},
        {decks->InterrogationList(preset), &rows.interrogation},
    };
    for (const auto& [list, slots] : kinds) {
        if (!list) return;  // no such preset
        for (size_t i = 0; i < slots->size() && i < list->size(); ++i) {
            const DeckSlotView* slot = (*slots)[i];
            const std::shared_ptr<BaseCard>& card = slot ? slot->SlottedCard() : nullptr;
            if (!card) continue;
            auto& entry = (*list)[i];
            if (!entry || entry->id != card->id) entry = card;
        }
    }
}

void DeckPresets::SaveDeck(const DeckRows& rows) {
    if (engine::Preferences::GetInt("Tutorial") == 1) CheckDeckAgainstSlots(rows);
    Save();
}

void DeckPresets::DeckSlot(int slot, const DeckRows& rows) {
    SaveDeck(rows);
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    if (slot >= 1 && slot <= KorvanDeckManager::kLoadoutCount)
        if (Player* player = Player::Instance()) player->currentDeck = slot - 1;
    LoadDeck(rows);
}

void DeckPresets::UpdateDeckSlotVisuals(const std::vector<engine::Ref<engine::Button>>& buttons) {
    if (buttons.empty()) return;
    for (const auto& button : buttons)
        if (button) button->interactable = true;
    const Player* player = Player::Instance();
    const int preset = player ? player->currentDeck : -1;
    if (preset >= 0 && preset < static_cast<int>(buttons.size()) && buttons[static_cast<size_t>(preset)])
        buttons[static_cast<size_t>(preset)]->interactable = false;
}

}  // namespace game
