// Cards acting on a perp: damage with knock-out and death, healing and revival, the floating numbers,
// and the effects secondary effects put on a perp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/encounter/CourageChangeEvent.h"
#include "tests/support/FightWorld.h"
#include "tests/support/PerpTables.h"

using namespace game;
using namespace testsupport;
using E = CardEffect::EffectType;

namespace {

// GoogleTest builds a new fixture for each test, so each starts from a fight of its own. Most
// tests hand a ready move straight to a perp's EffectedByCard and read the plate at once, without
// playing the queue; those about timing then run the engine.
struct CardsOnAPerp : ::testing::Test {
    FightWorld world;

    // A move the hero made, as it reaches its targets.
    MovePtr HeroMove(E type, int value, bool lethal = false, AreaOfEffect area = AreaOfEffect::Single) {
        // The move names its maker but no target, because the perp whose EffectedByCard receives
        // it is the one affected. A test that goes through the fight core has to set targetPerp
        // itself.
        auto move = std::make_shared<Move>();
        move->originPlayer = engine::Ref<PlayerCharacterManager>(world.hero);
        move->moveEffect->effectType = type;
        move->moveEffect->effectValue = value;
        move->moveEffect->isLethal = lethal;
        move->areaOfEffect = area;
        return move;
    }
    PerpManager* Perp(int health, int armour = 0) {
        return world.AddPerp(health, armour, {PerpAttackCard(20, 5)});
    }
    static engine::TextMesh* Label(PerpManager* perp) {
        auto* label =
            engine::GameObject::Create("CombatText", perp->transform())->AddComponent<engine::TextMesh>();
        // The label starts hidden, so finding it active later proves that a change on the perp
        // showed it.
        label->gameObject()->SetActive(false);
        perp->scrollingCombatText = engine::Ref<engine::TextMesh>(label);
        return label;
    }
    int Revives(const PerpManager* perp) const {
        int n = 0;
        // The condition adds 1 for a queued move that is both marked as a revive and made by this
        // very perp, compared by address, and 0 for the rest.
        for (const auto& m : world.manager->moves) n += m->isKnockedOut && m->originPerp.GetObject() == perp;
        return n;
    }
};

TEST_F(CardsOnAPerp, ADraggedSelectionDealsEachPerpTheDamageOfItsLastPlace) {
    PerpManager* a = Perp(50);
    PerpManager* b = Perp(50);
    PerpManager* c = Perp(50);
    PerpManager* d = Perp(50);
    // The move's own 99 would empty a plate of 50, so the results below can only come from the
    // drag damage.
    auto move = HeroMove(E::Damage, 99);
    move->moveEffect->draggingDamage = std::vector<int>{12, 8, 5};
    // A perp's place here is its index into draggingDamage: b at 1 takes 8 (50 to 42), c at 2
    // takes 5 (50 to 45). The last place of a is 3, past the end of the three damages, so it takes
    // nothing rather than the 12 of place 0.
    move->selectedPerps = std::vector<engine::Ref<PerpManager>>{a, b, c, a};  // a in the first and last place
    for (PerpManager* p : {a, b, c, d}) p->EffectedByCard(move);
    EXPECT_EQ(a->nameplate->healthCount, 50) << "its last place has no drag damage";
    EXPECT_EQ(b->nameplate->healthCount, 42);
    EXPECT_EQ(c->nameplate->healthCount, 45);
    EXPECT_EQ(d->nameplate->healthCount, 50) << "not in the selection";
}

TEST_F(CardsOnAPerp, AKnockOutQueuesOneReviveAndALethalBlowThenKillsItCountedOnce) {
    PerpManager* perp = Perp(10);
    // A second perp stays up, so the knock-out brings the count from 2 to 1.
    Perp(100);
    ASSERT_EQ(world.manager->perpCount, 2);
    perp->EffectedByCard(HeroMove(E::Damage, 10));
    EXPECT_TRUE(perp->isKnockedOut);
    EXPECT_TRUE(perp->canAct) << "a knocked-out perp keeps its turn for the revive";
    EXPECT_EQ(world.MoveCountShown(*perp->nameplate), "12");
    // Both a repeated blow and a direct knock-out now reach a perp that is already down; neither
    // may queue another revive or lower the count again.
    perp->EffectedByCard(HeroMove(E::Damage, 10));
    perp->KnockOutPerp();  // a critical hit on it as well
    EXPECT_EQ(Revives(perp), 1);
    EXPECT_EQ(world.manager->perpCount, 1);
    // The plate is already at 0, so what matters here is the lethal flag, not the 5. The perp
    // moves from the knocked-out list to the killed one, and perpCount must stay at 1.
    perp->EffectedByCard(HeroMove(E::Damage, 5, true));
    EXPECT_TRUE(perp->isDead);
    EXPECT_TRUE(world.manager->knockedOutPerps.empty());
    EXPECT_EQ(world.manager->killedPerps.size(), 1u);
    EXPECT_EQ(world.manager->perpCount, 1) << "it was counted down at the knock-out";
    perp->KillPerp();
    perp->DiedFromDoT();
    EXPECT_EQ(world.manager->killedPerps.size(), 1u) << "a corpse is killed once";
}

TEST_F(CardsOnAPerp, AKnockedOutPerpGetsUpTwelveTicksLaterWithTenHealthAndChoosesAgain) {
    PerpManager* perp = Perp(10);
    PerpManager* other = Perp(100);
    // The other perp's choice is dropped together with the queue, so it does not go on holding a
    // move that is no longer queued, and its attack does not come into this run.
    other->selectedMove.reset();
    world.manager->moves.clear();
    perp->EffectedByCard(HeroMove(E::Damage, 10));
    // The 13 is one more than the 12 ticks of the revive, so the revive comes due while the hero's
    // card is still waiting. An armour value of 0 keeps the card itself from changing anything.
    auto wait = HeroCard(1, 13, E::Armour, 0);
    world.PlayHeroCard(wait);
    ASSERT_TRUE(world.RunUntilIdle());
    EXPECT_FALSE(perp->isKnockedOut);
    EXPECT_EQ(perp->nameplate->healthCount, 10);
    EXPECT_EQ(world.manager->perpCount, 2);
    // This has to be an ASSERT, as the next lines read through the pointer.
    ASSERT_NE(perp->selectedMove, nullptr);
    EXPECT_FALSE(perp->selectedMove->isKnockedOut) << "it chose a card after getting up";
    EXPECT_EQ(world.manager->IndexOfMove(perp->selectedMove.get()) >= 0, true);
}

TEST_F(CardsOnAPerp, AnotherPerpsRecoverGetsAKnockedOutPerpUpAtOnceWithoutItsRevive) {
    PerpManager* perp = Perp(10);
    Perp(100);
    perp->EffectedByCard(HeroMove(E::Damage, 10));
    // Recovery must also take the queued revive away and replace the selected move, which was that
    // revive; otherwise the perp would get up a second time later.
    perp->Recover(15);
    EXPECT_FALSE(perp->isKnockedOut);
    EXPECT_EQ(perp->nameplate->healthCount, 10) << "15 capped at its maximum";
    EXPECT_EQ(Revives(perp), 0);
    EXPECT_FALSE(perp->selectedMove->isKnockedOut);
    // The knock-out took the count from 2 to 1 and the first recovery back to 2. A second recovery
    // that was not refused would make it 3.
    perp->Recover(15);
    EXPECT_EQ(world.manager->perpCount, 2) << "a standing perp does not recover";
}

TEST_F(CardsOnAPerp, AHealForAllPerpsHealsTheStandingOnesAndOnlyTheReceiverShowsIt) {
    PerpManager* healer = Perp(50);
    PerpManager* hurt = Perp(50);
    PerpManager* down = Perp(10);
    PerpManager* gone = Perp(50);
    // At 30 of 50 there is room for the whole heal of 10, so the maximum cannot hide who was
    // healed.
    for (PerpManager* p : {healer, hurt, gone}) p->nameplate->healthCount = 30;
    down->EffectedByCard(HeroMove(E::Damage, 10));
    gone->isSubdued = true;
    engine::TextMesh* shown = Label(healer);
    engine::TextMesh* notShown = Label(hurt);
    auto heal = std::make_shared<Move>();
    heal->originPerp = heal->targetPerp = engine::Ref<PerpManager>(healer);
    heal->perpTarget = PerpTarget::AllPerps;
    heal->moveEffect->effectType = E::Health;
    heal->moveEffect->effectValue = 10;
    // Only the healer is handed the move; the AllPerps target is what carries it to the others.
    // The healer and the hurt perp go from 30 to 40, while the knocked-out perp stays at 0 and the
    // subdued one at 30.
    healer->EffectedByCard(heal);
    EXPECT_EQ(healer->nameplate->healthCount, 40);
    EXPECT_EQ(hurt->nameplate->healthCount, 40);
    EXPECT_EQ(down->nameplate->healthCount, 0);
    EXPECT_TRUE(down->isKnockedOut);
    EXPECT_EQ(gone->nameplate->healthCount, 30);
    EXPECT_EQ(shown->text, "+ 10");
    EXPECT_EQ(notShown->text, "");
}

TEST_F(CardsOnAPerp, EachChangeFloatsItsNumberInItsColourForASecondAndALaterOneIsNotCutShort) {
    PerpManager* perp = Perp(50, 10);
    engine::TextMesh* label = Label(perp);
    struct Case {
        MovePtr move;
        std::string text;
        engine::Color colour;
    };
    // The number shown is the card's value, not what reaches health: the last case shows the whole
    // 12 although the perp has armour.
    const Case cases[] = {{HeroMove(E::Armour, 5), "+ 5", {0, 0, 1, 1}},
                          {HeroMove(E::Health, 10), "+ 10", {0, 1, 0, 1}},
                          {HeroMove(E::Damage, 12), "- 12", {1, 0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        perp->EffectedByCard(c.move);
        EXPECT_TRUE(label->gameObject()->activeSelf());
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(label->color, c.colour);
        // The two runs end at 0.95 and 1.05 seconds, on either side of the one second a number
        // stays up.
        world.engine->RunFor(0.95);
        EXPECT_EQ(label->text, c.text);
        world.engine->RunFor(0.1);
        EXPECT_EQ(label->text, "");
        EXPECT_FALSE(label->gameObject()->activeSelf());
    }
    perp->EffectedByCard(HeroMove(E::Damage, 1));
    world.engine->RunFor(0.5);
    perp->EffectedByCard(HeroMove(E::Damage, 2));
    // The second number came at 0.5, so this is 1.2 seconds after the first and 0.7 after the
    // second. The first one's second has run out and must not clear the label; the next run
    // reaches 1.1 for the second, which is then gone.
    world.engine->RunFor(0.7);
    EXPECT_EQ(label->text, "- 2") << "the first number's end leaves the second shown";
    world.engine->RunFor(0.4);
    EXPECT_EQ(label->text, "");
}

TEST_F(CardsOnAPerp, ArmourRepairOnAKnockedOutPerpRepairsNothingButShowsTheNumber) {
    PerpManager* perp = Perp(10, 0);
    // With room for 20 armour, a count that stays at 0 comes from the knock-out and not from a
    // maximum of 0.
    perp->nameplate->maxArmour = 20;
    engine::TextMesh* label = Label(perp);
    perp->EffectedByCard(HeroMove(E::Damage, 10));
    perp->EffectedByCard(HeroMove(E::Armour, 5));
    EXPECT_EQ(perp->nameplate->armourCount, 0);
    EXPECT_EQ(label->text, "+ 5");
    // As the main effect of a move given to EffectedByCard, neither type touches the plate, even
    // with a value of 20 against 5 armour.
    for (E type : {E::Daze, E::PsiDamage}) {
        PerpManager* other = Perp(30, 5);
        other->EffectedByCard(HeroMove(type, 20));
        EXPECT_EQ(other->nameplate->healthCount, 30);
        EXPECT_EQ(other->nameplate->armourCount, 5);
    }
}

TEST_F(CardsOnAPerp, AttackUpRaisesEveryHeldDamageCardOnceAtItsPlayLevelUntilTheCountRunsOut) {
    world.player->level = 3;
    std::vector<std::shared_ptr<BasePerpCard>> deck;
    // The value is 7 at level 3, where the patrol perp plays, and at level 10, the story perp's
    // own deck level, so both perps share the same expected numbers.
    for (int i = 0; i < 8; ++i) deck.push_back(PerpCard(i, E::Damage, {1, 2, 7, 4, 5, 6, 7, 8, 9, 7}));
    deck.push_back(PerpCard(8, E::Armour, {7, 7, 7}, 2, PerpTarget::Self));
    PerpManager* patrol = world.AddPerp(50, 0, deck);
    PerpManager* story = world.AddPerp(50, 0, deck);
    story->isScenarioPerp = true;
    story->thisPerpDeckLevel = 10;
    // Collects the values of the hand and the pile at the level each card would be played at. The
    // level is asked for card by card because the armour card has only three levels while the
    // story deck is at 10.
    auto values = [](const PerpManager& perp) {
        std::vector<int> out;
        for (const auto* cards : {&perp.perpCardsOnDisplay, &perp.shuffledPerpDeck})
            for (const auto& card : *cards)
                out.push_back(card->level->at(perp.HandPlayLevel(*card) - 1)->mainEffect->effectValue);
        return out;
    };
    for (PerpManager* perp : {patrol, story}) {
        SCOPED_TRACE(perp->isScenarioPerp ? "story" : "patrol");
        ASSERT_EQ(perp->shuffledPerpDeck.size(), 5u) << "more in the pile than in the hand";
        // 50 % of 7 is 3.5, rounded to 4, so a damage card shows 11. If the second call added to
        // the first, the cards would be above 11.
        perp->AttackUp(50, 2);
        perp->AttackUp(50, 2);  // a second one restarts the count and adds nothing
        std::vector<int> raised = values(*perp);
        EXPECT_EQ(std::count(raised.begin(), raised.end(), 11), 8) << "7 + 3.5 rounds to the even 4";
        EXPECT_EQ(std::count(raised.begin(), raised.end(), 7), 1) << "the armour card is not raised";
        // Each choice of a card uses up one of the two counts: the raise holds after the first and
        // is taken back with the second.
        perp->PickCard(false);
        EXPECT_TRUE(perp->startAttackUpCounting);
        perp->PickCard(false);
        EXPECT_FALSE(perp->startAttackUpCounting);
        std::vector<int> after = values(*perp);
        EXPECT_EQ(std::count(after.begin(), after.end(), 7), 9) << "every card is back to 7";
    }
}

TEST_F(CardsOnAPerp, ASecondMissChanceDownKeepsTheMissChanceToRestore) {
    PerpManager* perp = Perp(50);
    perp->perpMissChance = perp->originMissChance = 15;
    perp->MissChanceDown(2);
    // The second call replaces the count of 2 with 1, so a single choice ends the effect. What
    // comes back must be the original 15, not the 0 in force when this call was made.
    perp->MissChanceDown(1);
    EXPECT_EQ(perp->perpMissChance, 0);
    perp->PickCard(false);
    EXPECT_EQ(perp->selectedMove->missChance, 0) << "the choice that ends it still misses nothing";
    EXPECT_EQ(perp->perpMissChance, 15);
    perp->PickCard(false);
    EXPECT_EQ(perp->selectedMove->missChance, 15);
}

TEST_F(CardsOnAPerp, AGivenUpPerpIsNotKilledByALethalBlowToAllAndIsCountedOnce) {
    PerpManager* gaveUp = Perp(20);
    PerpManager* standing = Perp(100);
    gaveUp->currentCourageCount = 1;
    // A loss of 5 against a courage of 1 makes the perp give up, which counts it down from 2 to 1
    // and arrests it.
    CourageChangeEvent::CourageHasChanged(-5, std::make_shared<Move>(), AreaOfEffect::All, true);
    ASSERT_TRUE(gaveUp->isSubdued);
    ASSERT_EQ(world.manager->perpCount, 1);
    // 30 lethal damage is more than the 20 health of the perp that gave up, so it would die if the
    // blow to all reached it; the standing perp has 100 and survives.
    auto blow = HeroMove(E::Damage, 30, true, AreaOfEffect::All);
    blow->targetPerp = engine::Ref<PerpManager>(standing);
    world.core->AllAttack(blow);
    EXPECT_FALSE(gaveUp->isDead);
    EXPECT_TRUE(world.manager->killedPerps.empty());
    EXPECT_EQ(world.manager->arrestedPerps.size(), 1u);
    EXPECT_EQ(world.manager->perpCount, 1);
}

}  // namespace
