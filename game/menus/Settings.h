#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The settings panel: the menu opens and closes it through settingsObj; the switches and volume
// sliders are kept in step by the sound service. Only these members are here so far.
class Settings : public MonoSingleton<Settings> {
public:
    engine::Ref<engine::GameObject> settingsObj;  // the panel's root
    engine::Ref<engine::GameObject> musicOnObject;
    engine::Ref<engine::GameObject> musicOffObject;
    engine::Ref<engine::GameObject> sfxOnObject;
    engine::Ref<engine::GameObject> sfxOffObject;
    engine::Ref<engine::Slider> musicSlider;  // 0 to 100
    engine::Ref<engine::Text> musicPercentage;
    engine::Ref<engine::Slider> sfxSlider;
    engine::Ref<engine::Text> sfxPercentage;
    // The panel's menu layout and its fight layout; the encounter swaps them while a fight is on.
    engine::Ref<engine::GameObject> dataAndSupportObj;
    engine::Ref<engine::GameObject> inGameButtonsObj;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("settingsObj", settingsObj);
        v("musicOnObject", musicOnObject);
        v("musicOffObject", musicOffObject);
        v("sfxOnObject", sfxOnObject);
        v("sfxOffObject", sfxOffObject);
        v("musicSlider", musicSlider);
        v("musicPercentage", musicPercentage);
        v("sfxSlider", sfxSlider);
        v("sfxPercentage", sfxPercentage);
        v("dataAndSupportObj", dataAndSupportObj);
        v("inGameButtonsObj", inGameButtonsObj);
    }

    // Whether the pointer is over a user-interface element; card and perp input ignore such presses.
    static bool IsPointerOverUIObject() { return engine::EventSystem::Current().IsPointerOverUIObject(); }
};

}  // namespace game
