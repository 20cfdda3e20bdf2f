#include "game/menus/NewTutorialManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/core/CardDatabase.h"
#include "game/hero/KorvanDeckManager.h"

namespace game {

namespace {

// Slot i shows the card, which becomes entry i of the hand.
void SetHandCard(KorvanDeckManager& decks, size_t i, const std::shared_ptr<BaseCard>& card) {
    if (!card || i >= decks.cardsOnDisplay.size()) return;
    decks.cardsOnDisplay[i] = card;
    if (i < decks.cardPool.size() && decks.cardPool[i]) decks.cardPool[i]->StyleCard(card);
}

std::shared_ptr<BaseCard> TableCard(int id) {
    CardDatabase* table = CardDatabase::Instance();
    std::shared_ptr<BaseCard> card = table ? table->FindByID(id) : nullptr;
    if (!card)
        engine::Log::Error("NewTutorialManager: card " + std::to_string(id) +
                           " is not in the card table; its slot keeps its card");
    return card;
}

void LockFrom(size_t first) {
    if (KorvanDeckManager* decks = KorvanDeckManager::Instance())
        for (size_t i = first; i < decks->cardPool.size(); ++i)
            if (decks->cardPool[i]) decks->cardPool[i]->isDisabled = true;
}

}  // namespace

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

void NewTutorialManager::UseDodgeEncounterCard() {
    LockFrom(1);
}

}  // namespace game
