#pragma once
// The save tests' small game with what the deck screens need beside it: support, interrogation and
// booster cards, cards with level rows, and deck slots made in code with their level and progress texts.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/CardLevel.h"
#include "game/deckbuilder/UIDeckCardSlot.h"
#include "game/deckbuilder/UIDeckManager.h"
#include "tests/game/core/SaveTestWorld.h"

namespace decktest {

// One level row: experience and credits to leave it, and its main value.
struct Row {
    int need = 0;
    int cost = 0;
    int value = 0;
};

inline void GiveRows(game::BaseCard& card, const std::vector<Row>& rows) {
    card.cardLevel = std::vector<std::shared_ptr<game::CardLevel>>{};
    for (const Row& r : rows) {
        auto level = std::make_shared<game::CardLevel>();
        level->xpNeededForNextLevel = r.need;
        level->costNeededForNextLevel = r.cost;
        level->mainEffect->effectType = game::CardEffect::EffectType::Damage;
        level->mainEffect->effectValue = r.value;
        card.cardLevel->push_back(level);
    }
    card.canLevel = true;
}

struct DeckWorld : savetest::SaveWorld {
    // Positions 12 on: two support cards, two core interrogation cards, a booster.
    static constexpr int kSupportA = 31, kSupportB = 32, kInterrogationA = 47, kInterrogationB = 48,
                         kBooster = 55;

    DeckWorld() {
        auto add = [this](int32_t id, game::CardType type, bool core) {
            auto card = savetest::Card(id);
            card->cardType = type;
            card->isCoreCard = core;
            card->isUnlocked = true;
            cards->cards.push_back(card);
        };
        add(kSupportA, game::CardType::SpecialAction, true);
        add(kSupportB, game::CardType::SpecialAction, false);
        add(kInterrogationA, game::CardType::Interrogation, true);
        add(kInterrogationB, game::CardType::Interrogation, true);
        add(kBooster, game::CardType::Booster, false);
        for (auto& card : cards->cards) {
            card->isUnlocked = true;
            GiveRows(*card, {{2, 50, 8}, {4, 150, 9}, {10, 400, 11}});
        }
        engine::Preferences::SetInt("Tutorial", 1);
        decks->altHand1 = decks->altHand2 = decks->altHand3 =
            decks->altHand4 = {Find(kSupportA), Find(kSupportB)};
        decks->interrogation1 = decks->interrogation2 = decks->interrogation3 =
            decks->interrogation4 = {Find(kInterrogationA)};
        saver->SaveKorvanDeck();  // the record the screens load from
    }

    std::shared_ptr<game::BaseCard> Find(int32_t id) const { return cards->FindByID(id); }

    // A slot with its level and progress texts and its bar; no face.
    game::UIDeckCardSlot* Slot(const std::string& name, int slotId) {
        auto* go = engine::GameObject::Create(name);
        auto* slot = go->AddComponent<game::UIDeckCardSlot>();
        slot->slotId = slotId;
        auto text = [&](const char* part) {
            return engine::Ref<engine::Text>(
                engine::GameObject::Create(name + part, go->transform())->AddComponent<engine::Text>());
        };
        slot->experienceText = text("/Level");
        slot->quantityText = text("/Progress");
        slot->experienceBar =
            engine::Ref<engine::GameObject>(engine::GameObject::Create(name + "/Bar", go->transform()));
        return slot;
    }

    // A deck screen of 4 action, 2 support and 2 interrogation slots and the trait slot.
    game::UIDeckManager* Screen() {
        auto* screen = engine::GameObject::Create("DeckScreen")->AddComponent<game::UIDeckManager>();
        for (int i = 0; i < 4; ++i)
            screen->actionDeckSlots.emplace_back(Slot("Action" + std::to_string(i), i));
        for (int i = 0; i < 2; ++i)
            screen->supportDeckSlots.emplace_back(Slot("Support" + std::to_string(i), i));
        for (int i = 0; i < 2; ++i)
            screen->interrogationDeckSlots.emplace_back(Slot("Interrogation" + std::to_string(i), i));
        screen->traitDeckSlot = engine::Ref<game::UIDeckCardSlot>(Slot("Trait", 0));
        return screen;
    }
};

// The ids a row of slots shows; -1 for an empty slot.
inline std::vector<int32_t> Shown(const std::vector<engine::Ref<game::UIDeckCardSlot>>& slots) {
    std::vector<int32_t> ids;
    for (const auto& slot : slots) ids.push_back(slot->slottedCard ? slot->slottedCard->id : -1);
    return ids;
}

inline std::vector<int32_t> Ids(const std::vector<std::shared_ptr<game::BaseCard>>& cards) {
    std::vector<int32_t> ids;
    for (const auto& card : cards) ids.push_back(card ? card->id : -1);
    return ids;
}

}  // namespace decktest
