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

int Count(const app::CharGrid& grid, const std::string& text) {
    int n = 0;
    std::string all = grid.Text();
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
    return n;
}

// Nothing drawn over anything else, and all of it on the grid.
void ExpectApart(const app::Layout& layout) {
    const auto& b = layout.boxes;
    for (size_t i = 0; i < b.size(); ++i) {
        EXPECT_GE(b[i].row, 0);
        EXPECT_GE(b[i].col, 0);
        EXPECT_LE(b[i].row + b[i].height, layout.grid.rows());
        EXPECT_LE(b[i].col + b[i].width, layout.grid.cols());
        for (size_t j = i + 1; j < b.size(); ++j) {
            const bool apart = b[i].row + b[i].height <= b[j].row || b[j].row + b[j].height <= b[i].row ||
                               b[i].col + b[i].width <= b[j].col || b[j].col + b[j].width <= b[i].col;
            EXPECT_TRUE(apart) << "boxes " << i << " and " << j << " meet\n" << layout.grid.Text();
        }
    }
}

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
    app::Layout LayOut(Size size) { return app::ScreenLayout::LayOut(collector.Collect(), size.cols, size.rows); }

    std::unique_ptr<Engine> engine;
    app::ScreenCollector collector;
};

TEST_F(ScreenLayoutTest, TheSceneReadsTopDownWithNothingOverAnythingElse) {
    for (Size size : {Size{80, 22}, Size{120, 38}, Size{200, 58}}) {
        SCOPED_TRACE(std::to_string(size.cols) + "x" + std::to_string(size.rows));
        const app::Layout layout = LayOut(size);
        const app::CharGrid& grid = layout.grid;
        ASSERT_TRUE(layout.fits) << grid.Text();
        ASSERT_EQ(grid.cols(), size.cols);
        ExpectApart(layout);
        EXPECT_EQ(layout.cutWords, 0);
        // Every touchable thing once, its key before its name and what it holds.
        for (const char* key : {"[a] Punk", "[b] Brute", "[1] Stun Baton", "[2] Medi Pack", "[3] Riot Shield", "[4] Arrest"})
            EXPECT_EQ(Count(grid, key), 1) << key << "\n" << grid.Text();
        EXPECT_EQ(Count(grid, "courage left"), 1) << grid.Text();  // a card's words wrap within the card
        // The perps side by side as the camera sees them, the turn on top, the hand under the hero.
        auto punk = grid.Find("[a] Punk"), brute = grid.Find("[b] Brute"), turn = grid.Find("Turn 3"),
             hero = grid.Find("Korvan 30/30");
        EXPECT_LT(punk.second, brute.second);
        EXPECT_LT(turn.first, punk.first);
        for (const char* card : {"[1]", "[2]", "[3]", "[4]"}) EXPECT_GT(grid.Find(card).first, hero.first) << card;
        EXPECT_EQ(grid.Find("Out of sight"), std::make_pair(-1, -1));  // outside the camera's view
        EXPECT_NE(grid.Find("★"), std::make_pair(-1, -1));  // a picture with a meaning shows its glyph
        EXPECT_EQ(grid.Find("CardBack"), std::make_pair(-1, -1));  // one without is not drawn
    }
}

TEST_F(ScreenLayoutTest, TooSmallATerminalSaysSoInsteadOfDrawingOverItself) {
    const app::Layout small = LayOut({80, 5});
    EXPECT_FALSE(small.fits);
    EXPECT_GT(small.rowsNeeded, 5);
    EXPECT_NE(small.grid.Find("Make the terminal larger"), std::make_pair(-1, -1)) << small.grid.Text();
    EXPECT_EQ(Count(small.grid, "Punk"), 0);
    const app::Layout narrow = LayOut({20, 40});
    ExpectApart(narrow);
    EXPECT_NE(narrow.grid.Find("[4] Arrest"), std::make_pair(-1, -1)) << narrow.grid.Text();
}

TEST_F(ScreenLayoutTest, OpaqueCoverHidesWhatIsBelowIt) {
    GameObject::Find("Hud")->transform()->Find("Popup")->gameObject()->SetActive(true);
    app::CharGrid grid = LayOut({80, 22}).grid;
    EXPECT_EQ(Count(grid, "Arrest made!"), 1) << grid.Text();
    EXPECT_EQ(Count(grid, "Continue"), 1);
    for (const char* hidden : {"Punk", "Stun Baton", "Turn 3"}) EXPECT_EQ(Count(grid, hidden), 0) << hidden;
    // Keys go with what is hidden: only the popup's button has one.
    int keyed = 0;
    for (const app::ScreenElement& e : collector.Collect().elements) keyed += e.Keyed();
    EXPECT_EQ(keyed, 1);
}

