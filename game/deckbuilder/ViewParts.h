#pragma once
// What the deck and upgrade views set on scene objects the scene may have left unassigned.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

// A bar is an object whose local x scale is its fill.
inline void SetFill(const engine::Ref<engine::GameObject>& bar, float fill) {
    if (bar) bar->transform()->localScale = {fill, 1, 1};
}

inline float FillOf(const engine::Ref<engine::GameObject>& bar) {
    return bar ? bar->transform()->localScale.x : 0;
}

template <class Label>
void SetText(const engine::Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

inline void Trigger(const engine::Ref<engine::Animator>& animator, const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

inline void SetState(const engine::Ref<engine::Animator>& animator, int state) {
    if (animator) animator->SetInteger("State", state);
}

}  // namespace game
