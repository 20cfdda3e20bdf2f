#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandRunner.h"
#include "app/PointerDriver.h"
#include "app/ScreenCollector.h"
#include "app/ScreenListing.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/Object.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenLabel.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

// Records the pointer calls it gets and follows the finger while dragged.
struct TouchProbe : Behaviour {
    std::vector<std::string> calls;
    void OnPointerPressed() override { calls.push_back("pressed"); }
    void OnPointerDragged() override {
        if (calls.empty() || calls.back() != "dragged") calls.push_back("dragged");
        Vector2 p = Input::pointerPosition();
        Vector3 w = Camera::main()->ScreenToWorldPoint({p.x, p.y, 10});
        transform()->SetPosition({w.x, w.y, 0});
    }
    void OnPointerReleased() override { calls.push_back("released"); }
    void OnPointerTapped() override { calls.push_back("tapped"); }
};

struct FrontEndTest : ::testing::Test {
    Engine::Options Fixtures() {
        Engine::Options o;
        o.contentDir = KORVAN_TEST_FIXTURES;
        return o;
    }
    void SetUp() override {
        RegisterEngineTypes();
        TypeRegistry::Instance().Register<TouchProbe>("TouchProbe");
    }
    TouchProbe* Probe(const char* name) { return GameObject::Find(name)->GetComponent<TouchProbe>(); }
    void RunAll(app::CommandRunner& runner, std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            app::CommandResult r = runner.Run(line);
            ASSERT_TRUE(r.ok) << line << ": " << r.error;
        }
    }
};

TEST_F(FrontEndTest, ScreenListsTouchableThingsByNameWithKeysByRoleAndPlace) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    app::ScreenCollector collector;
    std::string screen = app::ScreenListing::Render(collector.Collect(), {"The game could not be saved"});
    // Top of the screen first; a fixed key where the scene gives one, else digits for buttons and
    // letters for other touchable things, in reading order.
    EXPECT_EQ(screen,
              "  [esc] Leave\n"
              "  [1] Ok\n"
              "  [a] Slot\n"
              "  [b] Crate\n"
              "  [c] Card\n"
              "  [d] Volume: 70 %\n"
              "! The game could not be saved\n");
}

TEST_F(FrontEndTest, ASliderIsSetByATouchAlongIt) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    app::ScreenCollector collector;
    app::CommandRunner runner(collector);
    RunAll(runner, {"set d 25", "frames 1"});
    EXPECT_NEAR(GameObject::Find("Volume")->GetComponent<Slider>()->value(), 0.25f, 0.01f);
    RunAll(runner, {"set Volume 100", "frames 1"});
    EXPECT_NEAR(GameObject::Find("Volume")->GetComponent<Slider>()->value(), 1.0f, 0.01f);
    EXPECT_FALSE(runner.Run("set Volume 101").ok);
    EXPECT_FALSE(runner.Run("set Crate 50").ok);
}

TEST_F(FrontEndTest, CommandsAndKeysTapAndDragThroughPointerInput) {
    for (bool byKeys : {false, true}) {
        Engine e(Fixtures());
        ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
        int clicks = 0;
        GameObject::Find("Ok")->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
        app::ScreenCollector collector;
        app::CommandRunner runner(collector);
        if (byKeys)
            RunAll(runner, {"b", "ca", "1", "frames 1"});
        else
            RunAll(runner, {"tap Crate", "drag Card to Slot", "press Ok", "frames 1"});
        EXPECT_EQ(Probe("Crate")->calls, (std::vector<std::string>{"pressed", "released", "tapped"}));
        EXPECT_EQ(Probe("Card")->calls, (std::vector<std::string>{"pressed", "dragged", "released", "tapped"}));
        Vector3 card = GameObject::Find("Card")->transform()->position();
        EXPECT_NEAR(card.x, 2, 0.05);
        EXPECT_NEAR(card.y, 2, 0.05);
        EXPECT_EQ(clicks, 1);  // the button was pressed by a tap at its place, not called directly
    }
}

// Queued, a touch takes the frames the game runs, one step each, as the real-time game plays it: the
// same calls arrive over the same number of frames as when the touch runs its frames at once.
TEST_F(FrontEndTest, AQueuedDragPlaysOverTheGamesOwnFrames) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    app::ScreenCollector collector;
    app::CommandRunner runner(collector);
    app::PointerDriver::SetQueued(true);
    RunAll(runner, {"ca"});
    EXPECT_TRUE(Probe("Card")->calls.empty());  // nothing ran yet
    int frames = 0;
    while (app::PointerDriver::ApplyNextStep()) {
        e.RunFrame();
        ++frames;
    }
    app::PointerDriver::SetQueued(false);
    EXPECT_GT(frames, 3);
    EXPECT_EQ(Probe("Card")->calls, (std::vector<std::string>{"pressed", "dragged", "released", "tapped"}));
    EXPECT_NEAR(GameObject::Find("Card")->transform()->position().x, 2, 0.05);
}

