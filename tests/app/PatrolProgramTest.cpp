// A code alert of more than four perps reached from the patrol board of the built program, its waves
// played by the program's fight policy; the next start finds its rewards in the save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/reflect/JsonParse.h"
#include "game/results/UnlockPatrols.h"
#include "tests/app/ProgramPlay.h"

namespace {

// The row of the chapter that opens the patrols in the shipped encounter table (the save's order).
size_t PatrolChapterRow() {
    std::ifstream in(std::string(KORVAN_CONTENT_DIR) + "/tables/encounters.json");
    const nlohmann::json table = engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    const auto& rows = table.at("encounters");
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].at("id") == game::UnlockPatrols::kUnlockingChapter) return i;
    return rows.size();
}

// The key of the first "Accept" below an alert description of more than four perps ("5 juves
// smashing..."); none when the board has no such alert.
std::optional<std::string> AcceptOfABigAlert(const std::string& screen) {
    bool big = false;
    size_t at = 0;
    while (at < screen.size()) {
        size_t eol = screen.find('\n', at);
        if (eol == std::string::npos) eol = screen.size();
        const std::string line = screen.substr(at, eol - at);
        at = eol + 1;
        const size_t digits = line.find_first_not_of("0123456789");
        if (digits > 0 && digits != std::string::npos && line.size() > digits + 1 && line[digits] == ' ' &&
            std::islower(static_cast<unsigned char>(line[digits + 1])))
            big = std::stoi(line) > 4;
        if (const std::string key = testsupport::ProgramFightPolicy::ListedKey(line + "\n", "Accept"); big && !key.empty())
            return key;
    }
    return std::nullopt;
}

TEST(PatrolProgram, AnAlertInWavesFromTheBoardIsPlayedToItsEndAndPaid) {
    testsupport::ProgramPlay play;
    play.WritePreferences(R"({"int": {"Tutorial": 1}})");
    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    // A player who has finished the seventh chapter, at level 2 with Eagles for re-rolls.
    std::optional<game::SaveData> before = play.Save();
    const size_t row = PatrolChapterRow();
    ASSERT_TRUE(before && before->hasCompletedChapter && before->hasCompletedChapter->size() > row);
    (*before->hasCompletedChapter)[row] = true;
    before->level = 2;
    before->judgeJewels = 60;
    before->credits = 100;
    play.WriteSave(*before);

    ASSERT_TRUE(play.Start()) << play.Output();
    play.Send("press Patrol");
    ASSERT_TRUE(play.UntilShown("Re-roll the alerts")) << play.Output();
    testsupport::ProgramFightPolicy look(*play.game, 0);
    std::optional<std::string> accept;
    for (int roll = 0; roll < 50 && !(accept = AcceptOfABigAlert(look.Look())); ++roll) {
        play.Send("press Re-roll the alerts (1 Eagle)");
        play.Send("press Yes, re-roll");
    }
    ASSERT_TRUE(accept) << look.lastScreen;
    play.Send(*accept);
    ASSERT_TRUE(play.UntilShown("Arrive")) << play.Output();
    play.Send("press Arrive");

    testsupport::ProgramFightPolicy policy(*play.game, 5);
    bool secondWave = false;
    const auto backOnTheBoard = [&](const std::string& screen) {
        secondWave = secondWave || screen.find("Wave 2 / ") != std::string::npos;
        return screen.find("Re-roll the alerts") != std::string::npos &&
               screen.find("Tap to continue") == std::string::npos &&
               screen.find("PATROL COMPLETE") == std::string::npos;
    };
    ASSERT_TRUE(policy.PlayUntil(backOnTheBoard, 4000)) << policy.lastScreen;
    EXPECT_TRUE(secondWave);
    EXPECT_GE(policy.cardsTried, 3);
    ASSERT_TRUE(play.Quit()) << play.Output();

    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit());
    std::optional<game::SaveData> after = play.Save();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->patrolProgress, before->patrolProgress + 1);
    EXPECT_GT(after->credits, before->credits);
    EXPECT_GT(after->experience, before->experience);
}

}  // namespace
