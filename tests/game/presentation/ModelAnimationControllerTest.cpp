/*
 * Drives the hero's models through ready stances and full-body poses, and checks the props,
 * animator states, sounds, spoken lines, glows and encounter wait that follow. One fixture builds
 * the fight, swaps in a recording sound service and a clip list, adds the models and runs a frame;
 * most tests then call the model directly or play a card through the fight. Recorded plays add up
 * over a test, so checks on sounds that repeat compare counts before and after. Time moves only
 * when a test runs the engine, which lets a check tell what happens at once from what needs
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/platform/Log.h"
#include "engine/render/Assets.h"
#include "engine/scene/World.h"
#include "game/presentation/ChargedEffectsManager.h"
#include "game/presentation/ModelAnimationController.h"
#include "tests/game/presentation/AudioTestRig.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::HeroCard;
using testsupport::PerpAttackCard;

namespace {

using M = ModelAnimationController;
using A = AudioManager;
using Prop = engine::Ref<engine::GameObject> M::*;
using Clip = std::string A::*;

// The ready sounds, each a clip of its own name, so that a recording tells them apart.
const std::pair<Clip, const char*> kReadySounds[] = {
    {&A::korvanPellatorMk2Ready, "Mk2Ready"},
    {&A::korvanPellatorMk1Ready, "Mk1Ready"},
    {&A::korvanFistsReady, "FistsReady"},
    {&A::korvanNightstickReady, "NightstickReady"},
    {&A::korvanKnifeReady, "KnifeReady"},
    {&A::korvanShotgunReady, "ShotgunReady"},
    {&A::korvanSnubGunReady, "SnubGunReady"},
    {&A::korvanSniperReady, "SniperReady"},
    {&A::korvanHealthPackReady, "HealthPackReady"},
    {&A::korvanHandcuffsReady, "HandcuffsReady"},
    {&A::korvanConcussionGrenadeReady, "ConcussionReady"},
    {&A::korvanEMPGrenadeReady, "EmpReady"},
    {&A::korvanFlashBangGrenadeReady, "FlashBangReady"},
    {&A::korvanFragGrenadeReady, "FragReady"},
    {&A::korvanPlasmaGrenadeReady, "PlasmaReady"},
    {&A::korvanSmokeGrenadeReady, "SmokeReady"},
    {&A::korvanChokeGrenadeReady, "ChokeReady"},
    {&A::korvanPolygraphReady, "PolygraphReady"},
    {&A::korvanNightstickIntimidationReady, "NightstickIntimidationReady"},
    {&A::korvanFistIntimidationReady, "FistIntimidationReady"},
    {&A::korvanPellatorMk2IntimidationReady, "Mk2IntimidationReady"},
    {&A::korvanPellatorMk1IntimidationReady, "Mk1IntimidationReady"},
};

// A fight with the shipped hero models and a sound service that records what it plays.
struct HeroWorld {
    // Declared first, so the world is built before the audio rig and destroyed after it.
    FightWorld w;
    audio_test::AudioRig audio;
    // Points at a model the world holds; the fixture does not own it. It stays null until the
    // constructor body adds the models.
    ModelAnimationController* model = nullptr;

    // The order matters: the sound fields get their clip names, the clip list that defines those
    // names is loaded, and then the models come in and have one frame to start before a test
    // touches them.
    HeroWorld() {
        audio = audio_test::MakeAudio([](AudioManager& a) {
            for (const auto& [field, name] : kReadySounds) a.*field = name;
        });
        // After the rig's own clips, which this list replaces: the ready sounds and the lines spoken.
        std::string clips = R"({"clips": [{"name": "LineA", "length": 2}, {"name": "LineB", "length": 2})";
        // The clip list is built from the same table that filled the manager's fields, so a row
        // added there gets both its field and its clip. Half a second is shorter than the 1.2 s
        // the stance test waits after each play.
        for (const auto& [field, name] : kReadySounds)
            clips += R"(, {"name": ")" + std::string(name) + R"(", "length": 0.5})";
        // Line0 to Line29, one second each. The stance test takes a fresh line per row and has 25
        // rows, so it uses Line0 to Line24; a table of more than 30 rows needs a higher bound
        // here.
        for (int i = 0; i < 30; ++i)
            clips += R"(, {"name": "Line)" + std::to_string(i) + R"(", "length": 1})";
        // The closing brackets are added here, so the text is valid JSON only at this point.
        engine::Assets::Current().LoadText(clips + "]}", "hero sounds");
        model = w.AddHeroModels();
        w.engine->RunFrame();
    }

    // Plays since the recorder started, not since the last call; take a difference when several
    // steps share a clip.
    int Plays(const std::string& clip) const { return audio.Recorder().Count(clip); }
    // Builds a move that carries nothing but a voice line, which is what a stance needs in order
    // to speak. Inside this struct the plain name Move means this function, hence the qualified
    // game::Move for the type.
    MovePtr Move(const std::string& clip) const {
        auto move = std::make_shared<game::Move>();
        move->korvanVOClip = clip;
        return move;
    }
    // Puts the first-person model into a stance directly, with no card and no encounter. The
    // effect matters only to tests about glows, so it defaults to NotSet.
    void Ready(KorvanReadyStance stance, const std::string& clip,
               EffectType effect = EffectType::NotSet) const {
        model->SetReadyStance(stance, effect, AreaOfEffect::Single, WeaponSelectionState::NotSet, Move(clip));
    }
};

// How a stance treats the card's line when it is taken repeatedly: silent, spoken each time, or
// spoken only if it differs from the last line of that weapon.
enum class Voice { None, Always, NewOnly };

}  // namespace

// Each stance shows its prop, plays its ready state and ready sound at once, and speaks the card's line
// always, only when it is a new one for that weapon, or never.
TEST(HeroModel, ReadyStanceShowsItsPropPlaysItsStateAndSoundAndSpeaksByItsRule) {
    struct Case {
        KorvanReadyStance stance;
        Prop prop;  // nullptr: none
        // The state expected right after the call, before a frame has run.
        const char* state;
        const char* sound;  // nullptr: none
        Voice voice;
    } cases[] = {
        {KorvanReadyStance::Fists, nullptr, "Korvan_PunchReady", "FistsReady", Voice::None},
        {KorvanReadyStance::Nightstick, &M::nightstick, "Korvan_NightstickReady", "NightstickReady",
         Voice::None},
        {KorvanReadyStance::BootKnife, &M::bootKnife, "Korvan_KnifeReady", "KnifeReady", Voice::Always},
        {KorvanReadyStance::Arrest, &M::handcuffs, "Korvan_ArrestReady", "HandcuffsReady", Voice::Always},
        {KorvanReadyStance::HandGun, &M::mk2Pellator, "Korvan_PellatorMk2Ready", "Mk2Ready", Voice::NewOnly},
        {KorvanReadyStance::Throwing, nullptr, "Korvan_ThrowReady", nullptr, Voice::None},
        {KorvanReadyStance::Shotgun, &M::shotgun, "Korvan_ShotgunReady", "ShotgunReady", Voice::NewOnly},
        {KorvanReadyStance::Pikeron, &M::pikeron, "Korvan_PikeronReady", "SniperReady", Voice::NewOnly},
        {KorvanReadyStance::SnubGun, &M::snubGun, "Korvan_SnubGunReady", "SnubGunReady", Voice::NewOnly},
        {KorvanReadyStance::HealthPack, &M::medPack, "Korvan_HealthPackReady", "HealthPackReady",
         Voice::None},
        {KorvanReadyStance::Polygraph, &M::polygraph, "Korvan_PolygraphIn", "PolygraphReady", Voice::None},
        {KorvanReadyStance::Kick, nullptr, "Korvan_KickReady", "FistsReady", Voice::None},
        {KorvanReadyStance::FistIntimidate, nullptr, "Korvan_IntimidateFistIn", "FistIntimidationReady",
         Voice::None},
        {KorvanReadyStance::HandGunIntimidate, &M::mk2Pellator, "Korvan_IntimidateHandGunIn",
         "Mk2IntimidationReady", Voice::None},
        {KorvanReadyStance::NightstickIntimidate, &M::nightstick, "Korvan_IntimidateNightstickIn",
         "NightstickIntimidationReady", Voice::None},
        {KorvanReadyStance::EmpGrenade, &M::empGrenade, "EMP_Grenade_Ready", "EmpReady", Voice::None},
        {KorvanReadyStance::FlashBangGrenade, &M::flashBangGrenade, "FlashBang_Grenade_Ready",
         "FlashBangReady", Voice::Always},
        {KorvanReadyStance::PlasmaGrenade, &M::plasmaGrenade, "Plasma_Grenade_Ready", "PlasmaReady",
         Voice::None},
        {KorvanReadyStance::FragGrenade, &M::fragGrenade, "Frag_Grenade_Ready", "FragReady", Voice::Always},
        {KorvanReadyStance::ConcussionGrenade, &M::concussionGrenade, "Concussion_Grenade_Ready",
         "ConcussionReady", Voice::Always},
        {KorvanReadyStance::SmokeGrenade, &M::smokeGrenade, "Smoke_Grenade_Ready", "SmokeReady", Voice::None},
        {KorvanReadyStance::ChokeGas, &M::chokeGrenade, "Choke_Grenade_Ready", "ChokeReady", Voice::Always},
        {KorvanReadyStance::PellatorMk1Intimidate, &M::mk1Pellator, "Korvan_IntimidatePellatorMk1HandGunIn",
         "Mk1IntimidationReady", Voice::None},
        {KorvanReadyStance::AmourPack, &M::armourPack, "Korvan_ArmourPackReady", "HealthPackReady",
         Voice::None},
        {KorvanReadyStance::MK1, &M::mk1Pellator, "Korvan_PellatorMk1Ready", "Mk1Ready", Voice::NewOnly},
    };
    HeroWorld h;
    int line = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.stance));
        // Rows share props: HandGun and HandGunIntimidate both show mk2Pellator. Hiding everything
        // first keeps a prop left from an earlier row from satisfying this one. The armour pack
        // needs its own call because putting the equipment away leaves it shown.
        h.model->TurnOffAllEquipment();
        h.model->TurnOffArmourPack();
        // A line no earlier row has used, so the first play counts as new for a gun and the total
        // at the end belongs to this row alone.
        const std::string clip = "Line" + std::to_string(line++);
        // Some ready sounds serve two stances. FistsReady has already played twice for Fists when
        // Kick comes up, so Kick must be measured from 2 to 4, not from zero.
        const int sounds = c.sound ? h.Plays(c.sound) : 0;
        // The second play, with the same line, is what separates Always from NewOnly.
        for (int play = 0; play < 2; ++play) {
            h.Ready(c.stance, clip);
            // A null member pointer must not be applied to the model, so rows without a prop skip
            // the check.
            if (c.prop) {
                EXPECT_TRUE((h.model->*c.prop)->activeSelf());
            }
            EXPECT_EQ(h.model->korvanAnimator->GetCurrentStateName(), c.state);
            EXPECT_EQ(h.model->korvanAnimator->GetInteger("State"), 0);
            h.w.engine->RunFor(1.2);  // the line and the sound end
        }
        EXPECT_EQ((c.sound ? h.Plays(c.sound) : 0) - sounds, c.sound ? 2 : 0);
        // Over the two plays, Always gives 2, NewOnly gives 1 because the repeat is dropped, and
        // None gives 0.
        const int spoken = c.voice == Voice::Always ? 2 : c.voice == Voice::NewOnly ? 1 : 0;
        EXPECT_EQ(h.Plays(clip), spoken);
    }
}

// The five guns remember their last line apart; a line goes on being remembered while others speak.
TEST(HeroModel, EachGunRemembersItsOwnLastLine) {
    HeroWorld h;
    // Returns how many times this one call made the clip play: 1 if spoken, 0 if held back. The
    // 2.5 s run outlasts the 2 s lines, so each call starts with the previous line finished.
    auto speak = [&](KorvanReadyStance stance, const char* clip) {
        const int before = h.Plays(clip);
        h.Ready(stance, clip);
        h.w.engine->RunFor(2.5);
        return h.Plays(clip) - before;
    };
    EXPECT_EQ(speak(KorvanReadyStance::HandGun, "LineA"), 1);
    EXPECT_EQ(speak(KorvanReadyStance::HandGun, "LineA"), 0);
    // The handgun has just spoken LineA, yet it is still new to the shotgun, whose memory is
    // separate.
    EXPECT_EQ(speak(KorvanReadyStance::Shotgun, "LineA"), 1);
    EXPECT_EQ(speak(KorvanReadyStance::HandGun, "LineB"), 1);
    EXPECT_EQ(speak(KorvanReadyStance::MK1, "LineB"), 1);
    // Two other lines were spoken since the shotgun's turn, by the handgun and the MK1, and
    // neither replaced what the shotgun remembers.
    EXPECT_EQ(speak(KorvanReadyStance::Shotgun, "LineA"), 0);
    EXPECT_EQ(h.model->previousHandgunClip, "LineB");
    // This field holds the shotgun's memory: of the guns used here, it alone ended on LineA.
    EXPECT_EQ(h.model->previousWidowmakerClip, "LineA");
}

// Fists light the charged fist or the taser by the card's effect, the baton only for a charged bash;
// putting all the equipment away puts the glows out, and leaves a shown armour pack.
TEST(HeroModel, ChargedGlowsFollowTheEffectAndGoOutWithTheEquipment) {
    HeroWorld h;
    ChargedEffectsManager* glows = ChargedEffectsManager::Instance();
    // An ASSERT, not an EXPECT, since the rest of the test dereferences the manager.
    ASSERT_NE(glows, nullptr);
    struct Case {
        KorvanReadyStance stance;
        EffectType effect;
        // Which of the three glows should be lit; a row with all three false expects the stance to
        // light nothing for that effect.
        bool taser, fist, baton;
    } cases[] = {
        {KorvanReadyStance::Fists, EffectType::FistOfKorvan, false, true, false},
        {KorvanReadyStance::Fists, EffectType::TaserFist, true, false, false},
        {KorvanReadyStance::Fists, EffectType::Melee, false, false, false},
        {KorvanReadyStance::Nightstick, EffectType::ChargedBash, false, false, true},
        {KorvanReadyStance::Nightstick, EffectType::TaserFist, false, false, false},
        {KorvanReadyStance::Kick, EffectType::FistOfKorvan, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.stance) + " " + engine::EnumName(c.effect));
        // Starts each row dark, so a glow lit by the previous row cannot be taken for this row's.
        glows->DisableChargedEffects();
        h.Ready(c.stance, "", c.effect);
        EXPECT_EQ(glows->taserFist->activeSelf(), c.taser);
        EXPECT_EQ(glows->fistOfKorvan->activeSelf(), c.fist);
        EXPECT_EQ(glows->nightstick->activeSelf(), c.baton);
    }
    // The armour pack goes on first and two weapon stances follow, so the later check also shows
    // that neither stance hid it.
    h.Ready(KorvanReadyStance::AmourPack, "");
    h.Ready(KorvanReadyStance::Shotgun, "");
    h.Ready(KorvanReadyStance::Nightstick, "", EffectType::ChargedBash);
    h.model->TurnOffAllEquipment();
    EXPECT_FALSE(h.model->shotgun->activeSelf());
    EXPECT_FALSE(h.model->nightstick->activeSelf());
    EXPECT_FALSE(glows->nightstick->activeSelf());
    EXPECT_TRUE(h.model->armourPack->activeSelf());
    h.model->TurnOffArmourPack();
    EXPECT_FALSE(h.model->armourPack->activeSelf());
}

// The encounter waits for the ready stance until its ready animation has played (0.4 s); the full-body
// model takes the stance too but keeps its turn.
TEST(HeroModel, ReadyAnimationEndsTheEncountersWait) {
    HeroWorld h;
    auto* perp = h.w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
    // Turned away on purpose: the 0 expected below can then come only from the stance turning the
    // model to face ahead.
    h.model->transform()->localEulerAngles = {0, 40, 0};
    auto card = HeroCard(1, 1, CardEffect::EffectType::Damage, 5, EffectType::Melee);
    card->korvanReadyStance = KorvanReadyStance::Nightstick;
    h.w.PlayHeroCard(card, perp);
    // Checked before a frame runs, so both the turn and the start of the wait belong to playing
    // the card itself.
    EXPECT_EQ(h.model->transform()->localEulerAngles.y, 0);
    EXPECT_TRUE(h.w.manager->waitingOnKorvanToBeReady);
    int frames = 0;
    // The limit of 60 keeps a wait that never ends from hanging the test; it would show up as 60
    // frames instead of 12.
    while (h.w.manager->waitingOnKorvanToBeReady && frames < 60) {
        h.w.engine->RunFrame();
        ++frames;
    }
    // Twelve frames for 0.4 s fits a step of one thirtieth of a second: 0.4 × 30 = 12. A change to
    // the animation's length or to the frame step moves this number.
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(h.model->korvanAnimator->GetCurrentStateName(), "Korvan_NightstickReady_Loop");

    auto viewed = std::make_unique<engine::GameObject>("ViewedKorvan");
    auto* full = viewed->AddComponent<ModelAnimationController>();
    // Set before the hero adopts the object, so the model is already marked as the full-body one
    // when it registers.
    full->isViewedKorvan = true;
    // Taken before the move below, which leaves the unique_ptr empty; the hero's object owns the
    // model from then on.
    engine::GameObject* raw = viewed.get();
    h.w.hero->gameObject()->AdoptChild(std::move(viewed));
    raw->transform()->localEulerAngles = {0, 40, 0};
    full->SetReadyStance(KorvanReadyStance::Fists, EffectType::Melee, AreaOfEffect::Single,
                         WeaponSelectionState::NotSet, h.Move(""));
    EXPECT_EQ(raw->transform()->localEulerAngles.y, 40);
    EXPECT_EQ(h.w.hero->viewedKorvanAnimController.Get(), full);
}

// A stance whose ready state the model cannot play would keep the encounter waiting for ever: one log
// line, the wait ends, the card still lands.
TEST(HeroModel, StanceTheAnimatorLacksEndsTheWaitAtOnce) {
    HeroWorld h;
    engine::LogCapture log;
    h.model->korvanAnimator->controller = "";  // an animator that only records
    auto* perp = h.w.AddPerp(50, 0, {PerpAttackCard(9, 1)});
    auto card = HeroCard(1, 1, CardEffect::EffectType::Damage, 5, EffectType::Melee);
    card->korvanReadyStance = KorvanReadyStance::Fists;
    h.w.PlayHeroCard(card, perp);
    h.w.engine->RunFrame();
    // One frame is enough here, against the twelve an ordinary ready animation takes.
    EXPECT_FALSE(h.w.manager->waitingOnKorvanToBeReady);
    ASSERT_TRUE(h.w.RunUntilIdle(10));
    // 50 health less the card's 5 damage is 45: the card landed, and landed once.
    EXPECT_EQ(perp->nameplate->healthCount, 45);
    EXPECT_EQ(log.Count("no animator state 'Korvan_PunchReady' to play"), 1);
}

// A model loaded before the hero's manager joins it once the manager is there, and only once.
TEST(HeroModel, ModelLoadedBeforeTheHeroJoinsItWhenItComes) {
    // A bare engine instead of FightWorld, which brings a hero of its own and would leave no time
    // without one.
    engine::Engine e;
    auto object = std::make_unique<engine::GameObject>("FpsKorvan");
    auto* model = object->AddComponent<ModelAnimationController>();
    model->isFpsKorvan = true;
    e.Scenes().AddRoot(std::move(object), nullptr);
    // Lets the model run a frame while there is no hero to join.
    e.RunFrame();
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<PlayerCharacterManager>();
    // More frames than joining needs, so a model that joined again on each frame would push the
    // list's size past 1.
    e.RunFrames(3);
    EXPECT_EQ(hero->fpsKorvanAnimController.Get(), model);
    EXPECT_EQ(hero->modelAnimationControllers.size(), 1u);
}

// The full-body poses' state names: the member's name and "Pose", before an "_A" or "_B" ending, with
// the art's own spellings.
TEST(HeroModel, PoseStateNames) {
    // None stands outside the naming rule. "Mutiple" in the member becomes "Multiple" in the
    // state, and the PTMk1 and PTMk2 members, which already end in "Pose", get no second one but
    // change "Mk" to "MK".
    const std::pair<KorvanPoses, const char*> cases[] = {
        {KorvanPoses::None, "Korvan_Idle"},
        {KorvanPoses::SDRiding, "SDRidingPose"},
        {KorvanPoses::NightstickReady_B, "NightstickReadyPose_B"},
        {KorvanPoses::RunningShot_A, "RunningShotPose_A"},
        {KorvanPoses::SnubMutipleShot, "SnubMultipleShotPose"},
        {KorvanPoses::PTMk1MultiShotPose, "PTMK1MultiShotPose"},
        {KorvanPoses::PTMk2MultiShotPose, "PTMK2MultiShotPose"},
        {KorvanPoses::KorvanToControl, "KorvanToControlPose"},
    };
    for (const auto& [pose, name] : cases) EXPECT_EQ(ModelAnimationController::PoseStateName(pose), name);
}

// The menu's full-body model in the shipped Models scene holds every pose with its prop; a pose its
// animator lacks is told once, its prop still shown, and nothing else changes.
TEST(HeroModel, TheViewedModelPlaysEveryPoseAndALackedOneIsToldOnce) {
    FightWorld w;
    w.AddHeroModels();
    ModelAnimationController* viewed = nullptr;
    // The full-body model is found by its flag, since AddHeroModels hands back the first-person
    // one.
    for (ModelAnimationController* m : engine::FindObjectsOfType<ModelAnimationController>())
        if (m->isViewedKorvan) viewed = m;
    ASSERT_NE(viewed, nullptr);
    engine::LogCapture log;
    // Walks the enum by number, so it relies on values running from 0 without gaps; a pose added
    // after PTMk2MultiShotPose is not covered until this bound moves.
    for (int pose = 0; pose <= static_cast<int>(KorvanPoses::PTMk2MultiShotPose); ++pose) {
        viewed->SetKorvanPose(static_cast<KorvanPoses>(pose));
        w.engine->RunFrame();
        EXPECT_EQ(viewed->korvanAnimator->GetCurrentStateName(),
                  ModelAnimationController::PoseStateName(static_cast<KorvanPoses>(pose)))
            << pose;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);

    viewed->korvanAnimator->controller = "KorvanFps";  // an animator without the full-body poses
    w.engine->RunFrame();
    // PikeronShoot already played without trouble in the sweep above, so an earlier success must
    // not silence the warning; the second call must not repeat it.
    for (int twice = 0; twice < 2; ++twice) viewed->SetKorvanPose(KorvanPoses::PikeronShoot);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no animator state 'PikeronShootPose' to play"), 1);
    EXPECT_TRUE(viewed->pikeron->activeSelf());
}
