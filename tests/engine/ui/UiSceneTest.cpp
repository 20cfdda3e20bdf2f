// UI components as scene files set them: every field by name, references to rectangles, and value
// events whose calls receive the value.
#include <gtest/gtest.h>

#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/SphereCollider.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Objects refer to each other by path from the root, as in Canvas/Sound, with the component named
// beside it. Music, Volume and List all point at objects that come later in the text, so a
// reference cannot depend on its target having been read already. Some values are chosen to differ
// from what must be read back, such as a fillAmount of 2.
constexpr const char* kScene = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "position": {"x": 0, "y": 0, "z": -10}, "components": [
    {"type": "Camera", "orthographic": true, "orthographicSize": 8, "depth": 2}]},
  {"name": "Board", "components": [
    {"type": "Canvas", "mode": "World", "sortOrder": 3, "camera": {"ref": "Cam", "component": "Camera"}},
    {"type": "RectTransform", "sizeOffset": {"x": 8, "y": 6}},
    {"type": "CanvasGroup", "alpha": 0.5, "interactable": false}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "components": [
      {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 0}, "pivot": {"x": 0, "y": 0},
       "sizeOffset": {"x": 0, "y": 40}},
      {"type": "Image", "sprite": "bar_fill", "fillAmount": 2, "raycastTarget": false}]},
    {"name": "Music", "components": [
      {"type": "Toggle", "isOn": true, "onValueChanged": {"calls": [
        {"target": {"ref": "Canvas/Sound", "component": "Toggle"}, "method": "SetIsOn", "argument": "EventValue"}]}}]},
    {"name": "Sound", "components": [{"type": "Toggle"}]},
    {"name": "Volume", "components": [
      {"type": "Slider", "maxValue": 100, "wholeNumbers": true, "value": 30, "onValueChanged": {"calls": [
        {"target": {"ref": "Canvas/Echo", "component": "Slider"}, "method": "SetValue", "argument": "EventValue"},
        {"target": {"ref": "Canvas/Label", "component": "Text"}, "method": "SetText", "argument": "String",
         "string": "moved"}]}}]},
    {"name": "Echo", "components": [{"type": "Slider", "maxValue": 100}]},
    {"name": "Label", "components": [{"type": "Text", "text": "still", "raycastTarget": true}]},
    {"name": "List", "components": [
      {"type": "RectTransform"},
      {"type": "ScrollRect", "horizontal": false,
       "content": {"ref": "Canvas/List/Content", "component": "RectTransform"},
       "viewport": {"ref": "Canvas/List", "component": "RectTransform"}}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}]},
  {"name": "Perp", "tag": "Perp", "components": [
    {"type": "BoxCollider", "size": {"x": 2, "y": 3, "z": 1}, "isTrigger": true},
    {"type": "SphereCollider", "radius": 2, "enabled": false},
    {"type": "BoxCollider2D", "center": {"x": 1, "y": 0}},
    {"type": "TextMesh", "text": "<b>12</b>", "fontSize": 30}]}
]})";

