// A story chapter reached from the menu of the built program on a first start, the tutorial skipped,
// and played by the program's fight policy; the next start finds it in the save.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/app/ProgramPlay.h"

namespace {

constexpr size_t kFirstChapterRow = 6;  // chapter 6, ZEPHRIN: Street Sweep, in the encounter table

bool OnTheStoryScreen(const std::string& screen) {
    return screen.find("ZEPHRIN") != std::string::npos && screen.find("[m] Story") != std::string::npos;
}

// The sum of every card's copies and experience in a save: the results' card draw adds to it.
int CardsAndExperience(const game::SaveData& save) {
    int sum = 0;
    for (const auto* list : {&save.quantityOfCard, &save.cardExp})
        if (*list)
            for (int value : **list) sum += value;
    return sum;
}

TEST(StoryProgram, AChapterStartedFromTheMenuIsPlayedToItsEndAndSaved) {
    testsupport::ProgramPlay play;
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.SkipTheTutorial()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    const std::optional<game::SaveData> before = play.Save();
    ASSERT_TRUE(before);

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
    const std::optional<game::SaveData> after = play.Save();
    ASSERT_TRUE(after && after->hasCompletedChapter && after->hasCompletedChapter->size() > kFirstChapterRow);
    EXPECT_TRUE((*after->hasCompletedChapter)[kFirstChapterRow]);
    EXPECT_GT(after->credits, before->credits);
    EXPECT_GT(after->experience, before->experience);
    EXPECT_GE(after->judgeJewels, before->judgeJewels + 5);  // finishing the chapter is a first goal
    EXPECT_GT(CardsAndExperience(*after), CardsAndExperience(*before));
}

// On Hard the policy loses; it continues once by advert, loses again, is offered no second advert and
// gives up: back on the map with nothing paid and the chapter still to do.
TEST(StoryProgram, ALostChapterContinuesOnceByAdvertAndIsThenGivenUp) {
    testsupport::ProgramPlay play;
    play.WritePreferences(R"({"int": {"Tutorial": 1}})");
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    std::optional<game::SaveData> before = play.Save();
    // A story whose Hard is open, as after finishing it on Medium, and its first chapter open on Hard.
    ASSERT_TRUE(before && before->hard && before->hard->size() > kFirstChapterRow && before->isStoryUnlockedHard);
    (*before->hard)[kFirstChapterRow] = true;
    (*before->isStoryUnlockedHard)[kFirstChapterRow] = true;
    play.WriteSave(*before);

    ASSERT_TRUE(play.Start()) << play.Output();
    play.Send("press Story");
    ASSERT_TRUE(play.UntilShown("Street Sweep")) << play.Output();
    play.Send("press Hard");
    play.Send("press Play");
    ASSERT_TRUE(play.UntilShown("Control to Korvan")) << play.Output();

    testsupport::ProgramFightPolicy policy(*play.game, 4);
    policy.continueByAdvert = true;
    int losses = 0, advertsOffered = 0;
    bool onTheLoseScreen = false;
    const auto backOnTheMap = [&](const std::string& screen) {
        const bool lost = screen.find(testsupport::FightRule::kGiveUpWay) != std::string::npos;
        if (lost && !onTheLoseScreen) {
            ++losses;
            if (screen.find(testsupport::FightRule::kAdvertWay) != std::string::npos) ++advertsOffered;
        }
        onTheLoseScreen = lost;
        return OnTheStoryScreen(screen);
    };
    ASSERT_TRUE(policy.PlayUntil(backOnTheMap, 4000)) << policy.lastScreen;
    EXPECT_EQ(losses, 2);
    EXPECT_EQ(advertsOffered, 1);
    const std::string log = play.Log();
    EXPECT_NE(log.find("chapter 6 \"Street Sweep\" starts on Hard"), std::string::npos);
    size_t continues = 0;
    for (size_t at = log.find("ContinueAdButton: False"); at != std::string::npos;
         at = log.find("ContinueAdButton: False", at + 1))
        ++continues;
    EXPECT_EQ(continues, 1u);
    ASSERT_TRUE(play.Quit()) << play.Output();

    const std::optional<game::SaveData> after = play.Save();
    ASSERT_TRUE(after && after->hasCompletedChapter);
    EXPECT_FALSE((*after->hasCompletedChapter)[kFirstChapterRow]);
    EXPECT_EQ(after->credits, before->credits);
}

}  // namespace
