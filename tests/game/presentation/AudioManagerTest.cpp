/*
 * Tests the audio service as the settings, the fights and the menus use it: stored levels and
 * switches, crossfades and fades of the two music tracks, and the ambience sources. Preferences
 * are opened before an Engine exists and outlive it, so ending one Engine and creating the next
 * plays the part of a restart. Music changes run as one coroutine over frames, so tests start a
 * change, run the engine for a time and compare volumes. Random waits and picks are scripted to
 * make the timing exact.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"
#include "tests/game/presentation/AudioTestRig.h"

using namespace engine;
using namespace game;
using audio_test::AudioRig;
using audio_test::MakeAudio;
using audio_test::SettingsPanel;

namespace {

// Opens an empty store and sets the flag that tells a first start from a later one. With 0 the
// service writes its default levels as it is created; with 1 it leaves the stored levels alone and
// stays silent until LoadAudioSettings. Call it before the rig is made.
void FreshPreferences(int tutorial) {
    Preferences::OpenInMemory();
    Preferences::SetInt("Tutorial", tutorial);
}

// The panel reports a slider's change to the service, as its scene binding does.
SettingsPanel WiredPanel(AudioManager& audio) {
    // The listeners keep a reference to the service, so it has to outlive any slider change.
    SettingsPanel panel = SettingsPanel::Make();
    panel.music->onValueChanged.AddListener([&audio](float) { audio.OnMusicSliderChange(); });
    panel.sfx->onValueChanged.AddListener([&audio](float) { audio.OnSFXSliderChange(); });
    return panel;
}

TEST(AudioManager, FirstStartWritesTheDefaultsAndALaterStartIsSilentUntilTheSettingsLoad) {
    FreshPreferences(0);
    {
        Engine e;
        AudioRig rig = MakeAudio();
        EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 100);
        EXPECT_EQ(Preferences::GetInt("MusicAudio"), 1);
        EXPECT_EQ(Preferences::GetFloat("SFXVolume"), 100);
        EXPECT_EQ(Preferences::GetInt("SFXAudio"), 1);
        // The room tone starts at creation.
        EXPECT_TRUE(rig.looping->isPlaying());
        EXPECT_EQ(rig.looping->clipName(), "Tone");
    }
    // From here on the service takes this for a later start. The first Engine is already gone, but
    // the preferences it wrote remain.
    Preferences::SetInt("Tutorial", 1);
    Preferences::SetFloat("MusicVolume", 60);
    Engine e;
    AudioRig rig = MakeAudio();
    for (AudioSource* s :
         {rig.music, rig.secondary, rig.sfx, rig.ambient, rig.looping, rig.loopingSfx, rig.voice})
        EXPECT_EQ(s->volume, 0.0f) << s->gameObject()->name;
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 60);  // nothing written over the player's level
    rig.audio->LoadAudioSettings();
    // Levels are stored from 0 to 100 and applied as a fraction: 60 gives 0.6. The effects level
    // is still the 100 written by the first start, hence 1.0.
    EXPECT_FLOAT_EQ(rig.music->volume, 0.6f);
    EXPECT_FLOAT_EQ(rig.sfx->volume, 1.0f);
}

// One channel of the settings, music or effects, as the panel sees it.
struct Channel {
    const char* name;
    const char* volumeKey;
    const char* switchKey;
    void (AudioManager::*on)(bool);
    void (AudioManager::*off)(bool);
    Slider* SettingsPanel::*slider;
    AudioSource* AudioRig::*source;
};

TEST(AudioManager, SwitchesAndTheSliderSurviveARestart) {
    const Channel channels[] = {
        {"music", "MusicVolume", "MusicAudio", &AudioManager::MusicAudioOn, &AudioManager::MusicAudioOff,
         &SettingsPanel::music, &AudioRig::music},
        {"effects", "SFXVolume", "SFXAudio", &AudioManager::SFXAudioOn, &AudioManager::SFXAudioOff,
         &SettingsPanel::sfx, &AudioRig::sfx},
    };
    for (const Channel& c : channels) {
        SCOPED_TRACE(c.name);
        FreshPreferences(0);
        {
            Engine e;
            MakeAudio();  // the first start writes 100 and on
        }
        Preferences::SetInt("Tutorial", 1);
        {
            Engine e;
            AudioRig rig = MakeAudio();
            SettingsPanel panel = WiredPanel(*rig.audio);
            rig.audio->LoadAudioSettings();
            (panel.*c.slider)->SetValue(40);
            // Moving the slider is enough: the listener from WiredPanel passes the change to the
            // service, which applies 40 as 0.4.
            EXPECT_FLOAT_EQ((rig.*c.source)->volume, 0.4f);
            (rig.audio->*c.off)(true);
            EXPECT_FALSE((rig.*c.source)->enabled());
            // Switching off pulls the slider to 0, but this 0 must not be saved as the level. The
            // next start still has to find 40, or switching on again would bring back silence.
            EXPECT_EQ((panel.*c.slider)->value(), 0);
        }
        // Restarted with the switch off: the level chosen before is kept, not the default.
        {
            Engine e;
            AudioRig rig = MakeAudio();
            SettingsPanel panel = WiredPanel(*rig.audio);
            rig.audio->LoadAudioSettings();
            // Loading has to respect the stored switch as well as the level: the source stays
            // disabled although 40 is stored.
            EXPECT_FALSE((rig.*c.source)->enabled());
            EXPECT_EQ(Preferences::GetInt(c.switchKey), 0);
            EXPECT_EQ(Preferences::GetFloat(c.volumeKey), 40);
            (rig.audio->*c.on)(true);
            EXPECT_TRUE((rig.*c.source)->enabled());
            EXPECT_FLOAT_EQ((rig.*c.source)->volume, 0.4f);
            EXPECT_EQ((panel.*c.slider)->value(), 40);
            // Once switched on again, a new level is saved too.
            (panel.*c.slider)->SetValue(70);
        }
        // The third start shows that 70 was saved after the switch came back on, so whatever holds
        // back saving while switched off has to end there.
        Engine e;
        AudioRig rig = MakeAudio();
        SettingsPanel panel = WiredPanel(*rig.audio);
        rig.audio->LoadAudioSettings();
        EXPECT_FLOAT_EQ((rig.*c.source)->volume, 0.7f);
        EXPECT_EQ((panel.*c.slider)->value(), 70);
    }
}

TEST(AudioManager, TheSwitchesShowTheirStateAndTheLabelReadsThePercentage) {
    FreshPreferences(1);
    Preferences::SetFloat("SFXVolume", 75);
    Engine e;
    AudioRig rig = MakeAudio();
    SettingsPanel panel = WiredPanel(*rig.audio);
    // The tests pass true where they later read the switch back from the preferences; false is
    // used where the state of the sources and the panel is all that matters.
    rig.audio->SFXAudioOn(false);
    EXPECT_EQ(panel.settings->sfxPercentage->text, "75%");
    EXPECT_TRUE(panel.settings->sfxOnObject->activeSelf());
    EXPECT_FALSE(panel.settings->sfxOffObject->activeSelf());
    rig.audio->SFXAudioOff(false);
    EXPECT_FALSE(panel.settings->sfxOnObject->activeSelf());
    EXPECT_TRUE(panel.settings->sfxOffObject->activeSelf());
    // The effects switch covers five sources: one-shots, ambience, both loops and the voice. A
    // source left out would still be heard after switching off.
    for (AudioSource* s : {rig.sfx, rig.ambient, rig.looping, rig.loopingSfx, rig.voice})
        EXPECT_FALSE(s->enabled());
    // Without a panel the switches still work.
    Destroy(panel.settings->gameObject());
    // The panel is destroyed and a frame runs, so the service has to cope with having no settings
    // objects to update.
    e.RunFrames(1);
    rig.audio->SFXAudioOn(true);
    EXPECT_TRUE(rig.sfx->enabled());
    EXPECT_EQ(Preferences::GetInt("SFXAudio"), 1);
}

// Main and secondary volumes, once per frame, while a crossfade runs over a straight curve.
TEST(AudioManager, CrossFadeFollowsTheCurveOneFrameLateAndEndsExactly) {
    FreshPreferences(0);
    Engine e;
    AudioRig rig = MakeAudio();
    rig.audio->ChangeToVarnelsMusic();
    // Sets the starting point by hand: main track at full level, secondary silent, both playing.
    rig.music->volume = 1;
    rig.secondary->volume = 0;
    ASSERT_TRUE(rig.music->isPlaying());
    ASSERT_TRUE(rig.secondary->isPlaying());
    rig.audio->SwitchToSecondaryAudio();
    const float start = Time::time();
    float lastSecondary = 0;
    // Stops short of the full second, because the last step sets the end values exactly and would
    // not fit the formula below.
    while (Time::time() - start < 0.95f) {
        e.RunFrames(1);
        const float elapsed = Time::time() - start;
        // The pair applied at the end of a frame was computed a frame before.
        EXPECT_NEAR(rig.secondary->volume, std::max(0.0f, elapsed - 1.0f / 30), 1e-4f) << elapsed;
        EXPECT_NEAR(rig.music->volume + rig.secondary->volume, 1.0f, 1e-5f);
        EXPECT_GE(rig.secondary->volume, lastSecondary);
        lastSecondary = rig.secondary->volume;
    }
    e.RunFor(0.1);
    // Compared exactly, not nearly: a leftover fraction would keep a track faintly audible and
    // make a later switch start another crossfade.
    EXPECT_EQ(rig.music->volume, 0.0f);
    EXPECT_EQ(rig.secondary->volume, 1.0f);
    // Already there: no crossfade starts.
    rig.audio->SwitchToSecondaryAudio();
    EXPECT_FALSE(rig.audio->musicCoroutine.IsRunning());
    rig.audio->SwitchToMainAudio();
    e.RunFor(1.1);
    EXPECT_EQ(rig.music->volume, 1.0f);
    EXPECT_EQ(rig.secondary->volume, 0.0f);
}

TEST(AudioManager, ANewMusicRoutineReplacesTheRunningOneAndFadesStartFromTheStoredLevel) {
    FreshPreferences(0);
    Engine e;
    AudioRig rig = MakeAudio();
    rig.audio->storedVolume = 0.8f;
    rig.audio->ChangeToCodeAlertMusic();
    rig.music->volume = 0.8f;
    rig.audio->SwitchToSecondaryAudio();
    e.RunFor(0.3);
    const float secondaryWhenStopped = rig.secondary->volume;
    EXPECT_GT(secondaryWhenStopped, 0);
    // The crossfade stops where it is; the main track rises from 0 to the stored level in 0.5 s.
    rig.audio->FadeInMusic();
    EXPECT_EQ(rig.music->volume, 0.0f);
    e.RunFor(0.25);
    // Half of the 0.5 s has passed, so half of 0.8 is expected. The level rises by about 0.053 a
    // frame, and the tolerance of 0.06 allows for one frame of delay.
    EXPECT_NEAR(rig.music->volume, 0.4f, 0.06f);
    // The replaced crossfade must not go on moving the secondary track beside the new routine.
    EXPECT_EQ(rig.secondary->volume, secondaryWhenStopped);
    e.RunFor(0.3);
    EXPECT_EQ(rig.music->volume, 0.8f);
    // A fade-out starts from the stored level and leaves both tracks silent.
    rig.music->volume = 0.3f;
    rig.audio->FadeOutMusic();
    // Checked before any frame runs: the jump from 0.3 to the stored level happens in the call
    // itself.
    EXPECT_EQ(rig.music->volume, 0.8f);
    e.RunFor(0.6);
    EXPECT_EQ(rig.music->volume, 0.0f);
    EXPECT_EQ(rig.secondary->volume, 0.0f);
    // Nothing left to fade: nothing happens.
    rig.audio->FadeOutMusic();
    EXPECT_FALSE(rig.audio->musicCoroutine.IsRunning());
}

TEST(AudioManager, MenuMusicFadesInOnlyFromSilence) {
    FreshPreferences(0);
    Engine e;
    AudioRig rig = MakeAudio();
    rig.audio->ChangeToVarnelsMusic();
    // Any level above silence will do: the menu clip takes over at this volume and no fade starts,
    // so music already audible does not dip.
    rig.music->volume = 0.5f;
    rig.audio->PlayMainMenuMusic();
    EXPECT_EQ(rig.music->clipName(), "Menu");
    EXPECT_TRUE(rig.music->isPlaying());
    EXPECT_FALSE(rig.secondary->isPlaying());
    EXPECT_FALSE(rig.audio->musicCoroutine.IsRunning());
    rig.music->volume = 0;
    rig.audio->PlayMainMenuMusic();
    EXPECT_TRUE(rig.audio->musicCoroutine.IsRunning());
    e.RunFor(0.6);
    EXPECT_EQ(rig.music->volume, 1.0f);
}

TEST(AudioManager, StartingTheCarPassAgainKeepsOneRoutineWithAFreshWait) {
    FreshPreferences(0);
    Engine e;
    AudioRig rig = MakeAudio([](AudioManager& a) { a.carPass = {"Car1", "Car2"}; });
    LogCapture log;
    // Each start draws a wait: 20 s, then 10 s. The scripted 1 picks the second clip, Car2.
    Random::ScriptFloats({20.0f, 10.0f});
    Random::ScriptInts({1});
    rig.audio->StartCarPassAmbience();
    e.RunFor(5);
    rig.audio->StartCarPassAmbience();  // waits 10 s from now, not the 15 s left of the first wait
    e.RunFor(9.9);
    // The restart came at 5 s with a wait of 10 s, so the car is due at 15 s. It is now 14.9 s.
    EXPECT_EQ(rig.Recorder().Count("Car2"), 0);
    // The routine draws its next wait as soon as it has played, so this value has to be queued
    // before the 15 s mark is crossed.
    Random::ScriptFloats({30.0f});
    e.RunFor(0.2);
    EXPECT_EQ(rig.Recorder().Count("Car2"), 1);
    EXPECT_EQ(log.Count("Playing Car Pass Ambience"), 1);
    rig.audio->StopCarPassAmbience();
    // Longer than the 30 s wait just drawn, so a routine that had not stopped would have played a
    // second car.
    e.RunFor(31);
    EXPECT_EQ(rig.Recorder().Count("Car1") + rig.Recorder().Count("Car2"), 1);
    // The script is global, and values left in it would reach later tests.
    Random::ClearScript();
}

TEST(AudioManager, AnEnvironmentAmbienceTakesThePlaceOfTheRoomTone) {
    FreshPreferences(0);
    Engine e;
    AudioRig rig = MakeAudio();
    rig.audio->PlayEnvionmentAmbience("Street");
    // The room tone is silenced by disabling its source, which is also what the effects switch
    // does. The two reasons must not undo each other.
    EXPECT_FALSE(rig.looping->enabled());
    EXPECT_EQ(rig.ambient->clipName(), "Street");
    EXPECT_TRUE(rig.ambient->loop);
    EXPECT_TRUE(rig.ambient->isPlaying());
    // Effects back on while the ambience holds its source: the room tone stays off.
    rig.audio->SFXAudioOff(false);
    rig.audio->SFXAudioOn(false);
    EXPECT_FALSE(rig.looping->enabled());
    rig.audio->StopEnvironmentAmbience();
    EXPECT_TRUE(rig.looping->enabled());
    EXPECT_FALSE(rig.ambient->isPlaying());
    // The clip is cleared along with the stop, so the source no longer counts as held by an
    // ambience.
    EXPECT_EQ(rig.ambient->clipName(), "");
    // Rain stops only when it is the rain that plays.
    rig.audio->PlayEnvionmentAmbience("Street");
    rig.audio->StopRainAmbience();
    EXPECT_TRUE(rig.ambient->isPlaying());
    // Rain replaces the street on the same source, and now the rain stop applies.
    rig.audio->PlayRainAmbience();
    rig.audio->StopRainAmbience();
    EXPECT_FALSE(rig.ambient->isPlaying());
}

TEST(AudioManager, StopAndContinueMusicAroundAnAdvert) {
    FreshPreferences(0);
    Engine e;
    AudioRig rig = MakeAudio();
    rig.audio->ChangeToVarnelsMusic();
    e.RunFor(2);
    rig.audio->StopMusic();
    rig.audio->StopLoopAudio();
    EXPECT_FALSE(rig.music->isPlaying());
    EXPECT_FALSE(rig.secondary->isPlaying());
    EXPECT_FALSE(rig.looping->isPlaying());
    rig.audio->ContinueMusic();
    EXPECT_TRUE(rig.music->isPlaying());
    // After 2 s of play the track begins again at 0 instead of resuming where it stopped.
    EXPECT_EQ(rig.music->time(), 0.0f);
    EXPECT_TRUE(rig.looping->isPlaying());
    // The secondary track was playing before the stop, but it is not brought back.
    EXPECT_FALSE(rig.secondary->isPlaying());
}

}  // namespace
