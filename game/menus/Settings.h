#pragma once
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The settings panel: music and sound-effect switches and volume sliders, handed to the sound service,
// which keeps the pictures, sliders and labels in step and stores them in the preferences. The menu
// opens and closes it through settingsObj; the encounter swaps its menu and fight contents.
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
    engine::Ref<engine::GameObject> dataAndSupportObj;  // shown outside a fight
    engine::Ref<engine::GameObject> inGameButtonsObj;   // shown during a fight
    std::vector<std::shared_ptr<BaseCard>> cardCollection;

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

    // The switches: true on, false off, saved at once.
    void MusicToggle(bool toggle);
    void SFXToggle(bool toggle);
    // Bound to the sliders' value change.
    void UpdateMusicSlider();
    void UpdateSFXSlider();
    void SettingsButtonPressSFX();
    // A debug control: every locked card becomes owned and unlocked, then the game is saved. It does
    // nothing while debug is off, so a shipped panel cannot hand out the collection.
    void UnlockAllCards();

    // Whether the pointer is over a user-interface element; card and perp input ignore such presses.
    static bool IsPointerOverUIObject() { return engine::EventSystem::Current().IsPointerOverUIObject(); }
};

}  // namespace game
