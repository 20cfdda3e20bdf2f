#include "game/hero/KorvanDeckManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/core/CardDatabase.h"
#include "game/core/ListExtensions.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"

namespace game {

namespace {

using CardPtr = KorvanDeckManager::CardPtr;
using CardList = KorvanDeckManager::CardList;

std::string LoadoutName(const char* member, int deck) {
    return std::string(member) + std::to_string(deck + 1);
}

void Save() {
    if (SaveAndLoadManager* saves = SaveAndLoadManager::Instance())
        saves->SaveKorvanDeck();
    else
        engine::Log::Error("KorvanDeckManager: no SaveAndLoadManager; the loadouts are not saved");
}

// The table's records for the saved ids, in order. An id the table does not have is left out rather
// than kept as an empty entry that a fight would later play.
CardList CardsFromIds(const CardDatabase& table, const std::vector<int32_t>& ids, const std::string& array) {
    CardList out;
    out.reserve(ids.size());
    for (int32_t id : ids) {
        if (CardPtr card = table.FindByID(id))
            out.push_back(std::move(card));
        else
            engine::Log::Error("KorvanDeckManager.Load: " + array + " names card " + std::to_string(id) +
                               ", which the card table does not have; it is left out");
    }
    return out;
}

// A support or interrogation list; one whose array is absent keeps what it had, as a loadout without a
// main-deck array does.
void RestoreList(CardList* list, const SaveData::IntArray& ids, const CardDatabase& table,
                 const std::string& array) {
    if (!list) return;
    if (!ids) {
        engine::Log::Warning("KorvanDeckManager.Load: " + array + " is not in the save; the list is kept");
        return;
    }
    *list = CardsFromIds(table, *ids, array);
}

void RestoreTrait(CardPtr* trait, int32_t id, const CardDatabase& table, const std::string& field) {
    if (!trait) return;
    if (CardPtr card = table.FindByID(id))
        *trait = std::move(card);
    else
        engine::Log::Error("KorvanDeckManager.Load: " + field + " names card " + std::to_string(id) +
                           ", which the card table does not have; the trait is kept");
}

}  // namespace

void KorvanDeckManager::Awake() {
    maxCardsOnDisplay = static_cast<int>(cardPool.size());
    for (size_t i = 0; i < cardPool.size() && i < offScreenCardTransforms.size(); ++i)
        if (cardPool[i] && offScreenCardTransforms[i])
            cardPool[i]->transform()->SetPosition(offScreenCardTransforms[i]->position());
    if (altHandTransform) {
        altHandOriginPos = altHandTransform->localPosition;
        altHandOriginScale = altHandTransform->localScale;
    }
    UseTableRecords();
}

void KorvanDeckManager::UseTableRecords() {
    CardList* lists[] = {&deck1,          &deck2,          &deck3,          &deck4,         &shuffledDeck,
                         &altHand1,       &altHand2,       &altHand3,       &altHand4,      &interrogation1,
                         &interrogation2, &interrogation3, &interrogation4, &cardsOnDisplay};
    CardPtr* singles[] = {&trait1, &trait2, &trait3, &trait4, &cardInfoCard};
    bool any = false;
    for (CardList* list : lists)
        for (const auto& card : *list) any = any || card;
    for (CardPtr* card : singles) any = any || *card;
    if (!any) return;
    CardDatabase* table = CardDatabase::Instance();
    if (!table) {
        engine::Log::Error("KorvanDeckManager: no CardDatabase to take the loadouts' cards from");
        return;
    }
    auto record = [table](const CardPtr& card) -> CardPtr {
        if (!card) return nullptr;
        CardPtr found = table->FindByID(card->id);
        if (!found)
            engine::Log::Error("KorvanDeckManager: card " + std::to_string(card->id) +
                               " is not in the card table; it is left out");
        return found;
    };
    for (CardList* list : lists) {
        for (CardPtr& card : *list) card = record(card);
        // The hand keeps its slots; every other list just loses what the table cannot give.
        if (list != &cardsOnDisplay) std::erase(*list, nullptr);
    }
    for (CardPtr* card : singles) *card = record(*card);
}

KorvanDeckManager::CardList* KorvanDeckManager::MainDeck(int deck) {
    switch (deck) {
        case 0:
            return &deck1;
        case 1:
            return &deck2;
        case 2:
            return &deck3;
        case 3:
            return &deck4;
        default:
            return nullptr;
    }
}

KorvanDeckManager::CardList* KorvanDeckManager::SupportList(int deck) {
    switch (deck) {
        case 0:
            return &altHand1;
        case 1:
            return &altHand2;
        case 2:
            return &altHand3;
        case 3:
            return &altHand4;
        default:
            return nullptr;
    }
}

KorvanDeckManager::CardList* KorvanDeckManager::InterrogationList(int deck) {
    switch (deck) {
        case 0:
            return &interrogation1;
        case 1:
            return &interrogation2;
        case 2:
            return &interrogation3;
        case 3:
            return &interrogation4;
        default:
            return nullptr;
    }
}

KorvanDeckManager::CardPtr* KorvanDeckManager::Trait(int deck) {
    switch (deck) {
        case 0:
            return &trait1;
        case 1:
            return &trait2;
        case 2:
            return &trait3;
        case 3:
            return &trait4;
        default:
            return nullptr;
    }
}

namespace {

// One algorithm for the three families of lists: new lists, holding the given records.
template <class Pick>
void BuildLists(KorvanDeckManager& manager, Pick pick, const CardList& cardList, int deck, bool newGame) {
    if (newGame) {
        for (int k = 0; k < KorvanDeckManager::kLoadoutCount; ++k) *(manager.*pick)(k) = CardList(cardList);
        return;
    }
    if (CardList* list = (manager.*pick)(deck)) *list = CardList(cardList);
}

template <class Pick>
void ReplaceEntry(KorvanDeckManager& manager, Pick pick, const char* member, const CardPtr& card, int index,
                  int deck) {
    CardList* list = (manager.*pick)(deck);
    if (!list) return;
    if (!card) {
        // An empty entry would be played in a fight, and a save would leave it out.
        engine::Log::Error("KorvanDeckManager: no card was given for position " + std::to_string(index) +
                           " of " + LoadoutName(member, deck) + "; nothing is changed");
        return;
    }
    if (index < 0 || index >= static_cast<int>(list->size())) {
        engine::Log::Error("KorvanDeckManager: position " + std::to_string(index) + " is not in " +
                           LoadoutName(member, deck) + ", which holds " + std::to_string(list->size()) +
                           " cards; nothing is changed");
        return;
    }
    (*list)[static_cast<size_t>(index)] = card;
}

}  // namespace

void KorvanDeckManager::AddCardsToDeck(const CardList& cardList, int deck, bool newGame) {
    BuildLists(*this, &KorvanDeckManager::MainDeck, cardList, deck, newGame);
}

void KorvanDeckManager::AddCardsToSecondaryDeck(const CardList& cardList, int deck, bool newGame) {
    BuildLists(*this, &KorvanDeckManager::SupportList, cardList, deck, newGame);
}

void KorvanDeckManager::AddCardsToInterrogationDeck(const CardList& cardList, int deck, bool newGame) {
    BuildLists(*this, &KorvanDeckManager::InterrogationList, cardList, deck, newGame);
}

void KorvanDeckManager::UpdateKorvanDeck(const CardPtr& card, int index, int deck) {
    ReplaceEntry(*this, &KorvanDeckManager::MainDeck, "deck", card, index, deck);
}

void KorvanDeckManager::UpdateKorvanSecondaryDeck(const CardPtr& card, int index, int deck) {
    ReplaceEntry(*this, &KorvanDeckManager::SupportList, "altHand", card, index, deck);
}

void KorvanDeckManager::UpdateKorvanInterrogationDeck(const CardPtr& card, int index, int deck) {
    ReplaceEntry(*this, &KorvanDeckManager::InterrogationList, "interrogation", card, index, deck);
}

void KorvanDeckManager::AddCardToTraitSlot(const CardPtr& card, bool fromInitLoad) {
    if (!card) {
        engine::Log::Error(
            "KorvanDeckManager.AddCardToTraitSlot was given no card; the traits are left as they are");
        return;
    }
    // One manual trait is in use at a time; automatic traits all stay in.
    if (CardDatabase* table = CardDatabase::Instance()) {
        for (const auto& trait : table->GetCardsByType(CardType::Trait))
            if (trait->traitType == TraitType::Manual) trait->isInDeck = false;
    } else {
        engine::Log::Error(
            "KorvanDeckManager.AddCardToTraitSlot: no CardDatabase; other traits keep their place");
    }
    Player* player = Player::Instance();
    if (CardPtr* trait = player ? Trait(player->currentDeck) : nullptr) {
        *trait = card;
        card->isInDeck = true;
    } else {
        engine::Log::Error("KorvanDeckManager.AddCardToTraitSlot: no current loadout; no trait is set");
    }
    if (fromInitLoad) return;
    card->quantityInInventory = 1;
    card->isUnlocked = true;
    card->isInDeck = true;
    Save();
}

void KorvanDeckManager::UpdateKorvanTraitCard(const CardPtr& card, int deck) {
    if (CardPtr* trait = Trait(deck)) {
        *trait = card;
        AddCardToTraitSlot(card, false);
    }
    Save();
}

void KorvanDeckManager::Load(bool displayHand, bool isNewEncounter) {
    SaveAndLoadManager* saves = SaveAndLoadManager::Instance();
    CardDatabase* table = CardDatabase::Instance();
    if (!saves || !table) {
        engine::Log::Error(std::string("KorvanDeckManager.Load: no ") +
                           (saves ? "CardDatabase" : "SaveAndLoadManager") +
                           "; the loadouts are left as they are");
        return;
    }
    const SaveData& saved = saves->saveData;
    const SaveData::IntArray* mains[] = {&saved.deck1CardID, &saved.deck2CardID, &saved.deck3CardID,
                                         &saved.deck4CardID};
    const SaveData::IntArray* supports[] = {&saved.secondary1CardID, &saved.secondary2CardID,
                                            &saved.secondary3CardID, &saved.secondary4CardID};
    const SaveData::IntArray* interrogations[] = {&saved.interrogation1CardID, &saved.interrogation2CardID,
                                                  &saved.interrogation3CardID, &saved.interrogation4CardID};
    const int32_t traitIds[] = {saved.trait1ID, saved.trait2ID, saved.trait3ID, saved.trait4ID};
    shuffledDeck.clear();

    auto restoreOthers = [&](int k) {
        RestoreList(SupportList(k), *supports[k], *table, LoadoutName("secondary", k) + "CardID");
        RestoreList(InterrogationList(k), *interrogations[k], *table,
                    LoadoutName("interrogation", k) + "CardID");
        RestoreTrait(Trait(k), traitIds[k], *table, LoadoutName("trait", k) + "ID");
    };

    if (!displayHand) {
        bool anyDeck = false;
        for (int k = 0; k < kLoadoutCount; ++k) {
            if (!*mains[k]) continue;  // a loadout never saved keeps what it has
            anyDeck = true;
            *MainDeck(k) = CardsFromIds(*table, **mains[k], LoadoutName("deck", k) + "CardID");
            restoreOthers(k);
        }
        // The hand belongs to no loadout: restored once any loadout is.
        if (anyDeck && saved.cardsOnDisplayCardID) {
            const auto& hand = *saved.cardsOnDisplayCardID;
            for (size_t i = 0; i < hand.size(); ++i) {
                CardPtr card = table->FindByID(hand[i]);
                if (i >= cardsOnDisplay.size() || !card) {
                    engine::Log::Error("KorvanDeckManager.Load: hand slot " + std::to_string(i) + " (card " +
                                       std::to_string(hand[i]) + ") cannot be restored; the slot is kept");
                    continue;
                }
                cardsOnDisplay[i] = std::move(card);
            }
        }
        return;
    }

    // Only a new encounter rebuilds the loadout in use; showing the hand (DisplayStarterHand) and the
    // tutorial's fixed hands belong to the hand cycle and the tutorial, which call for them.
    if (!isNewEncounter) return;
    Player* player = Player::Instance();
    const int current = player ? player->currentDeck : -1;
    CardList* deck = MainDeck(current);
    if (!deck) {
        engine::Log::Error("KorvanDeckManager.Load: loadout " + std::to_string(current) +
                           " does not exist; no hand is dealt");
        return;
    }
    if (*mains[current])
        *deck = CardsFromIds(*table, **mains[current], LoadoutName("deck", current) + "CardID");
    else
        engine::Log::Warning("KorvanDeckManager.Load: " + LoadoutName("deck", current) +
                             "CardID is not in the save; the deck in hand is dealt");
    shuffledDeck = *deck;
    ListExtensions::Shuffle(shuffledDeck);
    Deal();
    if (nextCard) nextCard->StyleCard(shuffledDeck.empty() ? nullptr : shuffledDeck.front());
    restoreOthers(current);
}

void KorvanDeckManager::Deal() {
    // Slot i takes the i-th card of the shuffled pile; the pile keeps the rest in order.
    const size_t slots = cardsOnDisplay.size();
    if (shuffledDeck.size() < slots)
        engine::Log::Error("KorvanDeckManager: the deck holds " + std::to_string(shuffledDeck.size()) +
                           " cards, fewer than the " + std::to_string(slots) +
                           " of a hand; the rest stay empty");
    for (size_t i = slots; i-- > 0;) {
        CardPtr card;
        if (i < shuffledDeck.size()) {
            card = shuffledDeck[i];
            shuffledDeck.erase(shuffledDeck.begin() + static_cast<std::ptrdiff_t>(i));
        }
        cardsOnDisplay[i] = card;
        if (i < cardPool.size() && cardPool[i]) cardPool[i]->StyleCard(card);
    }
}

void KorvanDeckManager::ResetMoveCost() {
    for (size_t i = 0; i < cardsOnDisplay.size(); ++i) {
        if (!cardsOnDisplay[i]) continue;
        cardsOnDisplay[i]->hasReducedMoveCost = false;
        if (i < cardPool.size() && cardPool[i]) cardPool[i]->StyleCard(cardsOnDisplay[i]);
    }
    const Player* player = Player::Instance();
    if (CardList* deck = MainDeck(player ? player->currentDeck : 0))
        for (const CardPtr& card : *deck)
            if (card) card->hasReducedMoveCost = false;
}

void KorvanDeckManager::SetActiveCards(bool setActive) {
    if (cards) cards->SetActive(setActive);
}

void KorvanDeckManager::HideInterrogationCards(bool showMainCards) {
    if (!interrogationCards || !interrogationCards->activeSelf()) return;
    if (cards) cards->SetActive(showMainCards);
    interrogationCards->SetActive(false);
}

}  // namespace game
