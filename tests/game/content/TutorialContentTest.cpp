// The tutorial's shipped content: its lessons, and the cards its parts hand out.
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/core/CardDatabase.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/menus/TarvosMap.h"

using namespace engine;
using namespace game;

namespace {

std::vector<int> LoadedChapterIds(int tutorialPreference) {
    Preferences::OpenInMemory();
    Preferences::SetInt("Tutorial", tutorialPreference);
    RegisterEngineTypes();
    RegisterGameTypes();
    Engine e;
    EXPECT_TRUE(e.Scenes().LoadScene("Data"));
    std::vector<int> ids;
    for (const auto& chapter : EncounterDatabase::Instance()->encounters) ids.push_back(chapter->id);
    return ids;
}

TEST(TutorialContent, TheLessonsHoldTheMainTablesFirstPlacesSoTheSaveFitsBoth) {
    // Chapter progress is saved by place in the table: what the tutorial saves lands on the same
    // chapters when the main table reads it at the next start.
    const std::vector<int> lessons = LoadedChapterIds(0);
    const std::vector<int> main = LoadedChapterIds(1);
    ASSERT_FALSE(lessons.empty());
    ASSERT_GT(main.size(), lessons.size());
    EXPECT_EQ(std::vector<int>(main.begin(), main.begin() + static_cast<long>(lessons.size())), lessons);
    EXPECT_EQ(lessons.front(), TarvosMap::kTutorialFirstChapter);
}

TEST(TutorialContent, TheLessonsChainToTheLastAndTheirCardsExist) {
    Preferences::OpenInMemory();
    RegisterEngineTypes();
    RegisterGameTypes();
    Engine e;
    ASSERT_TRUE(e.Scenes().LoadScene("Data"));
    const EncounterDatabase& lessons = *EncounterDatabase::Instance();
    int fights = 0;
    auto lesson = lessons.FindByID(TarvosMap::kTutorialFirstChapter);
    for (size_t i = 0; lesson && i < lessons.encounters.size(); ++i) {
        EXPECT_EQ(lesson->encounterType, EncounterType::Scenario) << lesson->id;
        fights += static_cast<int>(lesson->scenario.chapters.size());
        if (lesson->scenario.isFinalChapter) break;
        lesson = lessons.FindByID(lesson->scenario.unlockEncounterID);
    }
    ASSERT_TRUE(lesson);
    EXPECT_TRUE(lesson->scenario.isFinalChapter);
    EXPECT_EQ(fights, 7);  // one per part, the last a story fight
    for (int id : {0, 3, 6, 11, 13, 20, 46, 54, 64, 86, 91})
        EXPECT_NE(CardDatabase::Instance()->FindByID(id), nullptr) << id;
}

}  // namespace
