/*
 * Checks the captions that stand in for sound: how a clip name becomes words, which music track is
 * named, and how long one-shot sounds stay on screen. The fixture joins a real audio service to
 * two text labels. Tests play something through the service, run frames so that the captions
 * update, and then read the labels, where a disabled label counts as empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/presentation/AudioCaptions.h"
#include "tests/game/presentation/AudioTestRig.h"

using namespace engine;
using namespace game;
using audio_test::AudioRig;
using audio_test::MakeAudio;

namespace {

// Words split at capitals, and trailing digits go first, then a VO or Sfx ending: KorvanPainVO03
// loses 03, then VO. Digits further in stay, as in Male3 and mk2. A run of capitals stays whole,
// so EMPGrenade gives "EMP grenade", and the first letter keeps its case.
TEST(AudioCaptions, ClipNamesReadAsWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"CarPass02", "Car pass"},
        {"KorvanPainVO03", "Korvan pain"},
        {"MainMenuMusic", "Main menu music"},
        {"KorvanEMPGrenadeThrow", "Korvan EMP grenade throw"},
        {"KorvanPellatorMk2Shot", "Korvan pellator mk2 shot"},
        {"Male3AttackVO01", "Male3 attack"},
        {"korvanChokeGrenadeSfx", "korvan choke grenade"},
        {"Tone", "Tone"},
        {"", ""},
    };
    for (const auto& [clip, words] : cases) EXPECT_EQ(AudioCaptions::CaptionOf(clip), words) << clip;
}

struct CaptionsTest : ::testing::Test {
    Engine e;
    AudioRig rig;
    AudioCaptions* captions = nullptr;
    Text* music = nullptr;
    Text* sounds = nullptr;

    void SetUp() override {
        Preferences::OpenInMemory();
        // The clips are assigned while the service is being built, after the preferences have been
        // opened for it.
        rig = MakeAudio([](AudioManager& a) {
            a.generalSelect = "Click";
            a.generalBack = "Back";
        });
        GameObject* canvas = GameObject::Create("Captions");
        captions = canvas->AddComponent<AudioCaptions>();
        music = GameObject::Create("Music", canvas->transform())->AddComponent<Text>();
        sounds = GameObject::Create("Sounds", canvas->transform())->AddComponent<Text>();
        captions->musicCaption = music;
        captions->soundCaption = sounds;
    }
    // What the screen shows: a disabled label shows nothing.
    static std::string Shown(const Text* t) { return t->enabled() ? t->text : ""; }
};

TEST_F(CaptionsTest, TheMusicPlayingIsShownWhileItIsHeard) {
    e.RunFrames(1);
    EXPECT_EQ(Shown(music), "");
    rig.audio->PlayMainMenuMusic();
    e.RunFrames(1);
    EXPECT_EQ(Shown(music), "\u266A Menu");
    // In a fight both tracks run; the louder one is named.
    rig.audio->ChangeToVarnelsMusic();
    rig.music->volume = 0.2f;
    rig.secondary->volume = 0.8f;
    e.RunFrames(1);
    EXPECT_EQ(Shown(music), "\u266A Low");
    rig.audio->MusicAudioOff(false);
    e.RunFrames(1);
    EXPECT_EQ(Shown(music), "");
    rig.audio->MusicAudioOn(false);
    rig.music->volume = 0;
    rig.secondary->volume = 0;
    e.RunFrames(1);
    EXPECT_EQ(Shown(music), "") << "silent tracks are not heard";
}

TEST_F(CaptionsTest, TheLastSoundsShowForAFewSecondsAndNotWhileEffectsAreOff) {
    rig.audio->PlayMainMenuGeneralSelect();
    e.RunFor(1);
    rig.audio->PlayMainMenuGeneralBack();
    rig.audio->PlayKorvanVO("LineA");
    e.RunFrames(1);
    EXPECT_EQ(Shown(sounds), "Click · Back · Korvan: Line a");
    // Click is now about 3.1 s old and gone, while Back and the voice line are about 2.1 s old and
    // still shown. One more second takes those two past the limit as well.
    e.RunFor(2.1);
    EXPECT_EQ(Shown(sounds), "Back · Korvan: Line a");
    e.RunFor(1);
    EXPECT_EQ(Shown(sounds), "");
    rig.audio->SFXAudioOff(false);
    rig.audio->PlayMainMenuGeneralSelect();
    e.RunFrames(1);
    EXPECT_EQ(Shown(sounds), "");
    // A loop or the music is no one-shot: no caption of its own here.
    rig.audio->SFXAudioOn(false);
    rig.audio->PlayEnvionmentAmbience("Street");
    e.RunFrames(1);
    EXPECT_EQ(Shown(sounds), "");
}

}  // namespace
