/*
 * Builds the sound objects and settings widgets that tests need, with no scene file. MakeAudio
 * loads the clip list, wires seven sources into a manager, lets the caller adjust the fields, and
 * only then hangs the tree under a scene object. The returned structs hold plain pointers to
 * objects that the scene owns, so an Engine has to be current before either builder runs and has
 * to outlive what it returns. A test then acts on the manager and reads what was played through
 * Recorder.
 */
#pragma once
// A sound service built in code, as the Data scene builds it: the seven sources as children, clips from a
// small asset list, and optionally the settings panel's widgets.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Assets.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/Settings.h"
#include "game/presentation/AudioManager.h"

namespace audio_test {

// Tests put these names into the manager's clip fields and compare them with the names the
// recorder lists, so renaming an entry breaks expectations in other test files, for example Knife1
// and Fire1 in the grenade test.
inline constexpr const char* kClips = R"({"clips": [
    {"name": "Menu", "length": 60}, {"name": "High", "length": 60}, {"name": "Low", "length": 60},
    {"name": "Tone", "length": 30}, {"name": "Rain", "length": 30}, {"name": "Street", "length": 30},
    {"name": "Click", "length": 0.2}, {"name": "Back", "length": 0.2}, {"name": "Start", "length": 2},
    {"name": "LineA", "length": 2}, {"name": "LineB", "length": 2},
    {"name": "Car1", "length": 3}, {"name": "Car2", "length": 3}, {"name": "Ship1", "length": 5},
    {"name": "Counter", "length": 1}, {"name": "Eagle", "length": 1}, {"name": "Charge", "length": 1},
    {"name": "ChargeFull", "length": 0.5}, {"name": "Polygraph", "length": 2}, {"name": "PolygraphEnd", "length": 1},
    {"name": "Knife1", "length": 0.5}, {"name": "Knife2", "length": 0.5}, {"name": "Fire1", "length": 0.5},
    {"name": "Take0", "length": 2}, {"name": "Take1", "length": 2}, {"name": "Take2", "length": 2}
]})";

// Owns nothing: the pointers stay good while the scene objects live, so the struct can be returned
// and copied freely.
struct AudioRig {
    game::AudioManager* audio = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* secondary = nullptr;
    engine::AudioSource* sfx = nullptr;
    engine::AudioSource* ambient = nullptr;
    engine::AudioSource* looping = nullptr;
    engine::AudioSource* loopingSfx = nullptr;
    engine::AudioSource* voice = nullptr;

    // Looked up on each call instead of being stored, so it gives the recorder of whichever engine
    // is current at that moment.
    engine::AudioRecorder& Recorder() const {
        return engine::Engine::Current().GetSystem<engine::AudioRecorder>();
    }
};

// The service goes live (and runs its creation step) once `configure` has set its fields.
inline AudioRig MakeAudio(const std::function<void(game::AudioManager&)>& configure = {}) {
    engine::Assets::Current().LoadText(kClips, "test clips");
    // Held by a unique_ptr and not made with GameObject::Create, which keeps the tree out of the
    // scene while its fields are being filled.
    auto root = std::make_unique<engine::GameObject>("Audio");
    AudioRig rig;
    rig.audio = root->AddComponent<game::AudioManager>();
    // Moving the child into the root moves ownership only; the source itself stays where it is, so
    // the returned pointer remains valid.
    auto source = [&root](const char* name, bool playOnAwake) {
        auto child = std::make_unique<engine::GameObject>(name);
        auto* s = child->AddComponent<engine::AudioSource>();
        s->playOnAwake = playOnAwake;
        root->AdoptChild(std::move(child));
        return s;
    };
    rig.music = source("Music", false);
    rig.secondary = source("SecondaryMusic", false);
    rig.sfx = source("Effects", false);
    // Only this source and the room tone start by themselves on waking; the other five wait for
    // the manager.
    rig.ambient = source("Ambient", true);
    rig.looping = source("RoomTone", true);
    rig.loopingSfx = source("LoopingEffects", false);
    rig.voice = source("Voice", false);
    game::AudioManager& a = *rig.audio;
    a.musicAudioSource = rig.music;
    a.secondaryMusicAudioSource = rig.secondary;
    a.sfxAudioSource = rig.sfx;
    a.ambientAudioSource = rig.ambient;
    a.loopingAudioSource = rig.looping;
    a.loopingSfxAudioSource = rig.loopingSfx;
    a.voAudioSource = rig.voice;
    a.mainMenuMusic = "Menu";
    // Both pairs share a clip, so a recorded High or Low does not tell which of the two moods
    // asked for it.
    a.varnelsHighMusic = a.codeAlertHighMusic = "High";
    a.varnelsLowMusic = a.codeAlertLowMusic = "Low";
    a.mainMenuRoomToneLoop = "Tone";
    a.rain = "Rain";
    a.startGame = "Start";
    a.crossFadeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // An empty std::function must not be called, as that throws. Running after the defaults lets a
    // test replace them as well as add to them.
    if (configure) configure(a);
    engine::GameObject::Create("AudioScene")->AdoptChild(std::move(root));
    return rig;
}

// The settings panel's widgets: sliders from 0 to 100, labels, and the switch pictures.
struct SettingsPanel {
    game::Settings* settings = nullptr;
    engine::Slider* music = nullptr;
    engine::Slider* sfx = nullptr;

    // The settings component is added first and receives its widgets afterwards, so its widget
    // fields are complete only when this returns.
    static SettingsPanel Make() {
        SettingsPanel p;
        engine::GameObject* panel = engine::GameObject::Create("Settings");
        p.settings = panel->AddComponent<game::Settings>();
        auto slider = [panel](const char* name) {
            auto* s = engine::GameObject::Create(name, panel->transform())->AddComponent<engine::Slider>();
            s->maxValue = 100;
            return s;
        };
        auto label = [panel](const char* name) {
            return engine::GameObject::Create(name, panel->transform())->AddComponent<engine::Text>();
        };
        auto picture = [panel](const char* name) {
            return engine::GameObject::Create(name, panel->transform());
        };
        p.music = slider("MusicSlider");
        p.sfx = slider("SfxSlider");
        p.settings->musicSlider = p.music;
        p.settings->sfxSlider = p.sfx;
        p.settings->musicPercentage = label("MusicPercentage");
        p.settings->sfxPercentage = label("SfxPercentage");
        p.settings->musicOnObject = picture("MusicOn");
        p.settings->musicOffObject = picture("MusicOff");
        p.settings->sfxOnObject = picture("SfxOn");
        p.settings->sfxOffObject = picture("SfxOff");
        return p;
    }
};

}  // namespace audio_test
