/*
 * Checks that each kind of sound request reaches the right clip on the right source: plain
 * members, arrays with a random pick, attack values, weapon families and interrogation lines.
 * Requests go through the service, and a recorder notes what was played; the helpers read it for
 * one source and then empty it. Looping sounds are checked on their source instead, since they are
 * not one-shots. Clips are assigned in the tests, so a member without one is expected to be
 * silent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "game/core/DebugManager.h"
#include "game/presentation/EnemyWeaponSounds.h"
#include "game/presentation/InterrogationVoiceLines.h"
#include "tests/game/presentation/AudioTestRig.h"

using namespace engine;
using namespace game;
using audio_test::AudioRig;
using audio_test::MakeAudio;

namespace {

// The clips that started as one-shots on a source since the last look.
std::vector<std::string> OneShotsOn(const AudioRig& rig, const AudioSource* source) {
    // Returns the clips in the order they were played, matching the source by its object path.
    // Loops and plays on other sources are skipped.
    std::vector<std::string> out;
    const std::string path = source->gameObject()->Path();
    for (const AudioPlay& p : rig.Recorder().Plays())
        if (p.oneShot && p.source == path) out.push_back(p.clip);
    // Empties the whole recorder, not just this source's plays. Reading the effects therefore also
    // discards any voice lines played so far, so read the source you need first.
    rig.Recorder().Clear();
    return out;
}

// The Engine is declared before the rig, so it exists when SetUp builds the service and goes away
// after it. The preferences have to be open by then, since the service reads them as it is
// created.
struct SoundsTest : ::testing::Test {
    Engine e;
    AudioRig rig;
    void SetUp() override {
        Preferences::OpenInMemory();
        rig = MakeAudio();
    }
    std::vector<std::string> Effects() { return OneShotsOn(rig, rig.sfx); }
    std::vector<std::string> Voice() { return OneShotsOn(rig, rig.voice); }
};

using Strings = std::vector<std::string>;

TEST_F(SoundsTest, MembersPlayTheirClipOnceOnTheEffectsSourceAndNothingWhenSwitchedOffOrUnassigned) {
    // A sound is described by two functions, one giving the member its clip and one playing it, so
    // members of different types fit in one table. Array members get a single element, which
    // leaves the random pick one possible result.
    struct Case {
        const char* member;
        std::function<void(AudioManager&)> assign;
        std::function<void(AudioManager&)> play;
    };
    const Case cases[] = {
        {"general select", [](AudioManager& a) { a.generalSelect = "Click"; },
         [](AudioManager& a) { a.PlayMainMenuGeneralSelect(); }},
        {"error", [](AudioManager& a) { a.mainMenuError = "Click"; },
         [](AudioManager& a) { a.PlayMainMenuError(); }},
        {"eagle star", [](AudioManager& a) { a.endEagleStarAchieved = "Click"; },
         [](AudioManager& a) { a.PlayEagleStarAchieved(); }},
        {"nuke", [](AudioManager& a) { a.explosionNuke = "Click"; },
         [](AudioManager& a) { a.PlayExplosionNukeSFX(); }},
        {"cycle card", [](AudioManager& a) { a.cycleCards = {"Click"}; },
         [](AudioManager& a) { a.PlayCycleCard(); }},
        {"hero pain", [](AudioManager& a) { a.korvanPainVO = {"Click"}; },
         [](AudioManager& a) { a.PlayKorvanPainVO(); }},
        {"side kick", [](AudioManager& a) { a.korvanSideKick = "Click"; },
         [](AudioManager& a) { a.PlayKorvanSideKick(); }},
        {"trait", [](AudioManager& a) { a.specialStradonTwin = "Click"; },
         [](AudioManager& a) { a.PlaySpecialStradonTwin(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        AudioManager& a = *rig.audio;
        // Played before assign, while the member is still empty.
        c.play(a);
        EXPECT_EQ(Effects(), Strings{}) << "unassigned";
        c.assign(a);
        c.play(a);
        EXPECT_EQ(Effects(), Strings{"Click"});
        a.SFXAudioOff(false);
        c.play(a);
        EXPECT_EQ(Effects(), Strings{}) << "switched off";
        // The same service runs through the whole table, so the effects have to be on again for
        // the next case.
        a.SFXAudioOn(false);
    }
}

TEST_F(SoundsTest, AnUnknownClipIsLoggedOnceAndTheGameGoesOnSilent) {
    LogCapture log;
    rig.audio->generalSelect = "NoSuchClip";
    rig.audio->PlayMainMenuGeneralSelect();
    rig.audio->PlayMainMenuGeneralSelect();
    EXPECT_EQ(Effects(), Strings{});
    // Two plays give one log line, so a sound repeated during a fight cannot flood the log.
    EXPECT_EQ(log.Count("NoSuchClip"), 1);
}

TEST_F(SoundsTest, AnArrayMemberPlaysOneElementAtRandomAndAnEmptyOneNothing) {
    rig.audio->perpDeath = {"Knife1", "Knife2", "Fire1"};
    // The numbers are used as indexes: 2 picks Fire1 and 0 picks Knife1.
    Random::ScriptInts({2, 0});
    rig.audio->PlayPerpDeath();
    rig.audio->PlayPerpDeath();
    EXPECT_EQ(Effects(), (Strings{"Fire1", "Knife1"}));
    rig.audio->perpDeath.clear();
    rig.audio->PlayPerpDeath();
    EXPECT_EQ(Effects(), Strings{});
    Random::ClearScript();
}

TEST_F(SoundsTest, AVoiceLineThatArrivesWhileAnotherPlaysIsDropped) {
    rig.audio->PlayKorvanVO("LineA");
    rig.audio->PlayKorvanVO("LineB");
    EXPECT_EQ(Voice(), Strings{"LineA"});
    // Long enough for LineA to end, which frees the voice source for the next line.
    e.RunFor(2.1);
    rig.audio->PlayKorvanVO("LineB");
    EXPECT_EQ(Voice(), Strings{"LineB"});
    rig.audio->madeAnArrest = {"LineA"};
    // LineB has just started, so this line is dropped like any other, although it comes through a
    // different method.
    rig.audio->PlayKorvanArrestSuccessVO();
    EXPECT_EQ(Voice(), Strings{}) << "the arrest line waits for no one either";
    // No clip: nothing at all, and a log line only while debugging.
    e.RunFor(2.1);
    LogCapture log;
    rig.audio->PlayKorvanVO("");
    EXPECT_FALSE(log.Contains("NO KORVAN VO CLIP!"));
    // Creating the manager with debug on is enough for the next call to log; the call above stayed
    // quiet without it.
    GameObject::Create("Debug")->AddComponent<DebugManager>()->debug = true;
    rig.audio->PlayKorvanVO("");
    EXPECT_TRUE(log.Contains("NO KORVAN VO CLIP!"));
    EXPECT_EQ(Voice(), Strings{});
}

TEST_F(SoundsTest, AttackSoundsReachTheirMemberByValue) {
    AudioManager& a = *rig.audio;
    a.korvanSideKick = "Knife1";
    a.korvanSniperHeavyShot = "Knife2";
    a.korvanPellatorMk1Multishot4 = "Fire1";
    a.korvanPellatorMk1IntimidationDone = "Click";
    // Cast from plain numbers, because the value itself has to lead to the right member. In order,
    // 20, 32, 11 and 48 give Knife1, Knife2, Fire1 and Click, while 49 and -1 add nothing.
    for (int v : {20, 32, 11, 48, 49, -1}) a.PlayKorvanAttackSFX(static_cast<KorvanAttackSFX>(v));
    EXPECT_EQ(Effects(), (Strings{"Knife1", "Knife2", "Fire1", "Click"}));
    a.korvanPolygraphLoop = "Polygraph";
    // This value starts a loop, so it goes to the looping source and would not appear among the
    // one-shots.
    a.PlayKorvanAttackSFX(KorvanAttackSFX::PolygraphLoop);
    EXPECT_EQ(rig.loopingSfx->clipName(), "Polygraph");
    EXPECT_TRUE(rig.loopingSfx->isPlaying());
}

TEST_F(SoundsTest, TheLoopingEffectsSourceHoldsOneLoop) {
    AudioManager& a = *rig.audio;
    a.counter = "Counter";
    a.endEagleCounter = "Eagle";
    a.gunChargeLoop = "Charge";
    a.gunChargeFull = "ChargeFull";
    a.korvanPolygraphLoop = "Polygraph";
    a.korvanPolygraphDone = "PolygraphEnd";

    // The charge end stops whatever loop plays, a results counter too.
    a.PlayCounter();
    EXPECT_EQ(rig.loopingSfx->clipName(), "Counter");
    a.PlayGunChargeEnd();
    EXPECT_FALSE(rig.loopingSfx->isPlaying());
    EXPECT_EQ(rig.loopingSfx->clipName(), "");
    EXPECT_EQ(Effects(), Strings{"ChargeFull"});

    // A counter clip that is set but not playing: StopCounter leaves it, StopEagleCounter clears its own.
    a.PlayCounter();
    // Stopping the source by hand leaves its clip set. This is the state in which the two stop
    // methods differ.
    rig.loopingSfx->Stop();
    a.StopCounter();
    EXPECT_EQ(rig.loopingSfx->clipName(), "Counter");
    a.StartEagleCounter();
    rig.loopingSfx->Stop();
    a.StopEagleCounter();
    EXPECT_EQ(rig.loopingSfx->clipName(), "");

    // The lie detector's end without its loop: only the end sound.
    a.PlayCounter();
    // The counter holds the source here, so ending the polygraph must not cut it off.
    a.PlayKorvanPolygraphDone();
    EXPECT_TRUE(rig.loopingSfx->isPlaying());
    EXPECT_EQ(Effects(), Strings{"PolygraphEnd"});
    // Takes the source over from the counter, so the end that follows does stop a loop of its own
    // and resets the loop flag.
    a.PlayKorvanPolygraphLoop();
    a.PlayKorvanPolygraphDone();
    EXPECT_FALSE(rig.loopingSfx->isPlaying());
    EXPECT_FALSE(rig.loopingSfx->loop);

    // Switched off, no loop starts.
    a.SFXAudioOff(false);
    a.PlayGunChargeLoop();
    // The clip name was cleared by the polygraph's end above and has to stay empty: while switched
    // off, the loop is not even set up.
    EXPECT_EQ(rig.loopingSfx->clipName(), "");
}

TEST_F(SoundsTest, APerpWeaponSoundsByItsFamily) {
    AudioManager& a = *rig.audio;
    a.fireGrenadeSfx = {"Fire1"};
    a.knifeSfx = {"Knife1", "Knife2"};
    a.uziSfx = {"Click"};
    LogCapture log;
    // One number is drawn for each weapon that sounds. The two fire weapons both get 0, Scalpel
    // gets 1 and so Knife2, HiTechKnife gets 0 and so Knife1, and the uzi gets 0. The other five
    // weapons draw none; Minigun is silent because its clips are not assigned here.
    Random::ScriptInts({0, 0, 1, 0, 0});
    for (WeaponName w :
         {WeaponName::Molotov, WeaponName::FireGrenade, WeaponName::Scalpel, WeaponName::HiTechKnife,
          WeaponName::WAS_UZI_DONT_USE, WeaponName::Fist, WeaponName::WAS_KICK_DONT_USE, WeaponName::NotSet,
          static_cast<WeaponName>(87), WeaponName::Minigun})
        a.PlayEnemyWeaponSound(w);
    EXPECT_EQ(Effects(), (Strings{"Fire1", "Fire1", "Knife2", "Knife1", "Click"}));
    EXPECT_EQ(log.Lines().size(), 0u);
    // A retired weapon is silent; while debugging it says so.
    GameObject::Create("Debug")->AddComponent<DebugManager>()->debug = true;
    a.PlayEnemyWeaponSound(WeaponName::WAS_LASERCANNON_DONT_USE);
    a.PlayEnemyWeaponSound(WeaponName::Fist);
    EXPECT_EQ(Effects(), Strings{});
    EXPECT_EQ(log.Count(LogLevel::Error, "There is no audio for the weapon: WAS_LASERCANNON_DONT_USE"), 1);
    // One line in all: Fist is silent too, but it is not a retired weapon and so is not reported.
    EXPECT_EQ(log.Lines().size(), 1u);
    Random::ClearScript();
}

TEST(EnemyWeaponSounds, EveryWeaponButTheSilentSixHasAFamilyAndEveryFamilyIsReached) {
    // Families are kept as pointers to members of AudioManager, so weapons that share a list count
    // as one family.
    std::vector<std::vector<std::string> AudioManager::*> families;
    int voiced = 0;
    std::vector<std::string> retired;
    // Runs over 89 values, from -1 to 87, which includes values without any sound.
    for (int v = -1; v <= 87; ++v) {
        const EnemyWeaponSound sound = EnemyWeaponSounds::Find(static_cast<WeaponName>(v));
        if (sound.clips) {
            ++voiced;
            if (std::find(families.begin(), families.end(), sound.clips) == families.end())
                families.push_back(sound.clips);
        }
        if (sound.retired) retired.push_back(EnumName(static_cast<WeaponName>(v)));
    }
    // 81 of the 89 values have a clip list, and those lists come to 64 different ones, so some
    // weapons share a sound. These counts change when a weapon or a family is added, and then have
    // to be updated here.
    EXPECT_EQ(voiced, 81);
    EXPECT_EQ(families.size(), 64u);
    EXPECT_EQ(retired, (Strings{"WAS_PETROLBOMB_DONT_USE", "WAS_LASERGRENADE_DONT_USE",
                                "WAS_LASERCANNON_DONT_USE", "WAS_HEAVYGRENADELAUNCHER_DONT_USE"}));
}

TEST_F(SoundsTest, AnInterrogationLineSpeaksOnlyWhenItsTextMatchesExactly) {
    AudioManager& a = *rig.audio;
    // A take belongs to the line with the same index: the third line of a stance plays Take2 and
    // the fifth plays LineB. The arrays therefore have to keep the order of the texts.
    a.korvanPolygraphIntimidate = {"Take0", "Take1", "Take2", "LineA", "LineB"};
    a.korvanFistIntimidate = {"Take0", "Take1", "Take2", "LineA", "LineB"};
    a.korvanMK2Intimiadate = {"Take0", "Take1", "Take2"};  // fewer takes than lines
    a.korvanNightstickIntimidate = {"Take0", "Take1", "Take2", "LineA", "LineB"};
    struct Case {
        KorvanReadyStance stance;
        const char* text;
        const char* take;  // null: silent
    };
    // The pairs differ in one detail: an en dash against a hyphen, or two spaces after a full stop
    // against one. No tidying of the text takes place, so editing a line on screen without editing
    // the table silences it.
    const Case cases[] = {
        {KorvanReadyStance::FistIntimidate, "Okay, creep \u2013 talk!", "Take2"},
        {KorvanReadyStance::FistIntimidate, "Okay, creep - talk!", nullptr},
        {KorvanReadyStance::Polygraph, "Try lying to me.  I dare you.", "Take0"},
        {KorvanReadyStance::Polygraph, "Try lying to me. I dare you.", nullptr},
        {KorvanReadyStance::HandGunIntimidate,
         "Cubes are full of creeps who thought they could hold out on me.", "Take2"},
        {KorvanReadyStance::HandGunIntimidate, "You'll talk, creep.  Everyone does, in the end.", nullptr},
        {KorvanReadyStance::NightstickIntimidate, "Running out of time here, punk.", "LineB"},
        {KorvanReadyStance::NightstickIntimidate, "Start talking, creep.", nullptr},
        {KorvanReadyStance::PellatorMk1Intimidate, "Start talking, creep.", nullptr},
        {KorvanReadyStance::Kick, "Start talking, creep.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        a.PlayKorvanInterrogationVO(c.stance, c.text);
        // Reading the recorder also clears it for the next case. No waiting is needed between
        // cases, because these lines do not give way to one already playing.
        EXPECT_EQ(Voice(), c.take ? Strings{c.take} : Strings{});
    }
    // Unlike the card lines, these may overlap.
    a.PlayKorvanInterrogationVO(KorvanReadyStance::Polygraph, "I want the truth, creep. All of it.");
    a.PlayKorvanInterrogationVO(KorvanReadyStance::Polygraph, "I want the truth, creep. All of it.");
    EXPECT_EQ(Voice(), (Strings{"Take2", "Take2"}));
    // Ten lines against the three takes assigned above: a line whose index has no take has to stay
    // silent instead of reading past the array.
    EXPECT_EQ(InterrogationVoiceLines::Lines(KorvanReadyStance::HandGunIntimidate).size(), 10u);
}

}  // namespace
