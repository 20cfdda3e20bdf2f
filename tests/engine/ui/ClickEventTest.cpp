// A scene's button calls: SetActive on an object target shows and hides it.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// Swap hides Front and shows Back in one click, while Broken passes SetActive an Int instead of a
// Bool. Back starts inactive so that showing it is a visible change.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Swap", "components": [{"type": "Button", "onClick": {"calls": [
      {"target": {"ref": "Canvas/Front"}, "method": "SetActive", "argument": "Bool", "bool": false},
      {"target": {"ref": "Canvas/Back"}, "method": "SetActive", "argument": "Bool", "bool": true}]}}]},
    {"name": "Broken", "components": [{"type": "Button", "onClick": {"calls": [
      {"target": {"ref": "Canvas/Front"}, "method": "SetActive", "argument": "Int", "int": 1}]}}]},
    {"name": "Front"},
    {"name": "Back", "active": false}]}
]})";

TEST(ClickEvent, SetActiveOnAnObjectShowsAndHidesIt) {
    // The scene text names its components by type, so the types are registered before it is
    // parsed.
    RegisterEngineTypes();
    Engine engine;
    engine.Scenes().RegisterSceneSource("Ui", [] { return ParseSceneText(kScene, "Ui.json", "."); });
    ASSERT_TRUE(engine.Scenes().LoadScene("Ui"));
    GameObject* front = GameObject::Find("Front");
    ASSERT_NE(front, nullptr);

    GameObject::Find("Swap")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(front->activeSelf());
    // Looked up only now, after the click has made it active.
    GameObject* back = GameObject::Find("Back");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->activeSelf());

    // With Front shown again, a call that treated the wrong argument as false would hide it and be
    // noticed.
    front->SetActive(true);
    // Capturing starts after the Swap click, so the single expected line can come only from
    // Broken.
    LogCapture log;
    GameObject::Find("Broken")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(front->activeSelf());  // without true or false nothing changes, and it says so
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().text.find("SetActive"), std::string::npos);
}

}  // namespace