TEST(UiScene, FieldsReferencesAndValueEventsLoadFromAScene) {
    // The scene text names component types as strings, so the types are registered before anything
    // is loaded.
    RegisterEngineTypes();
    Engine engine;
    engine.Scenes().RegisterSceneSource("Ui", [] { return ParseSceneText(kScene, "Ui.json", "."); });
    // Captures from before the load, so that a failed load can print its first message and a
    // successful one can be held to logging nothing.
    LogCapture log;
    ASSERT_TRUE(engine.Scenes().LoadScene("Ui")) << (log.Lines().empty() ? "" : log.Lines().front().text);
    EXPECT_TRUE(log.Lines().empty());

    Camera* cam = Camera::main();
    // An assertion rather than an expectation, since the camera is dereferenced next and compared
    // with the board's camera below.
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->orthographicSize, 8);

    auto* board = GameObject::Find("Board")->GetComponent<Canvas>();
    EXPECT_EQ(board->mode, CanvasMode::World);
    EXPECT_EQ(board->sortOrder, 3);
    EXPECT_EQ(board->viewingCamera(), cam);
    // In World mode the canvas takes its size from its own rectangle, here 8 x 6, not from the
    // screen.
    EXPECT_EQ(board->size(), (Vector2{8, 6}));
    // The group sits on the board itself and still counts towards the board's own alpha and
    // interaction.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*board->gameObject()), 0.5f);
    EXPECT_FALSE(CanvasGroup::InteractionAllowed(*board->gameObject()));

    auto* bar = GameObject::Find("Bar");
    EXPECT_EQ(bar->GetComponent<RectTransform>()->size(), (Vector2{1080, 40}));  // stretched along the canvas
    // The file asks for 2; the fill is held to a maximum of 1.
    EXPECT_EQ(bar->GetComponent<Image>()->fillAmount(), 1);
    EXPECT_EQ(bar->GetComponent<Image>()->sprite, "bar_fill");

    auto* music = GameObject::Find("Music")->GetComponent<Toggle>();
    auto* sound = GameObject::Find("Sound")->GetComponent<Toggle>();
    EXPECT_TRUE(music->isOn());
    EXPECT_FALSE(sound->isOn());  // loading sets the state without raising the event
    // The toggle loads as on, and setting it on again would be no change and raise nothing. It
    // goes off first, so that the second call raises true and passes it on to Sound.
    music->SetIsOn(false);
    music->SetIsOn(true);
    EXPECT_TRUE(sound->isOn());

    auto* volume = GameObject::Find("Volume")->GetComponent<Slider>();
    auto* echo = GameObject::Find("Echo")->GetComponent<Slider>();
    EXPECT_EQ(volume->value(), 30);
    // Volume holds whole numbers, so 61.5 rounds to the even 62 before the event is raised. Echo
    // does not round, so its 62 shows that listeners receive the rounded value.
    volume->SetValue(61.5f);
    EXPECT_EQ(echo->value(), 62);
    // The second call on the same event has a fixed string argument, so the label gets "moved" and
    // not the slider's number.
    EXPECT_EQ(GameObject::Find("Label")->GetComponent<Text>()->text, "moved");
    EXPECT_TRUE(GameObject::Find("Label")->GetComponent<Text>()->raycastTarget);

    auto* list = GameObject::Find("List")->GetComponent<ScrollRect>();
    EXPECT_FALSE(list->horizontal);
    // Both references must resolve to the rectangle on the named object, including the viewport,
    // which is the list's own object.
    EXPECT_EQ(list->content.Get()->gameObject()->name, "Content");
    EXPECT_EQ(list->viewport.Get()->gameObject()->name, "List");

    // One object carries two box colliders of different kinds, so each lookup must find its exact
    // type and not the other.
    auto* perp = GameObject::Find("Perp");
    EXPECT_TRUE(perp->GetComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(perp->GetComponent<BoxCollider>()->size, (Vector3{2, 3, 1}));
    EXPECT_FALSE(perp->GetComponent<SphereCollider>()->enabled());
    EXPECT_EQ(perp->GetComponent<BoxCollider2D>()->center, (Vector2{1, 0}));
    // The text is stored with its markup, and PlainText gives it back without the bold tags.
    EXPECT_EQ(perp->GetComponent<TextMesh>()->PlainText(), "12");
}

// A button bound to an object's "SetActive" shows or hides it, as an editor's binding does.
TEST(UiScene, AButtonShowsAndHidesObjects) {
    RegisterEngineTypes();
    Engine engine;
    // Both calls target whole objects, so their references name no component. Popup starts
    // inactive, yet the button's reference to it must still resolve when the scene loads.
    engine.Scenes().RegisterSceneSource("Popup", [] {
        return ParseSceneText(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Open", "components": [{"type": "Button", "onClick": {"calls": [
            {"target": {"ref": "Canvas/Popup"}, "method": "SetActive", "argument": "Bool", "bool": true},
            {"target": {"ref": "Canvas/Home"}, "method": "SetActive", "argument": "Bool", "bool": false}]}}]},
          {"name": "Home", "components": []},
          {"name": "Popup", "active": false, "components": []}]}]})",
                              "Popup.json", ".");
    });
    ASSERT_TRUE(engine.Scenes().LoadScene("Popup"));
    // Presses the button directly, with no pointer or frame, and both calls have run by the time
    // it returns.
    GameObject::Find("Open")->GetComponent<Button>()->Press();
    // Find gives null for an inactive object, so the pointer is tested before activeSelf is read.
    EXPECT_TRUE(GameObject::Find("Popup") && GameObject::Find("Popup")->activeSelf());
    EXPECT_EQ(GameObject::Find("Home"), nullptr);  // found only while active
}

// Field names are matched with their case: "maxvalue" is not maxValue. One unknown field fails the
// whole load, and the log names it as component and field together, so that the author of a scene
// can find it.
TEST(UiScene, MisspeltFieldIsReported) {
    RegisterEngineTypes();
    Engine engine;
    engine.Scenes().RegisterSceneSource("Bad", [] {
        return ParseSceneText(
            R"({"objects": [{"name": "S", "components": [{"type": "Slider", "maxvalue": 3}]}]})", "Bad.json",
            ".");
    });
    // Must exist before the load, as the message is written while LoadScene runs.
    LogCapture log;
    EXPECT_FALSE(engine.Scenes().LoadScene("Bad"));
    EXPECT_TRUE(log.Contains("Slider.maxvalue"));
}

}  // namespace
