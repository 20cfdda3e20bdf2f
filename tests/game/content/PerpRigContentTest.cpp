/*
 * Loads the fight's shipped scenes and checks that the data tables and the rig prefabs agree. The
 * fixture loads the scenes and keeps the encounter manager and perp generator found through their
 * singletons. One test walks from weapon to idle name to attack row and looks up the resulting
 * animation names on the light and heavy prefabs. The other spawns a perp of both builds through
 * the generator and lets one attack play out in the running engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpAnimationTables.h"
#include "game/combat/PerpGenerator.h"
#include "game/combat/PerpManager.h"
#include "game/core/ArmouryDatabase.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/presentation/PerpCreator.h"
#include "tests/support/ShippedBucket.h"

using namespace engine;
using namespace game;

namespace {

// The shipped scenes "Data", which holds the fight's managers, and "Encounter".
struct PerpRigContent : ::testing::Test {
    Engine e;
    // Takes the engine by reference, so it has to be declared after the engine and be destroyed
    // before it.
    testsupport::ShippedBucket bucket{e};
    LogCapture log;
    EncounterManager* manager = nullptr;
    PerpGenerator* generator = nullptr;

    // The types are registered before the scenes are loaded. "Encounter" is added to "Data", since
    // a plain load would replace the scene that holds the managers.
    void SetUp() override {
        RegisterEngineTypes();
        RegisterGameTypes();
        ASSERT_TRUE(e.Scenes().LoadScene("Data"));
        ASSERT_TRUE(e.Scenes().LoadScene("Encounter", LoadSceneMode::Additive));
        manager = EncounterManager::Instance();
        ASSERT_NE(manager, nullptr);
        generator = PerpGenerator::Instance();
        ASSERT_NE(generator, nullptr);
    }
    // Returns null for an unknown animation name, but the prefab itself must carry a
    // SkeletonAnimation, because the component is used without a check.
    static const RigAnimation* Find(GameObject& prefab, const std::string& name) {
        return prefab.GetComponent<SkeletonAnimation>()->FindAnimation(name);
    }
};

TEST_F(PerpRigContent, EveryArmouryWeaponIdlesAndAttacksOnTheRigsThatCarryIt) {
    for (bool heavy : {false, true}) {
        GameObject& prefab = *(heavy ? generator->heavyPrefab : generator->perpPrefab);
        ASSERT_EQ(prefab.GetComponent<PerpCreator>()->isHeavyRig, heavy);
        // Four of these names are shared by both rigs. The fifth differs: the heavy rig is asked
        // for "Dazed1" and the light one for "Dazed".
        for (const char* downed :
             {"Death", "Dazed2", "Arrest_Idle", "Arrest_Wriggle", heavy ? "Dazed1" : "Dazed"})
            EXPECT_NE(Find(prefab, downed), nullptr) << downed;
    }
    for (const auto& item : ArmouryDatabase::GetItemsByType(ArmouryType::Weapon)) {
        SCOPED_TRACE(EnumName(item->name));
        int rigs = 0;
        for (bool heavy : {false, true}) {
            const std::string_view idle = PerpAnimationTables::IdleFor(item->name, heavy);
            // An empty idle name means this rig does not carry the weapon, so it is skipped and
            // not counted.
            if (idle.empty()) continue;
            ++rigs;
            GameObject& prefab = *(heavy ? generator->heavyPrefab : generator->perpPrefab);
            ASSERT_NE(Find(prefab, std::string(idle)), nullptr) << idle;
            // The attack row is found by the idle's name, not by the weapon, so weapons with the
            // same idle on a rig share a row.
            const PerpAttackRow* row = PerpAnimationTables::AttackFor(idle, heavy);
            ASSERT_NE(row, nullptr) << idle;
            EXPECT_NE(Find(prefab, std::string(row->recoil)), nullptr) << row->recoil;
            for (const char* attack : {"Punch_Right", "Punch_Left"}) {
                // A row without an attack name stands for the two punches, and both passes then
                // test a different clip. With a named attack both passes test that same clip.
                const std::string name = row->attack.empty() ? attack : std::string(row->attack);
                const RigAnimation* animation = Find(prefab, name);
                ASSERT_NE(animation, nullptr) << name;
                EXPECT_GT(animation->duration, 0) << name;
            }
        }
        EXPECT_GE(rigs, 1) << "some rig holds the weapon";
    }
}

TEST_F(PerpRigContent, TheShippedRigsSpawnAFirstChapterPerpAndAHeavyReadyToFight) {
    PerpManager* perp = generator->GetPerpsForEncounter(0, PerpType::StandardGeneric, Gender::Male, 30, 0, 0,
                                                        30, false, true, 1, false, "Drunk Rollo", 0,
                                                        {CustomWeapon{WeaponName::Fist, 0}}, false);
    PerpManager* heavy = generator->GetPerpsForEncounter(1, PerpType::HeavyPunk, Gender::Male, 95, 32, 8, 62,
                                                         false, false, 0, false, "", 0xd, {}, false);
    for (PerpManager* p : {perp, heavy}) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->perpDeck.size(), 8u);
        EXPECT_EQ(p->perpCardsOnDisplay.size(), 4u);
        ASSERT_NE(p->selectedMove, nullptr);
        EXPECT_TRUE(p->perpCollider && p->perpCollider->enabled());
        // The status bar is set up first, because the nameplate values below are read from it.
        p->SetUpStatusBar();
        EXPECT_EQ(p->nameplate->healthCount, p->maxHealth);
        EXPECT_EQ(p->nameplate->moveCountText->text, std::to_string(p->selectedMove->moveCount));
    }
    EXPECT_TRUE(heavy->perpCreator->isHeavyRig);
    // Both spawned perps have a selected move by now, and the manager holds two moves.
    EXPECT_EQ(manager->moves.size(), 2u);
    // The attack plays on the rig: its event lands the hit and its end ends the perp's animation wait.
    perp->MoveThePerp();
    // The predicate is tested while the engine runs, and the run gives up at the limit of 3 if the
    // animation never reports its end.
    ASSERT_TRUE(e.RunUntil([&] { return manager->encounterCore->perpAnimationDone; }, 3));
    EXPECT_TRUE(manager->encounterCore->waitBeforePerpDamage);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

}  // namespace
