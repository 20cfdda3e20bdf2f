// The hero's plate and models as the rest of the game reaches them through the hero, and the tutorial's
// dodge step.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/platform/Preferences.h"
#include "game/combat/NameplateManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/NewTutorialManager.h"
#include "game/menus/TutorialDataSceneManager.h"
#include "game/presentation/ModelAnimationController.h"
#include "tests/support/FightWorld.h"
#include "tests/support/HandWorld.h"

using namespace game;
using testsupport::FightWorld;
using Effect = CardEffect::EffectType;

namespace {

using M = ModelAnimationController;

// A hero model with a baton and a shotgun shown, registered with the hero as it comes into the scene.
M* AddModel(FightWorld& w, const char* name, bool firstPerson) {
    auto object = std::make_unique<engine::GameObject>(name);
    auto* model = object->AddComponent<M>();
    model->isFpsKorvan = firstPerson;
    model->isViewedKorvan = !firstPerson;
    for (auto prop : {&M::nightstick, &M::shotgun})
        model->*prop = engine::Ref(engine::GameObject::Create("Prop", object->transform()));
    w.hero->gameObject()->AdoptChild(std::move(object));
    return model;
}

bool Shown(const M& model, engine::Ref<engine::GameObject> M::*prop) {
    return (model.*prop)->activeSelf();
}

}  // namespace

// A prop is put away on every registered model; the first-person variant leaves the full-body model's
// props alone.
TEST(HeroEquipment, PropsGoAwayOnEveryRegisteredModel) {
    FightWorld w;
    M* fps = AddModel(w, "FpsKorvan", true);
    M* viewed = AddModel(w, "ViewedKorvan", false);
    M* second = AddModel(w, "MenuKorvan", false);
    ASSERT_EQ(w.hero->modelAnimationControllers.size(), 3u);
    EXPECT_EQ(w.hero->fpsKorvanAnimController.TryGet(), fps);

    w.hero->TurnOffShotgun();
    for (M* model : {fps, viewed, second}) {
        EXPECT_FALSE(Shown(*model, &M::shotgun));
        EXPECT_TRUE(Shown(*model, &M::nightstick));
    }
    w.hero->TurnOffAllFPSKorvanEquipment();
    EXPECT_FALSE(Shown(*fps, &M::nightstick));
    EXPECT_TRUE(Shown(*viewed, &M::nightstick));
    w.hero->TurnOffAllEquipment();
    EXPECT_FALSE(Shown(*viewed, &M::nightstick));
    EXPECT_FALSE(Shown(*second, &M::nightstick));
}

// The plate is hidden from the hero's creation; at a fight's arrival, and again after a continue, it
// takes the player's present health and armour against the level's maxima and ends a dodge.
TEST(HeroEquipment, EnableCharacterSetsThePlateFromThePlayer) {
    FightWorld w(7, 100, 50);
    // A hero that comes with its scene: its references are set before it is created.
    auto object = std::make_unique<engine::GameObject>("SceneHero");
    auto* hero = object->AddComponent<PlayerCharacterManager>();
    hero->nameplate = engine::Ref(w.heroPlate);
    w.hero->gameObject()->AdoptChild(std::move(object));
    EXPECT_FALSE(w.heroPlate->gameObject()->activeSelf());
    hero->ToggleNameplate(true);
    EXPECT_TRUE(w.heroPlate->gameObject()->activeSelf());

    for (int round = 0; round < 2; ++round) {
        w.heroPlate->isDodging = true;
        w.heroPlate->DamageTaken(30, std::make_shared<Move>(), true);
        w.player->health = 40 + round;  // as the fight left it, or as a continue restored it
        w.player->armour = 5;
        w.hero->EnableCharacter();
        EXPECT_EQ(w.heroPlate->healthCount, 40 + round);
        EXPECT_EQ(w.heroPlate->armourCount, 5);
        EXPECT_EQ(w.heroPlate->maxHealth, 100);
        EXPECT_EQ(w.heroPlate->maxArmour, 50);
        EXPECT_FALSE(w.heroPlate->isDodging);
    }
}

// In the dodge lesson the first card's move must resolve before the hint shows and every slot but the
// dodge card's is locked, with no way to the support hand; the next card hides the hint again.
TEST(HeroEquipment, TheDodgeLessonWaitsForTheFirstMoveToResolve) {
    std::vector<std::shared_ptr<BaseCard>> deck;
    for (int id = 1; id <= 6; ++id) deck.push_back(testsupport::ActionCard(id, Effect::Armour, 1, 2));
    testsupport::HandWorld w(deck);
    engine::Preferences::SetInt("Tutorial", 0);
    auto* tutorial = engine::GameObject::Create("Tutorial");
    tutorial->AddComponent<NewTutorialManager>()->progress = TutorialProgress::Part5;
    auto* hints = tutorial->AddComponent<TutorialDataSceneManager>();
    hints->useDodgeCardObj = engine::Ref(engine::GameObject::Create("UseDodge"));
    auto* swap = w.decks->swapHandsObject->GetComponent<engine::BoxCollider>();

    w.DragSlotTo(1, *w.Head());
    EXPECT_FALSE(hints->useDodgeCardObj->activeSelf());
    w.fight.engine->RunFrames(3);
    EXPECT_FALSE(w.fight.hero->readyToDodge) << "the move is still counting down";
    ASSERT_TRUE(w.fight.RunUntilIdle());
    w.fight.engine->RunFrames(2);
    EXPECT_TRUE(w.fight.hero->readyToDodge);
    EXPECT_TRUE(hints->useDodgeCardObj->activeSelf());
    EXPECT_FALSE(swap->enabled());
    EXPECT_FALSE(w.Slot(0)->isDisabled);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(w.Slot(i)->isDisabled) << i;

    w.DragSlotTo(0, *w.Head());
    EXPECT_FALSE(hints->useDodgeCardObj->activeSelf());
    ASSERT_TRUE(w.fight.RunUntilIdle());
    w.fight.engine->RunFrames(2);
    EXPECT_FALSE(hints->useDodgeCardObj->activeSelf()) << "the step is armed once";
}
