// Interrogation in the built program, by keys as a player plays it: the clue icon over a downed perp,
// the interrogation hand dragged onto the perp, the clue card won and kept in the save.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/app/ProgramPlay.h"

namespace {

constexpr size_t kStreetSweepRow = 6;
constexpr size_t kTheFenceRow = 7;  // its runner carries a clue card

bool Shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

TEST(InterrogationProgram, ADownedPerpIsInterrogatedByKeysAndTheClueCardWonIsSaved) {
    testsupport::ProgramPlay play;
    play.WritePreferences(R"({"int": {"Tutorial": 1}})");
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    std::optional<game::SaveData> before = play.Save();
    ASSERT_TRUE(before && before->hasCompletedChapter && before->isStoryUnlockedEasy);
    (*before->hasCompletedChapter)[kStreetSweepRow] = true;
    (*before->isStoryUnlockedEasy)[kTheFenceRow] = true;
    play.WriteSave(*before);

    ASSERT_TRUE(play.Start()) << play.Output();
    play.Send("press Story");
    ASSERT_TRUE(play.UntilShown("The Fence")) << play.Output();
    play.Send("press The Fence");
    play.Send("press Play");
    testsupport::ProgramFightPolicy policy(*play.game, 3);
    // The fight is played to its end; the perp with the clue card is down and its icon takes a tap.
    ASSERT_TRUE(
        policy.PlayUntil([](const std::string& s) { return Shows(s, "[a] Interrogate Kez the Rat"); }, 3000))
        << policy.lastScreen;

    play.Send("a");
    std::string screen = policy.Look();
    ASSERT_TRUE(Shows(screen, "Interrogating: Kez the Rat")) << screen;
    const std::string card = testsupport::ProgramFightPolicy::ListedKey(screen, "Polygraph");
    ASSERT_FALSE(card.empty()) << screen;
    play.Send(card + "a");  // the card onto the perp, two keys
    // The clue card won waits for a tap.
    ASSERT_TRUE(play.Until([&](const std::string& s) { return Shows(screen = s, "Tap to continue"); }, 30))
        << screen;
    EXPECT_TRUE(Shows(screen, "CLUE CARD WON")) << screen;
    EXPECT_TRUE(Shows(screen, "Korvan: \"")) << screen;       // the hero's line
    EXPECT_TRUE(Shows(screen, "Kez the Rat: \"")) << screen;  // the perp's answer
    EXPECT_TRUE(Shows(screen, "Korvan wins a clue card")) << screen;
    play.Send("press Tap to continue");
    // Closed: the encounter's way on is back and the icon takes no second interrogation.
    ASSERT_TRUE(play.Until(
        [&](const std::string& s) { return Shows(screen = s, "] Continue") && !Shows(s, "CLUE CARD WON"); },
        30))
        << screen;
    EXPECT_FALSE(Shows(screen, "[a] Interrogate")) << screen;
    ASSERT_TRUE(policy.PlayUntil([](const std::string& s) { return Shows(s, "[m] Story"); }, 3000))
        << policy.lastScreen;
    ASSERT_TRUE(play.Quit()) << play.Output();

    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    const std::optional<game::SaveData> after = play.Save();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->varnels, before->varnels + 1);
}

}  // namespace
