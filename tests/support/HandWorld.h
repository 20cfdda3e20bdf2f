#pragma once
// A fight with the hero's hand on screen, for tests and benchmarks: FightWorld's managers and hero,
// and the fixture scene "HandFight" with a card camera, the hand's slots and places, the swap button,
// three perps whose colliders are tagged "Perp" and the hero's head target tagged "Player". Cards are
// played as a finger plays them, through the front end's pointer driver.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/PointerDriver.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"
#include "game/core/DebugManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "tests/support/FightWorld.h"

namespace testsupport {

// An action card the hand keeps playable: one copy owned, three zero camera waits.
inline std::shared_ptr<game::BaseCard> ActionCard(int id, game::CardEffect::EffectType type, int value,
                                                  int moveCost = 1) {
    auto card = HeroCard(id, moveCost, type, value);
    card->cardName = "Card" + std::to_string(id);
    card->cardType = game::CardType::Action;
    card->specialCardType = game::SpecialCardType::Quantity;
    card->quantityInInventory = 1;
    return card;
}

inline engine::Engine::Options HandFixtureOptions() {
    engine::Engine::Options o;
    o.contentDir = KORVAN_TEST_FIXTURES;
    return o;
}

class HandWorld {
public:
    FightWorld fight;
    game::KorvanDeckManager* decks = nullptr;
    std::vector<game::PerpManager*> perps;

    // The hand is dealt from `deck` (loadout 0); the perps are strong enough to take many cards.
    explicit HandWorld(std::vector<std::shared_ptr<game::BaseCard>> deck, uint64_t seed = 7,
                       int perpHealth = 1000)
        : fight(seed, 100, 0, HandFixtureOptions()) {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        fight.AddFeedback();
        game::DebugManager::Instance()->debug = true;
        fight.engine->Scenes().LoadScene("HandFight", engine::LoadSceneMode::Additive);
        decks = game::KorvanDeckManager::Instance();
        for (int i = 0;; ++i) {
            engine::GameObject* object = engine::GameObject::Find("Perp" + std::to_string(i));
            auto* perp = object ? object->GetComponent<game::PerpManager>() : nullptr;
            if (!perp) break;
            fight.Enlist(perp, perpHealth, 0);
            perps.push_back(perp);
        }
        fight.player->currentDeck = 0;
        decks->deck1 = std::move(deck);
        decks->DisplayStarterHand();
        fight.engine->RunFrame();
    }

    game::CardManager* Slot(int i) const { return decks->cardPool[static_cast<size_t>(i)].TryGet(); }
    engine::GameObject* Head() const { return engine::GameObject::Find("HeadTarget"); }

    // Where a finger touches the object; the object's place on screen when nothing there is touchable.
    static engine::Vector2 PointOf(const engine::GameObject& object) {
        if (auto p = app::TapPointOf(object)) return *p;
        return app::ScreenPointOf(object).value_or(engine::Vector2{});
    }

    // A finger drags the card of slot i onto the object, or onto an empty point of the screen.
    void DragSlotTo(int i, const engine::GameObject& target) {
        app::Drag(PointOf(*Slot(i)->gameObject()), PointOf(target));
    }
    void DragSlotTo(int i, engine::Vector2 point) { app::Drag(PointOf(*Slot(i)->gameObject()), point); }
    void TapSlot(int i) { app::Tap(PointOf(*Slot(i)->gameObject())); }

    // One frame with the finger at the point.
    void Frame(engine::Vector2 point, bool pressed) {
        engine::Input::SetPointer(point, pressed);
        fight.engine->RunFrame();
    }

    // Every card of the hand and the pile, by id, sorted.
    std::vector<int> CardsInPlay() const {
        std::vector<int> ids;
        for (const auto& c : decks->cardsOnDisplay) ids.push_back(c ? c->id : -1);
        for (const auto& c : decks->shuffledDeck) ids.push_back(c ? c->id : -1);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

}  // namespace testsupport
