#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandRunner.h"
#include "app/ScreenView.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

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
};

TEST_F(FrontEndTest, ScreenListsTouchableObjectsWithTheirTexts) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    std::string screen = app::RenderScreen(app::CollectScreen());
    EXPECT_NE(screen.find("<Crate> Crate"), std::string::npos) << screen;
    EXPECT_NE(screen.find("<Card>"), std::string::npos) << screen;
    EXPECT_NE(screen.find("[1] Ok"), std::string::npos) << screen;
}

TEST_F(FrontEndTest, ScriptTapsAndDragsThroughPointerInput) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    int clicks = 0;
    FindObjectOfType<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    app::CommandRunner runner;
    for (const char* line : {"tap Crate", "drag Card to Slot", "press Ok", "frames 1"}) {
        app::CommandResult r = runner.Run(line);
        ASSERT_TRUE(r.ok) << line << ": " << r.error;
    }
    EXPECT_EQ(Probe("Crate")->calls, (std::vector<std::string>{"pressed", "released", "tapped"}));
    EXPECT_EQ(Probe("Card")->calls, (std::vector<std::string>{"pressed", "dragged", "released", "tapped"}));
    Vector3 card = GameObject::Find("Card")->transform()->position();
    EXPECT_NEAR(card.x, 2, 0.05);
    EXPECT_NEAR(card.y, 2, 0.05);
    EXPECT_EQ(clicks, 1);  // the button was pressed by a tap at its place, not called directly
}

TEST_F(FrontEndTest, UnreachableTargetsFailWithAMessage) {
    Engine e(Fixtures());
    ASSERT_TRUE(e.Scenes().LoadScene("Touch"));
    GameObject::Find("Crate")->transform()->SetPosition({50, 0, 0});  // off screen
    app::CommandRunner runner;
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {Case{"tap Crate", "'Crate' cannot be reached by a tap"},
                          Case{"tap Ghost", "nothing called 'Ghost'"}, Case{"drag Card", "drag needs"},
                          Case{"drag Card to Ghost", "nothing called 'Ghost'"}}) {
        app::CommandResult r = runner.Run(c.line);
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

}  // namespace
