/*
 * Fills a card table with three trait cards, adds a handler, and checks which cards it selected.
 * The table is filled before the handler is added, because the selection is read straight
 * afterwards without running a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "game/core/CardDatabase.h"
#include "game/encounter/AutoTraitHandler.h"

using namespace game;

// Only unlocked automatic traits are listed, each once.
TEST(AutoTraitHandler, ListsEachUnlockedAutomaticTraitOnce) {
    engine::Engine e;
    auto* table = engine::GameObject::Create("CardData")->AddComponent<CardDatabase>();
    auto trait = [&](int id, TraitType type, bool unlocked) {
        auto card = std::make_shared<BaseCard>();
        card->id = id;
        card->cardType = CardType::Trait;
        card->traitType = type;
        card->isUnlocked = unlocked;
        table->cards.push_back(card);
        return card;
    };
    // Card 71 fails only on being locked and card 60 only on being manual, so each condition is
    // tested alone.
    const auto automatic = trait(70, TraitType::Auto, true);
    trait(71, TraitType::Auto, false);
    trait(60, TraitType::Manual, true);
    auto* handler = engine::GameObject::Create("AutoTraits")->AddComponent<AutoTraitHandler>();
    ASSERT_EQ(handler->selectedAutoTraits.size(), 1u);
    EXPECT_EQ(handler->selectedAutoTraits[0], automatic);
    // Adding the same card again must leave the size at 1.
    handler->AddSelectedAutoTrait(automatic);
    EXPECT_EQ(handler->selectedAutoTraits.size(), 1u);
}
