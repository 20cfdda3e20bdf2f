// The trait bar of a fight with a real hand: charged by the cards played, fired by a tap on the trait.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PointerDriver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/TextMesh.h"
#include "game/combat/NameplateManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/KorvanTrait.h"
#include "game/menus/NewTutorialManager.h"
#include "game/menus/TutorialDataSceneManager.h"
#include "tests/support/HandWorld.h"

using namespace game;
using testsupport::ActionCard;
using testsupport::HandWorld;
using Effect = CardEffect::EffectType;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;

// A trait that hits every perp for 7 and shows no animation.
CardPtr TraitCard(int cost) {
    CardPtr trait = ActionCard(64, Effect::Damage, 7, cost);
    trait->cardType = CardType::Trait;
    trait->traitType = TraitType::Manual;
    trait->areaOfEffect = AreaOfEffect::All;
    return trait;
}

// HandWorld with loadout 0's trait, the trait counter on the hero's plate and the bar shown afresh.
struct TraitWorld {
    HandWorld w;
    KorvanTrait* bar = nullptr;

    // The hand holds cards of the first four costs in order, the pile the rest.
    explicit TraitWorld(std::vector<int> costs, int traitCost = 10) : w(Deck(costs)) {
        std::vector<CardPtr> cards = Deck(std::move(costs));
        w.decks->cardsOnDisplay.assign(cards.begin(), cards.begin() + 4);
        w.decks->shuffledDeck.assign(cards.begin() + 4, cards.end());
        for (int i = 0; i < 4; ++i) w.Slot(i)->StyleCard(w.decks->cardsOnDisplay[static_cast<size_t>(i)]);
        w.decks->trait1 = TraitCard(traitCost);
        auto* counter = engine::GameObject::Create("Special", w.fight.heroPlate->transform());
        w.fight.heroPlate->specialText = engine::Ref(counter->AddComponent<engine::TextMesh>());
        bar = KorvanTrait::Instance();
        bar->nameplate = engine::Ref(w.fight.heroPlate);
        bar->gameObject()->SetActive(false);
        bar->gameObject()->SetActive(true);
        w.fight.manager->perpCount = 3;  // the fixture's perps fight on
    }

    static std::vector<CardPtr> Deck(std::vector<int> costs) {
        std::vector<CardPtr> deck;
        for (size_t i = 0; i < costs.size(); ++i)
            deck.push_back(ActionCard(static_cast<int>(i) + 1, Effect::Armour, 1, costs[i]));
        return deck;
    }

    std::string Counter() const { return w.fight.heroPlate->specialText->text; }
    std::string State() const { return bar->traitAnimator->calls().back(); }
    void TapTrait() { app::Tap(HandWorld::PointOf(*bar->traitCard->gameObject())); }
    void Play(int slot) {
        w.DragSlotTo(slot, *w.Head());
        ASSERT_TRUE(w.fight.RunUntilIdle());
    }
};

}  // namespace

// Cost 10: plays of 4, 4 and 3 show "4 / 10", "8 / 10" and a full bar at "10 / 10", which a further
// card leaves as it is. A tap while the hero's move is queued is refused; then it fires the trait, and
// the bar is empty again.
TEST(KorvanTrait, TheBarChargesFromEmptyToFullAndATapFiresIt) {
    TraitWorld t({4, 4, 3, 5, 5, 5, 5, 5});
    KorvanTrait& bar = *t.bar;
    EXPECT_EQ(t.w.Slot(0)->cardInstance->moveCost, 4);
    EXPECT_EQ(t.Counter(), "0 / 10");
    EXPECT_EQ(bar.traitCard->cardInstance, t.w.decks->trait1);
    EXPECT_EQ(t.State(), "Play trait_not_max");

    t.Play(0);
    EXPECT_EQ(t.Counter(), "4 / 10");
    EXPECT_FLOAT_EQ(bar.Fill(), 0.4f);
    t.Play(1);
    EXPECT_EQ(t.Counter(), "8 / 10");
    EXPECT_EQ(t.State(), "Play trait_not_max");
    t.Play(2);
    EXPECT_EQ(t.Counter(), "10 / 10");  // 11 gathered
    EXPECT_FLOAT_EQ(bar.Fill(), 1);
    EXPECT_EQ(t.State(), "Play trait_at_max");

    // The cards left in the hand cost 5 each.
    t.w.DragSlotTo(3, *t.w.Head());
    EXPECT_EQ(bar.specialCount, 16);
    EXPECT_EQ(t.Counter(), "10 / 10");
    t.TapTrait();
    EXPECT_FLOAT_EQ(bar.Fill(), 1) << "refused while the hero's move is queued";
    ASSERT_TRUE(t.w.fight.RunUntilIdle());

    t.TapTrait();
    EXPECT_FLOAT_EQ(bar.Fill(), 0);
    EXPECT_EQ(bar.specialCount, 0);
    EXPECT_EQ(t.Counter(), "0 / 10");
    EXPECT_EQ(t.State(), "Play trait_not_max");
    for (PerpManager* perp : t.w.perps) EXPECT_EQ(perp->nameplate->healthCount, 993);
    t.TapTrait();
    for (PerpManager* perp : t.w.perps) EXPECT_EQ(perp->nameplate->healthCount, 993) << "fired once";
}

