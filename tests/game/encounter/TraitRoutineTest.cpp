// The fired trait: its animation through the shipped trait controller, then its effect at once, outside
// the move queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "game/GameTypes.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/CardDatabase.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/KorvanTrait.h"
#include "game/hero/PlayerCharacterManager.h"
#include "tests/support/FightWorld.h"
#include "tests/support/HandWorld.h"
#include "tests/support/ShippedBucket.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::PerpAttackCard;
using Effect = CardEffect::EffectType;
using Type = SecondaryEffectType;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;
using Animation = engine::Ref<engine::GameObject> EncounterManager::*;

// Builds a trait card with the fixed id 64, which the expected log texts repeat. The character
// type picks the animation. Its default, None, has none, so the tests that only look at effects
// can read the result straight after firing.
CardPtr Trait(Effect effect, int value, CharacterCardType type = CharacterCardType::None,
              AreaOfEffect area = AreaOfEffect::All, std::vector<SecondaryEffects> secondary = {}) {
    CardPtr trait =
        testsupport::HeroCard(64, 10, effect, value, EffectType::NotSet, area, std::move(secondary));
    trait->cardType = CardType::Trait;
    trait->CurrentLevelRow()->mainEffect->characterCardType = type;
    return trait;
}

// A hidden trait animation on the manager, running `controller` when it is shown.
engine::GameObject* AddAnimation(FightWorld& w, Animation field,
                                 const std::string& controller = "TraitAnimation") {
    // The member pointer lets the caller choose which of the manager's animation slots this object
    // fills; a slot left alone stays without an object.
    auto* object = engine::GameObject::Create("TraitAnimation");
    object->AddComponent<engine::Animator>()->controller = controller;
    object->SetActive(false);
    w.manager->*field = engine::Ref(object);
    return object;
}

// A fight with three perps of 100 health each, so a trait of damage 6 on all of them must read 94,
// 94, 94.
struct Fight {
    FightWorld w{7, 100, 50};
    std::vector<PerpManager*> perps;

    Fight() {
        // Registration comes before any trait is fired, because the wait for an animation ends
        // only through the controller's exit hook.
        engine::RegisterEngineTypes();
        RegisterGameTypes();  // the trait controller's exit hook
        w.AddFeedback();
        DebugManager::Instance()->debug = true;
        for (int i = 0; i < 3; ++i) perps.push_back(w.AddPerp(100, 0, {PerpAttackCard(5, 1)}));
    }
    // Lists health in the order the perps were added by the constructor. A perp that a test adds
    // later through the world is not in the list.
    std::vector<int> Health() const {
        std::vector<int> health;
        for (const PerpManager* p : perps) health.push_back(p->nameplate->healthCount);
        return health;
    }
};

}  // namespace

// The trait's animation plays its state to the end; only its exit, which hides every trait animation,
// lets the effect apply.
TEST(TraitRoutine, TheEffectWaitsForTheEndOfTheTraitsAnimation) {
    Fight f;
    engine::GameObject* psiBlast = AddAnimation(f.w, &EncounterManager::psiBlastTraitAnim);
    engine::GameObject* other = AddAnimation(f.w, &EncounterManager::techJudgeTraitAnim);
    // A second animation is switched on by hand, so that the exit can be seen to hide animations
    // other than the one that was fired.
    other->SetActive(true);
    const double start = engine::Time::timeAsDouble();
    f.w.manager->UseKorvanTrait(Trait(Effect::Damage, 6, CharacterCardType::VessaryPsiBlast));
    EXPECT_TRUE(psiBlast->activeSelf());
    EXPECT_FALSE(f.w.manager->isTraitAnimOver);
    // Two seconds is short of the animation's 2.5, so the damage must still be pending.
    f.w.engine->RunFor(2);
    EXPECT_EQ(f.Health(), (std::vector<int>{100, 100, 100}));

    ASSERT_TRUE(f.w.engine->RunUntil([&] { return f.w.manager->isTraitAnimOver; }, 2));
    // The end is only noticed on a frame, so at 30 frames a second it may come up to 1/30 s late:
    // between 2.5 and about 2.533 seconds.
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, 2.5, 1.0 / 30 + 1e-6);
    EXPECT_FALSE(psiBlast->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    // The flag turns true first; the waiting effect is read after one more frame, when 100 - 6
    // gives 94.
    f.w.engine->RunFrame();
    EXPECT_EQ(f.Health(), (std::vector<int>{94, 94, 94}));

    // Shown again, the animation plays again from its start.
    f.w.manager->UseKorvanTrait(Trait(Effect::Damage, 6, CharacterCardType::VessaryPsiBlast));
    // The exit hid the object and set the flag, so the second firing has to clear the flag and
    // wait again. The effect then adds to the first: 94 - 6 = 88.
    EXPECT_TRUE(f.w.engine->RunUntil([&] { return f.w.manager->isTraitAnimOver; }, 3));
    f.w.engine->RunFrame();
    EXPECT_EQ(f.Health(), (std::vector<int>{88, 88, 88}));
}

