/*
 * Checks which effect object a blow shows on a perp, where and how long it shows, and whose voice
 * cries out. The fixture fills each of the handler's effect arrays with three hidden objects and
 * keeps a map from array name to array, so a test can ask by name what is on show in a slot. The
 * selection table calls GetEffectType directly; the other tests go through the triggers and run
 * the clock past the one-second life of an effect. The voice tests add the audio rig and read the
 * recorder's list of clips.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/Move.h"
#include "game/presentation/EffectsAgainstPerpHandler.h"
#include "tests/game/presentation/AudioTestRig.h"

using namespace engine;
using namespace game;

namespace {

// Valid slots are 0 to 2, so this value is itself the first index out of range, which the test of
// missing slots relies on.
constexpr int kSlots = 3;

struct PerpEffects : ::testing::Test {
    Engine e;
    EffectsAgainstPerpHandler* fx = nullptr;
    // Points at the handler's own vectors, so filling a slot through the map fills the handler,
    // and the pointers last as long as it does. A new effect array has to be added here too, or
    // ShownIn will not notice it.
    std::map<std::string, EffectsAgainstPerpHandler::Slots*> arrays;

    void SetUp() override {
        fx = GameObject::Create("PerpEffects")->AddComponent<EffectsAgainstPerpHandler>();
        arrays = {{"punch", &fx->punch},
                  {"nightstick", &fx->nightstick},
                  {"kick", &fx->kick},
                  {"knife", &fx->knife},
                  {"lethalProjectile", &fx->lethalProjectile},
                  {"stunProjectile", &fx->stunProjectile},
                  {"incendiary", &fx->incendiary},
                  {"hiEx", &fx->hiEx},
                  {"snubGun", &fx->snubGun},
                  {"handcuffs", &fx->handcuffs},
                  {"chargedBash", &fx->chargedBash},
                  {"fistOfKorvan", &fx->fistOfKorvan},
                  {"taserFist", &fx->taserFist},
                  {"armourPiercing", &fx->armourPiercing},
                  {"ricochet", &fx->ricochet},
                  {"knockedOut", &fx->knockedOut},
                  {"criticalHit", &fx->criticalHit},
                  {"deathBySingleShot", &fx->deathBySingleShot},
                  {"deathByBootKnife", &fx->deathByBootKnife},
                  {"deathByIncendiary", &fx->deathByIncendiary},
                  {"deathByHiEx", &fx->deathByHiEx}};
        for (auto& [name, slots] : arrays)
            for (int i = 0; i < kSlots; ++i) {
                // Named after array and slot, such as punch0 or kick2.
                GameObject* o = GameObject::Create(name + std::to_string(i));
                o->SetActive(false);
                slots->push_back(o);
            }
    }
    // The arrays whose object of the slot is shown.
    std::vector<std::string> ShownIn(int slot) const {
        // The map is walked in key order, so the names come out alphabetically. Expected lists
        // have to be written that way: criticalHit before deathBySingleShot.
        std::vector<std::string> out;
        for (const auto& [name, slots] : arrays)
            if ((*slots)[slot]->activeSelf()) out.push_back(name);
        return out;
    }
    // Needed between cases because the critical-hit and death effects of a lethal blow stay on and
    // would be counted in the next case.
    void HideAll() {
        for (auto& [name, slots] : arrays)
            for (auto& o : *slots) o->SetActive(false);
    }
};

using Names = std::vector<std::string>;

TEST_F(PerpEffects, TheBlowAndStanceChooseTheEffectAndALethalBlowItsCriticalAndDeathEffects) {
    using T = EffectType;
    using S = KorvanReadyStance;
    // One blow and stance with the array its effect comes from. The extras are the arrays expected
    // to be on show when the same blow is lethal.
    struct Case {
        T type;
        S stance;
        const char* effect;  // null: none
        Names lethalExtras;
    };
    // Stance matters for some types only in certain pairs: a stun from the snub gun has its own
    // effect, while one from the handgun uses stunProjectile. Each row without an effect also has
    // no extras, so a lethal blow there must show nothing at all.
    const Case cases[] = {
        {T::Bullet, S::HandGun, "lethalProjectile", {"criticalHit", "deathBySingleShot"}},
        {T::Daze, S::Fists, nullptr, {}},
        {T::Incendiary, S::Shotgun, "incendiary", {"criticalHit", "deathByIncendiary"}},
        {T::Melee, S::Fists, "punch", {}},
        {T::Melee, S::Nightstick, "nightstick", {}},
        {T::Melee, S::BootKnife, "knife", {"criticalHit", "deathByBootKnife"}},
        {T::Melee, S::Arrest, "handcuffs", {}},
        {T::Melee, S::Shotgun, "handcuffs", {}},
        {T::Melee, S::Kick, "kick", {}},
        {T::Melee, S::Throwing, nullptr, {}},
        {T::Stun, S::SnubGun, "snubGun", {"criticalHit"}},
        {T::Stun, S::HandGun, "stunProjectile", {"criticalHit"}},
        {T::Grenade, S::BootKnife, "lethalProjectile", {}},
        {T::Grenade, S::FragGrenade, nullptr, {}},
        {T::HighEx, S::Pikeron, "hiEx", {"criticalHit", "deathByHiEx"}},
        {T::Ricochet, S::HandGun, "ricochet", {"criticalHit"}},
        {T::HotShot, S::HandGun, nullptr, {}},
        {T::ArmourPiercing, S::Pikeron, "armourPiercing", {"criticalHit"}},
        {T::ChargedBash, S::Nightstick, "chargedBash", {}},
        {T::ChargedBash, S::Fists, nullptr, {}},
        {T::FistOfKorvan, S::Fists, "fistOfKorvan", {}},
        {T::TaserFist, S::Fists, "taserFist", {}},
        {T::TaserFist, S::Nightstick, nullptr, {}},
        {T::NotSet, S::Fists, nullptr, {}},
    };
    for (const Case& c : cases) {
        // Each row runs twice. A lethal knife blow, for example, must return knife[2] and turn on
        // criticalHit[2] and deathByBootKnife[2]; the non-lethal one returns the same object and
        // turns on nothing.
        for (bool lethal : {false, true}) {
            SCOPED_TRACE(EnumName(c.type) + " " + EnumName(c.stance) + (lethal ? " lethal" : ""));
            HideAll();
            GameObject* chosen = fx->GetEffectType(2, c.type, c.stance, lethal);
            EXPECT_EQ(chosen, c.effect ? (*arrays.at(c.effect))[2].TryGet() : nullptr);
            // The chosen effect is absent from the expected names because GetEffectType only
            // returns it; showing it is left to the caller.
            EXPECT_EQ(ShownIn(2), lethal ? c.lethalExtras : Names{});
        }
    }
}

TEST_F(PerpEffects, AHitShowsItsEffectWhereThePerpIsForASecondThenPutsItAway) {
    Transform* body = GameObject::Create("Body")->transform();
    body->localPosition = {4, 2, 9};
    // Passed as lethal and without a move, so the extras appear as well but there is no target to
    // cry out.
    fx->TriggerDamageOverlay(2, EffectType::Bullet, KorvanReadyStance::HandGun, body, true, nullptr);
    GameObject* shot = fx->lethalProjectile[2].Get();
    EXPECT_TRUE(shot->activeSelf());
    EXPECT_EQ(shot->transform()->position(), (Vector3{4, 2, 9}));
    e.RunFor(0.9);
    EXPECT_TRUE(shot->activeSelf());
    // Brings the total to 1.05 s, just past the one second the effect is shown.
    e.RunFor(0.15);
    EXPECT_FALSE(shot->activeSelf());
    // The effect goes back to the origin when it is put away, so it does not keep the place of the
    // last perp hit.
    EXPECT_EQ(shot->transform()->position(), (Vector3{0, 0, 0}));
    // The critical-hit and death effects stay on.
    EXPECT_EQ(ShownIn(2), (Names{"criticalHit", "deathBySingleShot"}));

    // A plate effect shows where it stands on its plate, each time it is shown.
    GameObject* plate = GameObject::Create("Plate");
    plate->transform()->localPosition = {10, 0, 0};
    GameObject* heal = GameObject::Create("Heal", plate->transform());
    heal->transform()->localPosition = {1, 1, 1};
    heal->SetActive(false);
    // The second round is the point: if this effect were sent to the origin like a hit effect, it
    // would no longer stand at 10 + 1 = 11 along x when shown again.
    for (int shown = 0; shown < 2; ++shown) {
        fx->TriggerPerpEffect(heal);
        EXPECT_TRUE(heal->activeSelf());
        EXPECT_EQ(heal->transform()->position(), (Vector3{11, 1, 1}));
        e.RunFor(1.05);
        EXPECT_FALSE(heal->activeSelf());
    }

    fx->TriggerKnockedOutOverlay(1, body);
    EXPECT_TRUE(fx->knockedOut[1]->activeSelf());
    EXPECT_EQ(fx->knockedOut[1]->transform()->position(), (Vector3{4, 2, 9}));
    // Put away by this call and not by the clock, and returned to the origin in the same way as a
    // hit effect.
    fx->DisbaleKnockedOutOverlay(1);
    EXPECT_FALSE(fx->knockedOut[1]->activeSelf());
    EXPECT_EQ(fx->knockedOut[1]->transform()->position(), (Vector3{0, 0, 0}));
}

TEST_F(PerpEffects, APerpSlotBeyondTheSceneArraysShowsNothingAndSaysSo) {
    LogCapture log;
    // One past the end here and one before the start in the next call. Both pass a null body, so
    // the missing slot has to be noticed before anything is placed.
    fx->TriggerDamageOverlay(kSlots, EffectType::Melee, KorvanReadyStance::Fists, nullptr, false, nullptr);
    fx->TriggerKnockedOutOverlay(-1, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "no punch effect for perp 3"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "no knockedOut effect for perp -1"), 1);
    // Runs beyond the one-second life of an effect, so a routine started for the missing slot
    // would have its chance to fail here.
    e.RunFor(1.1);
}

// The same shot is fired with a targeted move, a move without a target and no move. Voices count
// from 0, so voice 3 uses the male4 list (LineA) and voice 1 the male2 list (Take1). The third
// call adds no clip.
TEST_F(PerpEffects, AHitCriesWithTheVoiceOfTheMovesTargetElseOfThePerpAShotHit) {
    audio_test::AudioRig rig = audio_test::MakeAudio([](AudioManager& a) {
        a.male2PainVO = {"Take1"};
        a.male4PainVO = {"LineA"};
    });
    auto perp = [](int voice) {
        auto* p = GameObject::Create("Perp")->AddComponent<PerpManager>();
        p->voiceOverVoice = voice;
        return p;
    };
    PerpManager* target = perp(3);
    PerpManager* shot = perp(1);
    auto aimed = std::make_shared<Move>();
    aimed->targetPerp = Ref<PerpManager>(target);
    // Drops whatever was recorded while the service came up, so the list holds only the cries.
    rig.Recorder().Clear();
    fx->TriggerDamageOverlay(0, EffectType::Bullet, KorvanReadyStance::HandGun, nullptr, false, aimed, shot);
    fx->TriggerDamageOverlay(1, EffectType::Bullet, KorvanReadyStance::HandGun, nullptr, false,
                             std::make_shared<Move>(), shot);
    fx->TriggerDamageOverlay(2, EffectType::Bullet, KorvanReadyStance::HandGun, nullptr, false, nullptr,
                             shot);
    EXPECT_EQ(rig.Recorder().ClipNames(), (std::vector<std::string>{"LineA", "Take1"}))
        << "a move's target cries, else the perp the shot hit; without a move nobody does";
    e.RunFor(1.1);
}

// Needs no effect handler, since PlayPainVoice is static and depends only on the audio service.
TEST(PerpPainVoice, VoicesZeroToFourCryOutAndAnyOtherIsSilent) {
    Preferences::OpenInMemory();
    Engine e;
    audio_test::AudioRig rig = audio_test::MakeAudio([](AudioManager& a) {
        a.male1PainVO = {"Take0"};
        a.male2PainVO = {"Take1"};
        a.male3PainVO = {"Take2"};
        a.male4PainVO = {"LineA"};
        a.male5PainVO = {"LineB"};
    });
    rig.Recorder().Clear();
    // Seven voices but five clips: 5 and -1 lie just outside the range and must add nothing to the
    // list.
    for (int voice : {0, 1, 2, 3, 4, 5, -1}) EffectsAgainstPerpHandler::PlayPainVoice(voice);
    EXPECT_EQ(rig.Recorder().ClipNames(),
              (std::vector<std::string>{"Take0", "Take1", "Take2", "LineA", "LineB"}));
}

}  // namespace