// A tap on a bar that is not full, or before the fight runs, fires nothing; a loadout without its trait
// card keeps a full bar full; a reset empties it.
TEST(KorvanTrait, ATraitThatCannotFireKeepsTheBarAsItIs) {
    TraitWorld t({10, 10, 10, 10, 10});
    game::DebugManager::Instance()->debug = true;
    engine::LogCapture log;
    t.TapTrait();
    EXPECT_TRUE(log.Contains("Trait not full!"));

    t.Play(0);
    ASSERT_FLOAT_EQ(t.bar->Fill(), 1);
    t.w.fight.manager->isPlaying = false;
    t.TapTrait();
    EXPECT_FLOAT_EQ(t.bar->Fill(), 1);
    t.w.fight.manager->isPlaying = true;

    const CardPtr trait = t.w.decks->trait1;
    t.w.decks->trait1.reset();
    t.TapTrait();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "the loadout in use has no trait card; the bar stays full"));
    EXPECT_FLOAT_EQ(t.bar->Fill(), 1);
    EXPECT_EQ(t.bar->specialCount, 10);
    for (PerpManager* perp : t.w.perps) EXPECT_EQ(perp->nameplate->healthCount, 1000);

    t.bar->ResetTraitBar();
    EXPECT_FLOAT_EQ(t.bar->Fill(), 0);
    EXPECT_EQ(t.Counter(), "0 / 10");
    EXPECT_EQ(t.State(), "Play trait_not_max");
}

// A trait card that costs nothing is charged as one of cost 1 instead of dividing by 0.
TEST(KorvanTrait, ATraitOfCostZeroIsFullAfterOneCard) {
    engine::LogCapture log;
    TraitWorld t({2, 2, 2, 2, 2}, 0);
    t.Play(0);
    EXPECT_FLOAT_EQ(t.bar->Fill(), 1);
    EXPECT_EQ(t.Counter(), "1 / 1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "it is charged as a trait of cost 1"));
}

// In the tutorial's last part a full bar locks the hand and shows the hint until the trait is used.
TEST(KorvanTrait, TheTutorialsLastPartWaitsForTheTrait) {
    TraitWorld t({10, 10, 10, 10, 10});
    engine::Preferences::SetInt("Tutorial", 0);
    auto* tutorial = engine::GameObject::Create("Tutorial");
    tutorial->AddComponent<NewTutorialManager>()->progress = TutorialProgress::Part7;
    auto* hints = tutorial->AddComponent<TutorialDataSceneManager>();
    hints->useSpecialCardObj = engine::Ref(engine::GameObject::Create("UseSpecial"));
    t.Play(0);
    EXPECT_TRUE(t.bar->traitReady);
    t.w.fight.engine->RunFrame();
    EXPECT_TRUE(hints->useSpecialCardObj->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(t.w.Slot(i)->isDisabled) << i;

    t.TapTrait();
    t.w.fight.engine->RunFrame();
    EXPECT_TRUE(t.bar->hasUsedTrait);
    EXPECT_FALSE(hints->useSpecialCardObj->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(t.w.Slot(i)->isDisabled) << i;
}
