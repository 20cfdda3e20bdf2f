// The patrol tab of the shipped main menu opens once the seventh story chapter is done, with a message
// the first time after the new tutorial.
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/results/UnlockPatrols.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using encountertest::EncounterWorld;

TEST(UnlockPatrols, ThePatrolTabOpensWithTheSeventhChapter) {
    EncounterWorld w;
    UnlockPatrols* patrols = UnlockPatrols::Instance();
    ASSERT_NE(patrols, nullptr);
    patrols->UnlockPatrol();
    EXPECT_FALSE(patrols->patrolUnlockedButton->interactable);
    EXPECT_TRUE(Active(patrols->patrolLockedButtonObj));

    Preferences::SetInt("IsFromNewTutorial", 1);
    w.chapters->FindByID(UnlockPatrols::kUnlockingChapter)->scenario.hasCompleted = true;
    patrols->UnlockPatrol();
    EXPECT_TRUE(patrols->patrolUnlockedButton->interactable);
    EXPECT_FALSE(Active(patrols->patrolLockedButtonObj));
    EXPECT_TRUE(patrols->patrolsGoldFlashObj->activeSelf());
    EXPECT_EQ(Preferences::GetInt("PatrolsUnlockedMessage"), 1);

    patrols->patrolsGoldFlashObj->SetActive(false);
    patrols->UnlockPatrol();
    EXPECT_FALSE(patrols->patrolsGoldFlashObj->activeSelf());  // once per installation

    w.chapters->FindByID(UnlockPatrols::kUnlockingChapter)->scenario.hasCompleted = false;
    patrols->UnlockPatrol();
    EXPECT_FALSE(patrols->patrolUnlockedButton->interactable);
    EXPECT_TRUE(Active(patrols->patrolLockedButtonObj));
}
