// The shop of the built program as a player uses it: a card pack bought and opened card by card, its cards
// and the lower balance in the next start's save, a refusal for want of Eagles, and a free gift that comes
// back only once the device's clock has passed its wait.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/JsonParse.h"
#include "tests/app/ProgramPlay.h"

namespace {

using testsupport::ProgramFightPolicy;
using testsupport::ProgramPlay;

// The shipped card table's rows by card name: a card's row is its place in the save's per-card arrays.
std::map<std::string, size_t> CardRows() {
    std::ifstream in(std::string(KORVAN_CONTENT_DIR) + "/tables/cards.json");
    const nlohmann::json table = engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    std::map<std::string, size_t> rows;
    const auto& cards = table.at("cards");
    for (size_t i = 0; i < cards.size(); ++i) rows[cards[i].at("cardName").get<std::string>()] = i;
    return rows;
}

// The line after `after` on the screen; empty when there is none.
std::string LineAfter(const std::string& screen, const std::string& after) {
    const size_t at = screen.find(after);
    if (at == std::string::npos) return "";
    const size_t begin = screen.find('\n', at);
    if (begin == std::string::npos) return "";
    return screen.substr(begin + 1, screen.find('\n', begin + 1) - begin - 1);
}

// The key of the first tile whose listed line starts with `name` and can be pressed.
std::string KeyOfTile(const std::string& screen, const std::string& name) {
    size_t at = 0;
    while ((at = screen.find("] " + name, at)) != std::string::npos) {
        const size_t open = screen.rfind('[', at);
        const size_t eol = screen.find('\n', at);
        const std::string line = screen.substr(at, eol - at);
        if (line.size() < 6 || line.compare(line.size() - 6, 6, " (off)") != 0)
            return screen.substr(open + 1, at - open - 1);
        at = eol;
    }
    return "";
}

// A start of the program on a saved game that has done the tutorial.
struct Shop : ProgramPlay {
    bool Begin(int level, int credits, int eagles) {
        WritePreferences(R"({"int": {"Tutorial": 1}})");
        if (!Start() || !Quit()) return false;
        std::optional<game::SaveData> save = Save();
        if (!save) return false;
        save->level = level;
        save->credits = credits;
        save->judgeJewels = eagles;
        WriteSave(*save);
        return Start();
    }
    // The shop's area by its shortcut, once it shows.
    bool Area(const std::string& shortcut, const std::string& shows) {
        Send("press Shop");
        Send("press " + shortcut);
        return UntilShown(shows);
    }
    std::string Screen() { return ProgramFightPolicy(*game, 0).Look(); }
    // The cards of an opened pack, one stage each, tapped through as they come.
    std::vector<std::string> CardsShown() {
        std::vector<std::string> names;
        for (int look = 0; look < 40; ++look) {
            const std::string screen = Screen();
            if (screen.find("PACK OPENED") == std::string::npos) break;
            const std::string name = LineAfter(screen, "PACK OPENED");
            if (screen.find("Tap to continue") != std::string::npos &&
                (names.empty() || names.back() != name)) {
                names.push_back(name);
                Send("press Tap to continue");
            } else {
                game->Write("seconds 0.5\n");
            }
        }
        return names;
    }
};

TEST(ShopProgram, ACardPackIsBoughtOpenedAndFoundInTheNextStartsSave) {
    Shop play;
    ASSERT_TRUE(play.Begin(1, 1000, 15)) << play.Output();
    // The start-up shows the home screen's deal, counting down from the first start's 72 hours.
    ASSERT_TRUE(play.UntilShown("Ends in 71:")) << play.Output();
    play.Send("press See the deal");
    ASSERT_TRUE(play.UntilShown("Price 30")) << play.Output();
    play.Send("esc");
    ASSERT_TRUE(play.Area("Card packs", "Street Pack")) << play.Output();
    const std::string key = KeyOfTile(play.Screen(), "Street Pack");
    ASSERT_FALSE(key.empty()) << play.Output();
    play.Send(key);
    ASSERT_TRUE(play.UntilShown("[esc] Close")) << play.Output();
    play.Send("press Buy");
    ASSERT_TRUE(play.UntilShown("PACK OPENED")) << play.Output();
    const std::vector<std::string> cards = play.CardsShown();
    ASSERT_FALSE(cards.empty()) << play.Output();
    EXPECT_LE(cards.size(), 3u);  // three cards drawn, one stage for each card however often drawn

    // Too few Eagles for the next pack: the game says so and nothing changes.
    ASSERT_TRUE(play.Area("Card packs", "Sector Pack")) << play.Output();
    play.Send(KeyOfTile(play.Screen(), "Sector Pack"));
    play.Send("press Buy");
    ASSERT_TRUE(play.UntilShown("Not enough Eagles!")) << play.Output();
    play.Send("press OK");
    ASSERT_TRUE(play.Quit()) << play.Output();

    ASSERT_TRUE(play.Start()) << play.Output();
    ASSERT_TRUE(play.Quit()) << play.Output();
    const std::optional<game::SaveData> save = play.Save();
    ASSERT_TRUE(save && save->isUnlocked && save->cardExp);
    EXPECT_EQ(save->judgeJewels, 5);
    EXPECT_EQ(save->credits, 1000);
    const std::map<std::string, size_t> rows = CardRows();
    for (const std::string& name : cards) {
        ASSERT_TRUE(rows.count(name)) << "'" << name << "' in\n" << play.Output();
        const size_t row = rows.at(name);
        EXPECT_TRUE((*save->isUnlocked)[row]) << name;
        EXPECT_GT((*save->cardExp)[row], 0) << name;  // the copies became the card's experience
    }
}

TEST(ShopProgram, AFreeGiftComesBackOnlyOnceTheClockHasPassedItsWait) {
    Shop play;
    ASSERT_TRUE(play.Begin(2, 0, 0)) << play.Output();
    ASSERT_TRUE(play.Area("Kit", "Free Gift")) << play.Output();
    const std::string key = KeyOfTile(play.Screen(), "Free Gift");
    ASSERT_FALSE(key.empty()) << play.Output();
    play.Send(key);
    ASSERT_TRUE(play.UntilShown("PACK OPENED")) << play.Output();
    ASSERT_FALSE(play.CardsShown().empty());
    auto taken = [&] {
        const std::string screen = play.Screen();
        return screen.find("taken · back in ") != std::string::npos && KeyOfTile(screen, "Free Gift").empty();
    };
    ASSERT_TRUE(play.Area("Kit", "Free Gift")) << play.Output();
    EXPECT_TRUE(taken()) << play.Output();

    // The device's clock four hours on, but for a few minutes (the game runs on the real clock too): still
    // taken. A few minutes more: offered again.
    play.Send("clock 14100");
    ASSERT_TRUE(play.Area("Kit", "Free Gift")) << play.Output();
    EXPECT_TRUE(taken()) << play.Output();
    play.Send("clock 600");
    ASSERT_TRUE(play.Area("Kit", "Free Gift")) << play.Output();
    EXPECT_FALSE(KeyOfTile(play.Screen(), "Free Gift").empty()) << play.Output();
    ASSERT_TRUE(play.Quit());
}

}  // namespace
