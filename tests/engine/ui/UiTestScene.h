#pragma once
// Small builders for UI test scenes. Under the default overlay canvas (1080 x 1920 screen and reference)
// a canvas-local point (x, y) is the screen point (540 + x, 960 + y).
#include <string>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline engine::Vector2 OnScreen(float x, float y) {
    return {540 + x, 960 + y};
}

inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas") {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Canvas>();
    return go;
}

// An element with a rectangle of `size` whose pivot (its centre) sits at `position` in its parent.
inline engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 position, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->localPosition = {position.x, position.y, 0};
    go->AddComponent<engine::RectTransform>()->sizeOffset = size;
    return go;
}

inline engine::GameObject* MakeImage(const std::string& name, engine::GameObject* parent,
                                     engine::Vector2 position, engine::Vector2 size) {
    auto* go = MakeRect(name, parent, position, size);
    go->AddComponent<engine::Image>();
    return go;
}

// Feeds the pointer and runs one frame.
inline void Step(engine::Engine& e, engine::Vector2 screenPoint, bool pressed) {
    engine::Input::SetPointer(screenPoint, pressed);
    e.RunFrame();
}

}  // namespace uitest