app::ScreenElement Text(std::string t, float x, float y, float width = 400) {
    app::ScreenElement e;
    e.text = std::move(t);
    e.rect = {x - width / 2, y - 50, width, 100};
    return e;
}

TEST(ScreenLayout, ThingsAtOnePlaceAllShowApart) {
    app::ScreenSnapshot s;
    s.screenSize = {1000, 1000};
    s.elements = {Text("first label", 500, 500), Text("second label", 500, 500)};
    for (int i = 0; i < 6; ++i) {
        app::ScreenElement e;
        e.kind = app::ScreenElement::Kind::Touchable;
        e.name = "Thing" + std::to_string(i);
        e.key = std::string(1, static_cast<char>('a' + i));
        e.rect = {100, 100, 0, 0};
        s.elements.push_back(e);
    }
    const app::Layout layout = app::ScreenLayout::LayOut(s, 30, 10);
    ASSERT_TRUE(layout.fits) << layout.grid.Text();
    ExpectApart(layout);
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(layout.grid.Find("[" + std::string(1, static_cast<char>('a' + i)) + "] Thing").first, -1)
            << layout.grid.Text();
    auto first = layout.grid.Find("first label"), second = layout.grid.Find("second label");
    EXPECT_NE(first.first, -1);
    EXPECT_NE(second.first, -1);
}

TEST(ScreenLayout, MarkupBecomesStyles) {
    app::ScreenSnapshot s;
    s.screenSize = {100, 100};
    app::ScreenElement e;
    e.text = "<color=#ff0000>Hit</color> for <b>4</b> <i>now</i>";
    e.rect = {0, 40, 100, 20};
    s.elements = {e};
    app::CharGrid grid = app::ScreenLayout::LayOut(s, 20, 3).grid;
    auto at = grid.Find("Hit for 4 now");
    ASSERT_NE(at.first, -1) << grid.Text();
    EXPECT_EQ(grid.At(at.first, at.second).style.color, 1);  // red
    EXPECT_EQ(grid.At(at.first, at.second + 4).style.color, -1);
    EXPECT_TRUE(grid.At(at.first, at.second + 8).style.bold);
}

// The fight's panel under the screen's top row, the newest messages in the rows left, the hand at the
// bottom and the captions on the last row; scrolling back shows the older messages.
TEST(ScreenLayout, AFightKeepsItsPanelAndItsHistory) {
    app::ScreenSnapshot s;
    s.screenSize = {1080, 1920};
    s.elements = {Text("Chapter 1 / 2", 540, 1880), Text("[1] stays a text", 540, 100)};
    s.fight.shown = true;
    s.fight.fighters = {{"k", "Korvan", "HP 92/100 · AR 40/100", app::Tone::Good, false},
                        {"a", "Razor Malone", "HP 38/41 · AR 4/10 · Knife in 2 s", app::Tone::Good, false},
                        {"", "Punk", "HP 0/35 · Dead", app::Tone::Plain, true}};
    s.fight.status = "Your move.";
    auto messages = std::make_shared<std::vector<std::string>>();
    for (int i = 1; i <= 30; ++i) messages->push_back("Message " + std::to_string(i));
    s.fight.messages = messages;
    s.captions = "~ Korvan fists jab";
    const app::Layout now = app::ScreenLayout::LayOut(s, 80, 22);
    const app::CharGrid& g = now.grid;
    ASSERT_TRUE(now.fits) << g.Text();
    ExpectApart(now);
    EXPECT_EQ(g.Find("Chapter 1 / 2").first, 0);
    EXPECT_EQ(g.Find("[k] Korvan: HP 92/100").first, 1) << g.Text();
    EXPECT_EQ(g.Find("[a] Razor Malone").first, 2);
    EXPECT_EQ(g.Find("Punk: HP 0/35 · Dead").first, 3);
    EXPECT_TRUE(g.At(3, 0).style.dim);
    EXPECT_EQ(g.Find("Your move.").first, 4);
    EXPECT_EQ(g.Find("Message 30").first, 19) << g.Text();
    EXPECT_EQ(g.Find("Message 1 ").first, -1);
    EXPECT_EQ(g.Find("[1] stays a text").first, 20);
    EXPECT_EQ(g.Find("~ Korvan fists jab").first, 21);
    const app::Layout back = app::ScreenLayout::LayOut(s, 80, 22, {"", 100});
    EXPECT_NE(back.grid.Find("Message 1").first, -1) << back.grid.Text();
    EXPECT_NE(back.grid.Find("more below").first, -1);
    EXPECT_EQ(back.grid.Find("Message 30").first, -1);
}

}  // namespace