// A trait whose animation cannot play, whatever the reason, applies at once instead of waiting for
// ever with the bar already emptied.
TEST(TraitRoutine, ATraitWithoutAnAnimationToPlayAppliesAtOnce) {
    // A null controller means that no object is created at all, while an empty one creates an
    // object whose animator has nothing to play. The two are different failures with the same log
    // text.
    struct Case {
        const char* name;
        CharacterCardType type;
        const char* controller;  // none: the animation object is missing
        const char* logged;
    } cases[] = {
        {"no character type", CharacterCardType::None, "TraitAnimation",
         "Missing Character card type for this trait! The id is: 64"},
        {"a type without a trait animation", CharacterCardType::GrallokHeadbutt, "TraitAnimation",
         "has no trait animation; it applies at once"},
        {"the animation object missing", CharacterCardType::JudgeHollin, nullptr,
         "is missing or cannot play"},
        {"an animator without a controller", CharacterCardType::JudgeHollin, "", "is missing or cannot play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own fight, so health starts again from 100 and the log holds only
        // that case's messages.
        Fight f;
        engine::LogCapture log;
        engine::GameObject* animation =
            c.controller ? AddAnimation(f.w, &EncounterManager::judgeHollinTraitAnim, c.controller) : nullptr;
        // No frame is run between this call and the checks, so the damage has to land inside the
        // call itself.
        f.w.manager->UseKorvanTrait(Trait(Effect::Damage, 6, c.type));
        EXPECT_TRUE(f.w.manager->isTraitAnimOver);
        EXPECT_EQ(f.Health(), (std::vector<int>{94, 94, 94}));
        EXPECT_TRUE(log.Contains(c.logged));
        // An object that cannot play would never reach the exit that hides it, so it must not be
        // left showing.
        if (animation) {
            EXPECT_FALSE(animation->activeSelf());
        }
    }
}

// Each main effect of a trait, applied to the fight as it stands.
TEST(TraitRoutine, EachMainEffectActsOnItsTargets) {
    {
        SCOPED_TRACE("armour and health on the hero");
        Fight f;
        // Starting values are set by hand to make the sums plain: armour 10 + 20 = 30 and health
        // 50 + 25 = 75.
        f.w.heroPlate->armourCount = 10;
        f.w.heroPlate->healthCount = 50;
        f.w.manager->UseKorvanTrait(Trait(Effect::Armour, 20));
        f.w.manager->UseKorvanTrait(Trait(Effect::Health, 25));
        EXPECT_EQ(f.w.heroPlate->armourCount, 30);
        EXPECT_EQ(f.w.heroPlate->healthCount, 75);
    }
    {
        SCOPED_TRACE("damage on the perps the area reaches");
        Fight f;
        engine::LogCapture log;
        // One perp is subdued and one knocked out, and AllNonSubdued passes over both: only perp 0
        // drops, from 100 to 94.
        f.perps[1]->isSubdued = true;
        f.perps[2]->isKnockedOut = true;
        f.w.manager->UseKorvanTrait(
            Trait(Effect::Damage, 6, CharacterCardType::None, AreaOfEffect::AllNonSubdued));
        EXPECT_EQ(f.Health(), (std::vector<int>{94, 100, 100}));
        // The area All follows on the same fight, so perp 0 goes from 94 to 90.
        f.w.manager->UseKorvanTrait(
            Trait(Effect::ArmourPiercing, 4, CharacterCardType::None, AreaOfEffect::All));
        EXPECT_EQ(f.Health()[0], 90);
        // A trait has no way to choose one target, so Single logs a message and deals no damage:
        // health stays at 90. The secondary effect does not depend on the area and still reaches
        // the hero.
        f.w.manager->UseKorvanTrait(Trait(Effect::Damage, 6, CharacterCardType::None, AreaOfEffect::Single,
                                          {{Type::DamageReduction, 100, 30, 2}}));
        EXPECT_EQ(f.Health()[0], 90);
        EXPECT_TRUE(log.Contains("Area of effect not set up for trait useage, from card id: 64"));
        EXPECT_TRUE(f.w.heroPlate->hasDamageReduction) << "the secondary effects apply all the same";
    }
    {
        SCOPED_TRACE("daze on every standing perp that is no civilian");
        Fight f;
        f.w.QueuePerpMove(f.perps[0], 3);
        f.perps[1]->isKnockedOut = true;
        // Both the perp and its queued move are marked as knocked out, and daze still delays it: 4
        // + 2 = 6, just as perp 0 goes from 3 to 5.
        f.w.QueuePerpMove(f.perps[1], 4)->isKnockedOut = true;
        auto* civilian = f.w.AddPerp(50, 0);
        civilian->isCivilian = true;
        // The civilian has a queued move too, so its unchanged 2 shows that it was skipped and not
        // merely without a move to delay.
        f.w.QueuePerpMove(civilian, 2);
        f.w.manager->UseKorvanTrait(Trait(Effect::Daze, 2));
        EXPECT_EQ(f.w.MoveCountShown(*f.perps[0]->nameplate), "5");
        EXPECT_EQ(f.w.MoveCountShown(*f.perps[1]->nameplate), "6");
        EXPECT_EQ(f.w.MoveCountShown(*f.perps[2]->nameplate), "0") << "a perp without a queued move";
        EXPECT_EQ(f.w.MoveCountShown(*civilian->nameplate), "2");
    }
    {
        SCOPED_TRACE("courage down on every listening perp");
        Fight f;
        // Courage of 15 cannot cover a loss of 20, so this perp gives up, while perp 0 starts at
        // its maximum and only loses 20.
        f.perps[2]->currentCourageCount = 15;
        f.w.manager->UseKorvanTrait(Trait(Effect::Courage, 20));
        EXPECT_EQ(f.perps[0]->currentCourageCount, f.perps[0]->maxCourageCount - 20);
        EXPECT_TRUE(f.perps[2]->isSubdued) << "surrendered outside the queue";
    }
    {
        SCOPED_TRACE("kinds a trait cannot have");
        Fight f;
        engine::LogCapture log;
        // An unsupported main effect is logged and changes nothing, so the fight goes on with
        // every perp at 100.
        f.w.manager->UseKorvanTrait(Trait(Effect::Dodge, 5));
        EXPECT_TRUE(log.Contains("No code set up to handle trait using the card effect: Dodge"));
        EXPECT_EQ(f.Health(), (std::vector<int>{100, 100, 100}));
    }
}

// A damage trait's damage reduction and damage increase, in that order: the plate reduces, the hand and
// pile hit harder until the increase runs out on the hero's plate.
TEST(TraitRoutine, ADamageTraitsSecondaryEffectsReachThePlateAndTheCards) {
    // The test keeps pointers to the same cards that the hand and pile use, so a change to their
    // damage shows here wherever each card was dealt.
    std::vector<CardPtr> deck;
    for (int id = 1; id <= 6; ++id) deck.push_back(testsupport::ActionCard(id, Effect::Damage, 10));
    testsupport::HandWorld w(deck);
    NameplateManager& plate = *w.fight.heroPlate;
    // The 50 is a percentage on top of the card's value: 10 becomes 15. The main damage of 1 only
    // makes this a damage trait, the kind whose secondary effects are tested here.
    w.fight.manager->UseKorvanTrait(
        Trait(Effect::Damage, 1, CharacterCardType::None, AreaOfEffect::All,
              {{Type::DamageReduction, 100, 30, 3}, {Type::AttackDamageIncrease, 100, 50, 1}}));
    EXPECT_TRUE(plate.hasDamageReduction);
    EXPECT_FLOAT_EQ(plate.damageReductionPercentage, 30);
    for (const CardPtr& card : deck)
        EXPECT_EQ(card->CurrentLevelRow()->mainEffect->effectValue, 15) << card->id;

    // Listed on the hero's plate, the increase runs out on the plate's third tick.
    for (int tick = 0; tick < 3; ++tick) plate.MoveTick(9);
    // The value must return to exactly 10; a raise that was not undone would stay on the cards for
    // later plays.
    for (const CardPtr& card : deck)
        EXPECT_EQ(card->CurrentLevelRow()->mainEffect->effectValue, 10) << card->id;
}

// Every manual trait of the shipped cards fired in the shipped scene: the bar, its counter and the tap
// area are wired; each trait shows at most its one animation, which ends and hides it again.
TEST(TraitRoutine, EveryShippedTraitPlaysThroughTheShippedScene) {
    engine::Engine e;
    testsupport::ShippedBucket bucket(e);
    // The capture opens before the scene loads, so the error count at the end covers loading as
    // well as the traits.
    engine::LogCapture log;
    // Types are registered before LoadScene, which needs them to build the scene's components.
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    ASSERT_TRUE(e.Scenes().LoadScene("Data"));
    engine::GameObject* hand = engine::GameObject::Find("Hand");
    ASSERT_NE(hand, nullptr);
    engine::Transform* barObject = hand->transform()->Find("Cards/TraitBar");
    ASSERT_NE(barObject, nullptr);
    const auto* bar = barObject->gameObject()->GetComponent<KorvanTrait>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->traitBar && bar->traitCollider && bar->traitCard && bar->traitAnimator);
    ASSERT_TRUE(bar->nameplate);
    EXPECT_TRUE(bar->nameplate->specialText);

    EncounterManager* manager = EncounterManager::Instance();
    ASSERT_NE(manager, nullptr);
    const std::vector<Animation> animations = {
        &EncounterManager::psiBlastTraitAnim,   &EncounterManager::cyclopsLaserTraitAnim,
        &EncounterManager::twinCannonsTraitAnim, &EncounterManager::judgeHollinTraitAnim,
        &EncounterManager::judgeBelmarTraitAnim, &EncounterManager::robotJudgeTraitAnim,
        &EncounterManager::medicJudgeTraitAnim,  &EncounterManager::techJudgeTraitAnim};
    // Counts the trait animations now showing. An unset slot is reported as a failure and then
    // skipped, so that it is not dereferenced.
    auto shown = [&] {
        int count = 0;
        for (Animation a : animations) {
            EXPECT_TRUE(manager->*a) << "a trait animation is not in the scene";
            if (manager->*a && (manager->*a)->activeSelf()) ++count;
        }
        return count;
    };
    int traits = 0;
    for (const CardPtr& trait : CardDatabase::Instance()->GetCardsByType(CardType::Trait)) {
        // Only manual traits are fired by the player through the bar, so other kinds are passed
        // over.
        if (trait->traitType != TraitType::Manual) continue;
        ++traits;
        const CharacterCardType type = trait->CurrentLevelRow()->mainEffect->characterCardType;
        manager->UseKorvanTrait(trait);
        // These two types have no animation, so nothing may show and the flag is already true when
        // the wait below begins.
        const bool animated = type != CharacterCardType::None && type != CharacterCardType::GrallokHeadbutt;
        EXPECT_EQ(shown(), animated ? 1 : 0) << "trait " << trait->id;
        EXPECT_TRUE(e.RunUntil([&] { return manager->isTraitAnimOver; }, 5)) << "trait " << trait->id;
        EXPECT_EQ(shown(), 0) << "trait " << trait->id;
        // Lets the effect of this trait apply before the next one is fired on the same manager.
        e.RunFrame();
    }
    // Without this check the loop would pass even if the database held no manual trait.
    EXPECT_GT(traits, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}
