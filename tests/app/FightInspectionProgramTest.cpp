// Looking in a fight of the built program as a player does, by taps: a card's info tab and a perp's
// inspection through the body cam, each closed by a second tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/ProgramPlay.h"

namespace {

bool Shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

// The name a listed card or perp shows after its key: "  [1] Brace: cost 2 ..." gives "Brace".
std::string CardName(const std::string& screen, const std::string& key) {
    const std::string mark = "[" + key + "] ";
    const size_t at = screen.find(mark);
    if (at == std::string::npos) return "";
    const size_t from = at + mark.size();
    return screen.substr(from, screen.find(':', from) - from);
}

TEST(FightInspectionProgram, ATapOnACardOpensItsInfoTabAndATapOnAPerpItsInspection) {
    testsupport::ProgramPlay play;
    play.WritePreferences(R"({"int": {"Tutorial": 1}})");
    ASSERT_TRUE(play.Start()) << play.Output();
    play.Send("press Story");
    ASSERT_TRUE(play.UntilShown("Street Sweep")) << play.Output();
    play.Send("press Play");
    std::string screen;
    ASSERT_TRUE(play.Until([&](const std::string& s) {
        if (Shows(screen = s, "] Continue")) play.Send("press Continue");
        if (Shows(s, "] Skip")) play.Send("press Skip");
        return Shows(s, "[s] Swap hands");
    })) << screen;
    const std::string card = CardName(screen, "1");
    ASSERT_FALSE(card.empty()) << screen;

    // The tab: the card's name, its value against its top level's, its level against its levels, its
    // secondary effect.
    play.Send("tap 1");
    ASSERT_TRUE(play.Until([&](const std::string& s) { return Shows(screen = s, "Level: 1/"); }, 6))
        << screen;
    EXPECT_TRUE(Shows(screen, "\n" + card + "\n")) << screen;
    EXPECT_TRUE(Shows(screen, "Armour: ") || Shows(screen, "Damage: ") || Shows(screen, "Heal: ")) << screen;
    EXPECT_TRUE(Shows(screen, "No Secondary Effect") || Shows(screen, "% chance")) << screen;
    play.Send("tap 1");
    ASSERT_TRUE(play.Until([&](const std::string& s) { return !Shows(screen = s, "Level: 1/"); }, 6))
        << screen;

    // The perp's inspection: its stats, its next move, accuracy, status and kill bonus.
    play.Send("a");
    ASSERT_TRUE(play.Until([&](const std::string& s) { return Shows(screen = s, "ACCURACY: "); }, 6))
        << screen;
    const std::string perp = CardName(screen, "a");  // the perp's listing: "[a] Corner Boy: HP ..."
    ASSERT_FALSE(perp.empty()) << screen;
    const std::vector<std::string> fields{perp + " HP ", " AR ",         " Courage ",
                                          "Next move: ", "STATUS: None", "RECYCLING BONUS: "};
    for (const std::string& field : fields) EXPECT_TRUE(Shows(screen, field)) << field << " in\n" << screen;
    play.Send("a");
    ASSERT_TRUE(play.Until([&](const std::string& s) { return !Shows(screen = s, "ACCURACY: "); }, 6))
        << screen;
    ASSERT_TRUE(play.Quit()) << play.Output();
}

}  // namespace
