// The hero's progress in the built program: story chapters won from a first start until he levels up,
// and the profile, the daily roster and the commendations opened by their keys, their rewards collected
// and found in the next start's save.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/DeviceClock.h"
#include "tests/app/ProgramPlay.h"

namespace {

using testsupport::ProgramFightPolicy;
using testsupport::ProgramPlay;

bool OnTheStoryScreen(const std::string& screen) {
    return screen.find("ZEPHRIN") != std::string::npos && screen.find("[m] Story") != std::string::npos &&
           screen.find("Tap to continue") == std::string::npos;
}

// The last number the log gives after `text`; none when it never says it.
std::optional<int> LastLogged(const std::string& log, const std::string& text) {
    std::optional<int> last;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        last = std::stoi(log.substr(at + text.size()));
    return last;
}

// One chapter from the story screen, the topmost one open, played by the fight policy back to the
// story screen; whether the level-up was announced on the way.
bool PlayAChapter(ProgramPlay& play, int seed, bool& levelUpShown) {
    play.Send("m");
    if (!play.UntilShown("Play")) return false;
    play.Send("press Play");
    // The policy goes on from the chapter's loading screen as it goes on from its cut-scenes.
    ProgramFightPolicy policy(*play.game, seed);
    return policy.PlayUntil(
        [&, left = false](const std::string& screen) mutable {
            levelUpShown = levelUpShown || screen.find("LEVEL UP!") != std::string::npos;
            left = left || !OnTheStoryScreen(screen);
            return left && OnTheStoryScreen(screen);
        },
        3000);
}

// From a first start with the tutorial skipped, chapters are won until the hero reaches level 2: the
// level-up is announced, and the next start has level 2, its row's health and armour and its credits;
// the patrol board then offers an alert that opens at level 2.
TEST(ProgressProgram, ChaptersWonUntilTheHeroLevelsUp) {
    ProgramPlay play;
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.SkipTheTutorial()) << play.Output();
    bool levelUpShown = false;
    int chapters = 0;
    for (; chapters < 6 && !LastLogged(play.Log(), "PlayerUI: level "); ++chapters)
        ASSERT_TRUE(PlayAChapter(play, 3 + chapters, levelUpShown)) << play.Output();
    ASSERT_TRUE(LastLogged(play.Log(), "PlayerUI: level ")) << "no level-up after " << chapters << " chapters";
    EXPECT_TRUE(levelUpShown);
    // The patrols open with the second chapter.
    if (chapters < 2) {
        ASSERT_TRUE(PlayAChapter(play, 11, levelUpShown)) << play.Output();
    }
    ASSERT_TRUE(play.Quit()) << play.Output();

    const std::string log = play.Log();
    EXPECT_EQ(LastLogged(log, "PlayerUI: level "), 2);
    const std::optional<game::SaveData> saved = play.Save();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->level, 2);
    // The level's credits on top of the last result's; nothing was bought meanwhile.
    const std::optional<int> afterResults = LastLogged(log, "Credits after reward added = ");
    ASSERT_TRUE(afterResults);
    EXPECT_EQ(LastLogged(log, "PlayerUI: level 2 reached, "), 100);
    EXPECT_EQ(saved->credits, *afterResults + 100);

    ASSERT_TRUE(play.Start()) << play.Output();
    play.Send("k");
    ASSERT_TRUE(play.UntilShown("Health 110 / 110")) << play.Output();
    EXPECT_TRUE(play.UntilShown("Armour 105 / 105")) << play.Output();
    EXPECT_TRUE(play.UntilShown("Level 2 / 30")) << play.Output();

    play.Send("p");
    ASSERT_TRUE(play.UntilShown("Re-roll the alerts")) << play.Output();
    // Armed robbers and juves, of the two alerts that open at level 2.
    const auto levelTwoAlert = [](const std::string& screen) {
        return screen.find("holding up a credit exchange") != std::string::npos ||
               screen.find("smashing the shopfronts") != std::string::npos;
    };
    ProgramFightPolicy look(*play.game, 0);
    bool offered = false;
    for (int roll = 0; roll < 30 && !(offered = levelTwoAlert(look.Look())); ++roll) {
        play.Send("press Re-roll the alerts (1 Eagle)");
        play.Send("press Yes, re-roll");
    }
    EXPECT_TRUE(offered) << look.lastScreen;
    ASSERT_TRUE(play.Quit());
}

// The profile, the commendations and the daily roster, opened by their keys on a start whose save has
// a goal and a task met: each shows the save's values, the two rewards are collected and paid, and the
// next start's save holds them.
TEST(ProgressProgram, TheProgressScreensShowTheSaveAndPayTheirRewards) {
    ProgramPlay play;
    play.WritePreferences(R"({"int": {"Tutorial": 1}})");
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    std::optional<game::SaveData> before = play.Save();
    ASSERT_TRUE(before);
    before->level = 3;
    before->experience = 40;
    before->credits = 500;
    before->judgeJewels = 7;
    before->arrestProgress = 10;     // "Arrest 10 Perps" met
    before->dailyPerpsArrested = 10;  // the day's arrests done
    before->dailyTaskDate = engine::DeviceClock::LocalNow().day;
    play.WriteSave(*before);

    ASSERT_TRUE(play.Start()) << play.Output();
    EXPECT_TRUE(play.UntilShown("Eagles 7")) << play.Output();
    play.Send("k");
    EXPECT_TRUE(play.UntilShown("Level 3 / 30")) << play.Output();
    EXPECT_TRUE(play.UntilShown("XP 40 / 200")) << play.Output();
    EXPECT_TRUE(play.UntilShown("Health 120 / 120")) << play.Output();
    play.Send("h");
    play.Send("c");
    ASSERT_TRUE(play.UntilShown("Done 10 / 10")) << play.Output();
    play.Send("press Collect");
    EXPECT_TRUE(play.UntilShown("REWARD COLLECTED")) << play.Output();
    EXPECT_TRUE(play.UntilShown("Eagles 12")) << play.Output();
    play.Send("esc");
    play.Send("r");
    ASSERT_TRUE(play.UntilShown("Tasks collected 0 / 5")) << play.Output();
    play.Send("press Collect");
    EXPECT_TRUE(play.UntilShown("Tasks collected 1 / 5")) << play.Output();
    EXPECT_TRUE(play.UntilShown("Eagles 14")) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();

    const std::string log = play.Log();
    EXPECT_NE(log.find("\"Arrest 10 Perps\" collected, 5 Eagles paid"), std::string::npos);
    EXPECT_NE(log.find("\"Arrest Perps\" collected, 2 Eagles paid"), std::string::npos);
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit());
    const std::optional<game::SaveData> after = play.Save();
    ASSERT_TRUE(after && after->hasClaimedCommendation && after->hasUnlockedDailyTask);
    EXPECT_EQ(after->judgeJewels, 14);
    EXPECT_EQ(after->credits, 500);
    constexpr size_t kArrestTen = 18, kArrestFifty = 19;  // their places in the commendation table
    ASSERT_GT(after->hasClaimedCommendation->size(), kArrestFifty);
    EXPECT_TRUE((*after->hasClaimedCommendation)[kArrestTen]);
    EXPECT_TRUE((*after->hasUnlockedCommendation)[kArrestFifty]);  // the next goal is listed now
    EXPECT_TRUE((*after->hasUnlockedDailyTask)[0]);
}

}  // namespace
