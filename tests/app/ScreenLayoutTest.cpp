#include <gtest/gtest.h>

#include <string>

#include "app/ScreenCollector.h"
#include "app/ScreenLayout.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct Size {
    int cols;
    int rows;
};

// A street fight in miniature: two perps with plates through a perspective camera, the hand of four
// cards, the hero's plate, the trait bar and the turn on an overlay, and a popup that covers them.
struct ScreenLayoutTest : ::testing::Test {
    void SetUp() override {
        RegisterEngineTypes();
        Engine::Options o;
        o.contentDir = KORVAN_TEST_FIXTURES;
        engine = std::make_unique<Engine>(o);
        ASSERT_TRUE(engine->Scenes().LoadScene("Street"));
    }
    app::CharGrid LayOut(Size size) { return app::ScreenLayout::LayOut(collector.Collect(), size.cols, size.rows); }
    static int Count(const app::CharGrid& grid, const std::string& text) {
        int n = 0;
        std::string all = grid.Text();
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }

    std::unique_ptr<Engine> engine;
    app::ScreenCollector collector;
};

TEST_F(ScreenLayoutTest, FightSceneKeepsItsShapeAtEverySize) {
    for (Size size : {Size{80, 22}, Size{120, 38}, Size{200, 58}}) {
        SCOPED_TRACE(std::to_string(size.cols) + "x" + std::to_string(size.rows));
        app::CharGrid grid = LayOut(size);
        ASSERT_EQ(grid.cols(), size.cols);
        ASSERT_EQ(grid.rows(), size.rows);
        // Every touchable thing once, with its key before its first text.
        for (const char* key : {"[a] Punk", "[b] Brute", "[1] Stun Baton", "[2] Medi Pack", "[3] Riot Shield", "[4] Arrest"})
            EXPECT_EQ(Count(grid, key), 1) << key << "\n" << grid.Text();
        auto punk = grid.Find("[a] Punk"), brute = grid.Find("[b] Brute");
        auto punkHealth = grid.Find("HP 12  AP 3"), bruteMove = grid.Find("Move 4");
        ASSERT_NE(punkHealth.first, -1) << grid.Text();
        // The plates over their perps, left and right, as the camera sees them.
        EXPECT_LT(punk.second, size.cols / 3);
        EXPECT_GT(brute.second, size.cols / 2);
        EXPECT_EQ(punk.first, brute.first);
        EXPECT_GT(punkHealth.first, punk.first);
        EXPECT_GT(bruteMove.first, brute.first);
        EXPECT_LT(std::abs(punkHealth.second - punk.second), 6);
        // The hand along the bottom, in order, under the hero's plate and the trait bar.
        auto bar = grid.Find("[#"), hero = grid.Find("Korvan 30/30"), turn = grid.Find("Turn 3");
        int previous = -1;
        for (const char* card : {"[1]", "[2]", "[3]", "[4]"}) {
            auto at = grid.Find(card);
            EXPECT_GT(at.second, previous) << card;
            EXPECT_GT(at.first, bar.first);
            EXPECT_GE(at.first, size.rows * 3 / 4) << card;
            previous = at.second;
        }
        EXPECT_GT(bar.first, punkHealth.first);
        EXPECT_GE(bar.first, hero.first);
        EXPECT_LT(turn.first, size.rows / 8 + 1);
        EXPECT_NE(grid.Find("Deals 4 damage"), std::make_pair(-1, -1));
        EXPECT_NE(grid.Find("(StarFull)"), std::make_pair(-1, -1));
        EXPECT_EQ(grid.Find("Out of sight"), std::make_pair(-1, -1));  // outside the camera's view
    }
}

TEST_F(ScreenLayoutTest, MoreRoomShowsMore) {
    auto barWidth = [](const app::CharGrid& grid) {
        auto at = grid.Find("[#");
        std::string row = grid.RowText(at.first).substr(at.second);
        return static_cast<int>(row.find(']'));
    };
    app::CharGrid small = LayOut({80, 22}), large = LayOut({160, 46});
    EXPECT_GT(barWidth(large), barWidth(small) * 3 / 2);
    // The longest card text is cut short at 80 columns and whole with room to spare.
    EXPECT_EQ(Count(small, "courage left"), 0) << small.Text();
    EXPECT_EQ(Count(small, "…"), 1);
    EXPECT_EQ(Count(large, "courage left"), 1) << large.Text();
}

TEST_F(ScreenLayoutTest, OpaqueCoverHidesWhatIsBelowIt) {
    GameObject::Find("Hud")->transform()->Find("Popup")->gameObject()->SetActive(true);
    app::CharGrid grid = LayOut({80, 22});
    EXPECT_EQ(Count(grid, "Arrest made!"), 1) << grid.Text();
    EXPECT_EQ(Count(grid, "Continue"), 1);
    for (const char* hidden : {"Punk", "Stun Baton", "Turn 3", "[#"}) EXPECT_EQ(Count(grid, hidden), 0) << hidden;
    // Keys go with what is hidden: only the popup's button has one.
    int keyed = 0;
    for (const app::ScreenElement& e : collector.Collect().elements) keyed += e.Keyed();
    EXPECT_EQ(keyed, 1);
}

TEST(ScreenLayout, OverlappingTextsMoveApartAndKeysAreNeverLost) {
    app::ScreenSnapshot s;
    s.screenSize = {1000, 1000};
    auto text = [](std::string t, float x, float y) {
        app::ScreenElement e;
        e.text = std::move(t);
        e.rect = {x - 200, y - 50, 400, 100};
        return e;
    };
    s.elements = {text("first label", 500, 500), text("second label", 500, 500)};
    // Keyed things all at one point of a tiny grid: more than fit, yet each shows its key.
    for (int i = 0; i < 6; ++i) {
        app::ScreenElement e;
        e.kind = app::ScreenElement::Kind::Touchable;
        e.name = "Thing" + std::to_string(i);
        e.key = std::string(1, static_cast<char>('a' + i));
        e.rect = {100, 100, 0, 0};
        s.elements.push_back(e);
    }
    app::CharGrid grid = app::ScreenLayout::LayOut(s, 30, 4);
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(grid.Find("[" + std::string(1, static_cast<char>('a' + i)) + "]").first, -1) << grid.Text();
    app::CharGrid roomy = app::ScreenLayout::LayOut({s.screenSize, {s.elements[0], s.elements[1]}}, 30, 10);
    auto first = roomy.Find("first label"), second = roomy.Find("second label");
    EXPECT_NE(first.first, -1) << roomy.Text();
    EXPECT_NE(second.first, -1) << roomy.Text();
    EXPECT_NE(first.first, second.first);
    EXPECT_LE(std::abs(first.first - second.first), 2);
}

TEST(ScreenLayout, MarkupBecomesStyles) {
    app::ScreenSnapshot s;
    s.screenSize = {100, 100};
    app::ScreenElement e;
    e.text = "<color=#ff0000>Hit</color> for <b>4</b> <i>now</i>";
    e.rect = {0, 40, 100, 20};
    s.elements = {e};
    app::CharGrid grid = app::ScreenLayout::LayOut(s, 20, 3);
    auto at = grid.Find("Hit for 4 now");
    ASSERT_NE(at.first, -1) << grid.Text();
    EXPECT_EQ(grid.At(at.first, at.second).style.color, 1);  // red
    EXPECT_EQ(grid.At(at.first, at.second + 4).style.color, -1);
    EXPECT_TRUE(grid.At(at.first, at.second + 8).style.bold);
}

}  // namespace
