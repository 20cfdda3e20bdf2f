/*
 * Moves a simulated pointer over a hand of damage cards and checks two separate things on the
 * perps: whether the glow object is active and which colour its sprite has. Pressing a card shows
 * the glows, dragging onto a perp recolours them and releasing hides them. DimOtherGlows is also
 * called directly, with a single target or a selection. Perp states are set before the press or
 * call that reads them, and colours outlast a release, so the order of frames matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/TargetGlow.h"
#include "game/menus/NewTutorialManager.h"
#include "tests/support/HandWorld.h"

using namespace game;
using testsupport::ActionCard;
using testsupport::HandWorld;

namespace {

// The cards are all damage cards, so whichever one is dealt into slot 0 aims at a perp.
std::vector<std::shared_ptr<BaseCard>> DamageDeck() {
    std::vector<std::shared_ptr<BaseCard>> deck;
    for (int id = 1; id <= 8; ++id) deck.push_back(ActionCard(id, CardEffect::EffectType::Damage, 5));
    return deck;
}

bool Shown(const PerpManager* perp) {
    return perp->targetingGlow->activeSelf();
}

engine::Color Colour(const PerpManager* perp) {
    return perp->targetingGlowSprite->color;
}

// Opaque white is expected on a perp that neither lighting nor dimming has recoloured.
const engine::Color kUntouched{1, 1, 1, 1};

}  // namespace

TEST(TargetGlows, PressingACardLightsThePerpsStillInTheFightAndReleasingItTurnsAllOff) {
    HandWorld w(DamageDeck());
    w.perps[0]->isSubdued = true;
    w.perps[1]->isDead = true;
    w.perps[2]->isKnockedOut = true;  // knocked out is still in the fight
    const engine::Vector2 slot = HandWorld::PointOf(*w.Slot(0)->gameObject());
    w.Frame(slot, true);
    EXPECT_FALSE(Shown(w.perps[0]));
    EXPECT_FALSE(Shown(w.perps[1]));
    EXPECT_TRUE(Shown(w.perps[2]));
    EXPECT_EQ(Colour(w.perps[2]), TargetGlow::kLit);
    w.Frame(slot, false);
    for (auto* perp : w.perps) EXPECT_FALSE(Shown(perp));
}

TEST(TargetGlows, TheCardsTargetIsLitAndTheOthersDimmedUntilTheNextPress) {
    HandWorld w(DamageDeck());
    w.perps[1]->isSubdued = true;
    const engine::Vector2 slot = HandWorld::PointOf(*w.Slot(0)->gameObject());
    w.Frame(slot, true);
    // The button stays down while the pointer moves from the slot to perp 2, which makes that perp
    // the card's target.
    w.Frame(HandWorld::PointOf(*w.perps[2]->gameObject()), true);
    EXPECT_EQ(Colour(w.perps[2]), TargetGlow::kLit);
    EXPECT_EQ(Colour(w.perps[0]), TargetGlow::kDimmed);
    EXPECT_EQ(Colour(w.perps[1]), kUntouched) << "a subdued perp keeps its colour";
    w.Frame(slot, false);  // released back on its slot: nothing played

    // Perp 0 was left dimmed by the drag, so this press has to reset its colour as well as show
    // its glow.
    w.Frame(slot, true);
    EXPECT_EQ(Colour(w.perps[0]), TargetGlow::kLit) << "the next press lights it again";
    w.Frame(slot, false);

    // A single target is lit whatever its state.
    w.fight.manager->DimOtherGlows(w.perps[1], nullptr);
    EXPECT_EQ(Colour(w.perps[1]), TargetGlow::kLit);
}

TEST(TargetGlows, ASelectionIsLitAndAnEmptyOneDimsEveryPerp) {
    HandWorld w(DamageDeck());
    w.perps[1]->isDead = true;
    std::vector<engine::Ref<PerpManager>> selection;
    // An empty selection still counts as one: perps 0 and 2 are outside it and dim, while dead
    // perp 1 is skipped.
    w.fight.manager->DimOtherGlows(nullptr, &selection);
    EXPECT_EQ(Colour(w.perps[0]), TargetGlow::kDimmed);
    EXPECT_EQ(Colour(w.perps[2]), TargetGlow::kDimmed);
    EXPECT_EQ(Colour(w.perps[1]), kUntouched);
    selection.emplace_back(w.perps[2]);
    w.fight.manager->DimOtherGlows(nullptr, &selection);
    EXPECT_EQ(Colour(w.perps[2]), TargetGlow::kLit);
    EXPECT_EQ(Colour(w.perps[0]), TargetGlow::kDimmed);
    for (auto* perp : w.perps) EXPECT_FALSE(Shown(perp)) << "dimming shows nothing";
}

TEST(TargetGlows, TheTutorialsFirstLessonsUseTheirOwnGlows) {
    HandWorld w(DamageDeck());
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<NewTutorialManager>();
    // The preference stays 0 in all three rounds, so progress alone decides which glow is used.
    engine::Preferences::SetInt("Tutorial", 0);
    for (const auto progress : {TutorialProgress::Part1, TutorialProgress::Part2, TutorialProgress::Part3}) {
        tutorial->progress = progress;
        const bool own = progress != TutorialProgress::Part3;
        w.fight.manager->DisplayGlowOnAll();
        EXPECT_EQ(w.perps[0]->tutorialTargetingGlow->activeSelf(), own);
        EXPECT_EQ(Shown(w.perps[0]), !own);
        // Both kinds of glow must go dark here, or a leftover from one round would spoil the next.
        w.fight.manager->TurnOffGlowOnAll();
        EXPECT_FALSE(w.perps[0]->tutorialTargetingGlow->activeSelf());
        EXPECT_FALSE(Shown(w.perps[0]));
    }
    // During an interrogation only the interrogated perp glows.
    engine::Preferences::SetInt("Tutorial", 1);
    w.fight.manager->interrogationPerp = engine::Ref(w.perps[1]);
    w.fight.manager->TurnOnInterrogationPerpGlow();
    EXPECT_TRUE(Shown(w.perps[1]));
    EXPECT_FALSE(Shown(w.perps[0]));
}
