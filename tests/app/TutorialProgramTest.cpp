// The first start of the built program: the tutorial played to its end by the program's fight policy,
// or skipped; either way the next start opens the menu with the tutorial's cards. A start whose
// preferences were lost but whose save loads opens the menu too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/app/ProgramPlay.h"

namespace {

using testsupport::ProgramFightPolicy;
using testsupport::ProgramPlay;

const std::vector<int> kTutorialDeck = {54, 91, 11, 6, 0, 3, 13, 46};
constexpr int kSkipBonusCard = 20;

bool OnTheTutorialMap(const std::string& screen) {
    return screen.find("Skip tutorial") != std::string::npos;
}
bool InTheTutorial(const std::string& screen) {
    return screen.find("Tutorial\n") != std::string::npos;
}
bool OnTheTitle(const std::string& screen) {
    return screen.find("Tap to start") != std::string::npos;
}
bool OnTheMenu(const std::string& screen) {
    return !InTheTutorial(screen) && screen.find("Judge Korvan") != std::string::npos &&
           screen.find("[m] Story") != std::string::npos;
}

// The key of the first button with the caption, top of the screen first; empty when there is none.
std::string KeyOf(const std::string& screen, const std::string& caption) {
    return ProgramFightPolicy::ListedKey(screen, caption);
}

bool Unlocked(const game::SaveData& save, int id) {
    if (!save.cardID || !save.isUnlocked) return false;
    auto at = std::find(save.cardID->begin(), save.cardID->end(), id);
    const auto i = static_cast<size_t>(at - save.cardID->begin());
    return at != save.cardID->end() && i < save.isUnlocked->size() && (*save.isUnlocked)[i];
}

// The tutorial's cards in every preset, owned; the skip's bonus card as the test says.
void ExpectTheTutorialDeck(const game::SaveData& save, bool withSkipBonus) {
    for (const auto* deck : {&save.deck1CardID, &save.deck2CardID, &save.deck3CardID, &save.deck4CardID}) {
        ASSERT_TRUE(*deck);
        EXPECT_EQ(**deck, kTutorialDeck);
    }
    for (int id : kTutorialDeck) EXPECT_TRUE(Unlocked(save, id)) << id;
    EXPECT_EQ(Unlocked(save, kSkipBonusCard), withSkipBonus);
}

// The next start, on the same folder, lands on the menu.
void ExpectTheNextStartOnTheMenu(ProgramPlay& play) {
    ASSERT_TRUE(play.Start()) << play.Output();
    EXPECT_TRUE(play.Until(OnTheMenu, 4)) << play.Output();
    EXPECT_TRUE(play.Quit());
}

TEST(TutorialProgram, PlayedToItsEndItHandsOverToTheMenuAndTheNextStartOpensIt) {
    ProgramPlay play;
    ASSERT_TRUE(play.Start()) << play.Output();
    ProgramFightPolicy policy(*play.game, 3);
    int lessons = 1;  // the first start begins the first lesson by itself
    for (;;) {
        ASSERT_TRUE(
            policy.PlayUntil([](const std::string& s) { return OnTheTutorialMap(s) || OnTheTitle(s); }, 3000))
            << policy.lastScreen;
        if (OnTheTitle(policy.lastScreen)) break;
        ASSERT_LT(lessons, 7) << policy.lastScreen;
        // The next lesson is the first one open on the map; the one that asks for it is unlocked first.
        if (const std::string unlock = KeyOf(policy.lastScreen, "Unlock"); !unlock.empty()) {
            play.Send(unlock);
            policy.Look();
        }
        const std::string next = KeyOf(policy.lastScreen, "Play");
        ASSERT_FALSE(next.empty()) << policy.lastScreen;
        play.Send(next);
        ++lessons;
    }
    ASSERT_TRUE(play.PassTheTitle()) << play.Output();  // the run's first menu opens on the title
    EXPECT_EQ(lessons, 6);  // six chapters, the last of two fights: seven parts
    EXPECT_GE(policy.cardsTried, 7);
    std::stringstream events;
    events << std::ifstream(play.data / "events.jsonl").rdbuf();
    EXPECT_NE(events.str().find("\"name\":\"fb_mobile_tutorial_completion\""), std::string::npos) << events.str();
    EXPECT_EQ(play.Log().find("TarvosMap: code alert"), std::string::npos) << play.Log();  // no patrols here
    ASSERT_TRUE(play.Quit());
    auto save = play.Save();
    ASSERT_TRUE(save);
    ExpectTheTutorialDeck(*save, false);
    ExpectTheNextStartOnTheMenu(play);
}

TEST(TutorialProgram, SkippedFromItsMapItOpensTheMenuWithTheTutorialsCards) {
    ProgramPlay play;
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.SkipTheTutorial()) << play.Output();
    EXPECT_TRUE(play.Until(OnTheMenu, 1));
    ASSERT_TRUE(play.Quit());
    auto save = play.Save();
    ASSERT_TRUE(save);
    ExpectTheTutorialDeck(*save, true);
    ExpectTheNextStartOnTheMenu(play);
}

TEST(TutorialProgram, LostPreferencesOverASaveThatLoadsOpenTheMenu) {
    ProgramPlay play;
    play.WritePreferences(R"({"int": {"Tutorial": 1}})");
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit());
    const auto before = play.Save();
    ASSERT_TRUE(before);
    std::filesystem::remove(play.data / "preferences.json");

    ASSERT_TRUE(play.Start()) << play.Output();
    EXPECT_TRUE(play.Until(OnTheMenu, 4)) << play.Output();
    ASSERT_TRUE(play.Quit());
    EXPECT_NE(play.Log().find("the preferences are lost but"), std::string::npos) << play.Log();
    const auto after = play.Save();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->deck1CardID, before->deck1CardID);
    EXPECT_EQ(after->hasCompletedChapter, before->hasCompletedChapter);
    ExpectTheNextStartOnTheMenu(play);  // and it stays the menu
}

}  // namespace
