#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The settings panel of the main menu. The menu opens and closes it through settingsObj; the panel's
// switches and sliders belong to the sound settings.
class Settings : public MonoSingleton<Settings> {
public:
    engine::Ref<engine::GameObject> settingsObj;  // the panel's root

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("settingsObj", settingsObj);
    }
};

}  // namespace game
