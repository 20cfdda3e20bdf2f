#pragma once
// Perp cards and decks built in code, and the two tables that hold them, as the Data scene holds the
// shipped ones. Header-only, so that the benchmarks can build the same decks.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "game/core/BasePerpCard.h"
#include "game/core/BasePerpDeck.h"
#include "game/core/PerpCardDatabase.h"
#include "game/core/PerpDeckDatabase.h"
#include "tests/support/FightWorld.h"

namespace testsupport {

// A perp card whose rows have the values given, one row per value, all of the main effect `type`.
inline std::shared_ptr<game::BasePerpCard> PerpCard(int id, game::CardEffect::EffectType type,
                                                    std::vector<int> values, int moveCost = 2,
                                                    game::PerpTarget target = game::PerpTarget::Korvan,
                                                    std::vector<game::SecondaryEffects> secondary = {},
                                                    game::WeaponName weapon = game::WeaponName::Fist) {
    auto card = std::make_shared<game::BasePerpCard>();
    card->id = id;
    card->cardName = "Card" + std::to_string(id);
    card->cardType = type == game::CardEffect::EffectType::Damage ? game::CardType::Action
                                                                  : game::CardType::PerpSpecialAction;
    card->moveCost = moveCost;
    card->target = target;
    card->equippedWeapon = weapon;
    std::vector<std::shared_ptr<game::CardLevel>> rows;
    for (int v : values) rows.push_back(Level(type, v, secondary));
    card->level = std::move(rows);
    return card;
}

inline game::SecondaryEffects Secondary(game::SecondaryEffectType type, int chance = 100, int amount = 0,
                                        int turns = 1) {
    return {type, chance, amount, turns};
}

struct PerpTables {
    game::PerpCardDatabase* cards = nullptr;
    game::PerpDeckDatabase* decks = nullptr;

    PerpTables() {
        cards = engine::GameObject::Create("PerpCards")->AddComponent<game::PerpCardDatabase>();
        decks = engine::GameObject::Create("PerpDecks")->AddComponent<game::PerpDeckDatabase>();
    }
    void Card(std::shared_ptr<game::BasePerpCard> card) { cards->cards.push_back(std::move(card)); }
    void Deck(int id, std::vector<int> cardIds, std::vector<game::PerpSpecialActionCard> specials = {}) {
        auto deck = std::make_shared<game::BasePerpDeck>();
        deck->id = id;
        deck->deckCardIds = std::move(cardIds);
        if (!specials.empty()) deck->perpSpecialActionCardIds = std::move(specials);
        decks->basePerpDeck.push_back(std::move(deck));
    }
};

}  // namespace testsupport
