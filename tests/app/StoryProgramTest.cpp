// A story chapter reached from the menu of the built program and played by the program's fight policy;
// the next start finds it in the save.
#include <gtest/gtest.h>

#include "tests/app/ProgramPlay.h"

namespace {

constexpr size_t kFirstChapterRow = 6;  // chapter 6, ZEPHRIN: Street Sweep, in the encounter table

bool OnTheStoryScreen(const std::string& screen) {
    return screen.find("ZEPHRIN") != std::string::npos && screen.find("[5] Story") != std::string::npos;
}

TEST(StoryProgram, AChapterStartedFromTheMenuIsPlayedToItsEndAndSaved) {
    testsupport::ProgramPlay play;
    play.WritePreferences(R"({"int": {"Tutorial": 1}})");
    ASSERT_TRUE(play.Start()) << play.Output();
    play.Send("press Story");
    ASSERT_TRUE(play.UntilShown("Street Sweep")) << play.Output();
    play.Send("press Play");
    ASSERT_TRUE(play.UntilShown("Control to Korvan")) << play.Output();  // the loading screen

    testsupport::ProgramFightPolicy policy(*play.game, 3);
    ASSERT_TRUE(policy.PlayUntil(OnTheStoryScreen, 3000)) << policy.lastScreen;
    EXPECT_GE(policy.cardsTried, 2);
    EXPECT_NE(play.Log().find("chapter 6 \"Street Sweep\" starts on Easy"), std::string::npos);
    ASSERT_TRUE(play.Quit()) << play.Output();

    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit());
    auto save = play.Save();
    ASSERT_TRUE(save && save->hasCompletedChapter && save->hasCompletedChapter->size() > kFirstChapterRow);
    EXPECT_TRUE((*save->hasCompletedChapter)[kFirstChapterRow]);
}

}  // namespace
