#pragma once
// Showing and hiding scene objects that the scene may have left unassigned.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

inline void ShowObject(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

inline void ShowObjects(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
    for (const auto& object : objects) ShowObject(object, show);
}

// The object a component sits on.
template <class T>
void ShowObjectOf(const engine::Ref<T>& component, bool show) {
    if (component) component->gameObject()->SetActive(show);
}

}  // namespace game