TEST_F(FrontEndTest, ADrasticKeyAsksOnceAndYesDoesIt) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    int left = 0;
    GameObject::Find("Leave")->GetComponent<Button>()->onClick.AddListener([&left] { ++left; });
    app::ScreenCollector collector;
    app::CommandRunner runner(collector);
    app::CommandResult asked = runner.Run("esc");
    EXPECT_NE(asked.output.find("Leave the street?"), std::string::npos) << asked.output;
    EXPECT_EQ(runner.Run("n").output, "Not done.");
    RunAll(runner, {"frames 1"});
    EXPECT_EQ(left, 0);
    RunAll(runner, {"esc", "y", "frames 1"});
    EXPECT_EQ(left, 1);
    RunAll(runner, {"press Leave", "frames 1"});  // a command says what it means: it does not ask
    EXPECT_EQ(left, 2);
}

TEST_F(FrontEndTest, KeysStayWithTheirThings) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    app::ScreenCollector collector;
    auto keyOf = [&](const char* name) {
        for (const app::ScreenElement& el : collector.Collect().elements)
            if (el.name == name) return el.key;
        return std::string("none");
    };
    EXPECT_EQ(keyOf("Card"), "c");
    Destroy(GameObject::Find("Crate"));
    e.RunFrame();
    EXPECT_EQ(keyOf("Card"), "c");  // not moved up into the gap
    EXPECT_EQ(keyOf("Slot"), "a");
    GameObject* drop = GameObject::Create("Drop");
    drop->AddComponent<BoxCollider2D>();
    drop->AddComponent<ScreenLabel>()->name = "Drop";
    EXPECT_EQ(keyOf("Drop"), "b");  // the first free key
    GameObject* slot = GameObject::Find("Slot");
    slot->SetActive(false);
    keyOf("Drop");
    slot->SetActive(true);
    EXPECT_EQ(keyOf("Slot"), "a");  // free again when it comes back
}

// The reader keeps what it found of the scenes' objects from one reading to the next: what was added,
// shown or destroyed since is read at the next one.
TEST_F(FrontEndTest, AReadingFindsWhatChangedSinceTheLastOne) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    app::ScreenCollector collector;
    auto shown = [&](const char* name) {
        for (const app::ScreenElement& el : collector.Collect().elements)
            if (el.Keyed() && el.name == name) return true;
        return false;
    };
    auto touchable = [](GameObject& go, const char* name) {
        go.AddComponent<BoxCollider2D>();
        go.AddComponent<ScreenLabel>()->name = name;
    };
    // An empty object holding a hidden one that holds a touchable thing.
    GameObject* shelf = GameObject::Create("Shelf");
    GameObject* box = GameObject::Create("Box", shelf->transform());
    GameObject* item = GameObject::Create("Item", box->transform());
    touchable(*item, "Item");
    box->SetActive(false);
    EXPECT_FALSE(shown("Item"));
    box->SetActive(true);  // the scenes' structure is the same: only the reading sees it
    EXPECT_TRUE(shown("Item"));
    touchable(*shelf, "Shelf");  // on an object read before as holding nothing of its own
    EXPECT_TRUE(shown("Shelf"));
    Destroy(item);
    e.RunFrame();
    EXPECT_FALSE(shown("Item"));
    EXPECT_TRUE(shown("Shelf"));
}

TEST_F(FrontEndTest, UnreachableTargetsAndUnknownKeysFailWithAMessage) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    GameObject::Find("Crate")->transform()->SetPosition({50, 0, 0});  // off screen
    app::ScreenCollector collector;
    app::CommandRunner runner(collector);
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {Case{"tap Crate", "'Crate' cannot be reached by a tap"},
                          Case{"tap Ghost", "nothing called 'Ghost'"}, Case{"drag Card", "drag NAME to NAME"},
                          Case{"drag Card to Ghost", "nothing called 'Ghost'"},
                          Case{"z", "no key 'z' on the screen"}, Case{"b z", "nothing called 'z'"},
                          Case{"press 7", "no button '7'"}, Case{"dance", "unknown command 'dance'"}}) {
        app::CommandResult r = runner.Run(c.line);
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.line << ": " << r.error;
    }
}

TEST_F(FrontEndTest, HelpListsTheCommandsAndTheKeysOnTheScreen) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    app::ScreenCollector collector;
    app::CommandRunner runner(collector);
    for (const char* line : {"help", "?"}) {
        app::CommandResult r = runner.Run(line);
        ASSERT_TRUE(r.ok) << r.error;
        for (const char* shown : {"seconds S", "drag NAME to NAME", "quit", "  1    Ok (button)\n", "  c    Card (touch)\n",
                                  "  esc  Leave (button), asks first\n"})
            EXPECT_NE(r.output.find(shown), std::string::npos) << shown << " in\n" << r.output;
    }
}

}  // namespace
