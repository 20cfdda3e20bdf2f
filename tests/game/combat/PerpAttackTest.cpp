// A perp's attack on the hero, played on the shipped rigs: which attack follows which animation, its
// sound and shout, and the end that lets the turn go on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/combat/PerpAnimationTables.h"
#include "game/presentation/EnemyWeaponSounds.h"
#include "game/presentation/PerpCreator.h"
#include "tests/game/presentation/AudioTestRig.h"
#include "tests/support/FightWorld.h"

using namespace game;
using namespace testsupport;

namespace {

// Each test gets its own fight world and an audio set whose clip names are all different, so the
// recorded names alone tell which sound was played.
struct PerpAttack : ::testing::Test {
    FightWorld world;
    audio_test::AudioRig audio = audio_test::MakeAudio([](AudioManager& a) {
        a.male3AttackVO = {"Take2"};
        a.perpPunchRight = {"LineA"};
        a.perpPunchLeft = {"LineB"};
        a.*EnemyWeaponSounds::Find(WeaponName::Knife).clips = {"Knife1"};
    });

    // Builds a perp that can attack with no turn being played: skeleton and creator are added and
    // linked to each other, a move with a knife is queued and selected, and only then is the
    // starting animation set, since ChangePerpAnimation and Playing need the skeleton in place.
    PerpManager* RiggedPerp(bool heavy, const std::string& current) {
        PerpManager* perp = world.AddPerp(50, 0, {PerpAttackCard(3, 5)});
        auto* rig = perp->gameObject()->AddComponent<engine::SkeletonAnimation>();
        rig->rig = heavy ? "PerpHeavy" : "PerpStandard";
        auto* creator = perp->gameObject()->AddComponent<PerpCreator>();
        creator->perpSkeleAnim = engine::Ref<engine::SkeletonAnimation>(rig);
        creator->isHeavyRig = heavy;
        perp->perpCreator = engine::Ref<PerpCreator>(creator);
        // Voice 2 goes with male3AttackVO, the one shout list the fixture fills, so a shout is
        // heard as "Take2".
        perp->voiceOverVoice = 2;
        perp->selectedMove = world.QueuePerpMove(perp, 3);
        perp->selectedMove->weaponName = WeaponName::Knife;
        creator->ChangePerpAnimation(current, true);
        return perp;
    }
    // Reads track 0 of the skeleton and gives an empty string when nothing plays there, so a
    // failed comparison shows the name instead of crashing.
    static std::string Playing(PerpManager* perp) {
        auto entry = perp->perpCreator->perpSkeleAnim->state().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
};

TEST_F(PerpAttack, EachIdleAndItsRecoilLeadToTheirAttackSoundAndShoutOnBothRigs) {
    struct Case {
        bool heavy;
        std::vector<std::string> from;  // the idle and its recoil
        // Above 0.5 the standard rig punches right, at exactly 0.5 left. The heavy rig's punch row
        // scripts 0, which would mean left on the standard rig, and still expects Punch_Right with
        // the knife's sound.
        float draw;                     // a punch's side
        std::string attack, then, sound;
        bool shouts;
    };
    const Case cases[] = {
        {false, {"Knife_Idle", "Knife_Recoil"}, 0, "Knife_Attack", "Knife_Idle", "Knife1", true},
        {false, {"Bat_Idle", "Bat_Recoil"}, 0, "Bat_Attack", "Bat_Idle", "Knife1", true},
        {false, {"Throw_Idle", "Throw_Recoil"}, 0, "Throw", "Throw_Idle", "Knife1", true},
        {false, {"Idle3_Parts Off", "Recoil"}, 0.51f, "Punch_Right", "Idle3_Parts Off", "LineA", true},
        {false, {"Idle3_Parts Off", "Recoil"}, 0.5f, "Punch_Left", "Idle3_Parts Off", "LineB", true},
        {false, {"Handgun_Idle", "Handgun_Recoil"}, 0, "Handgun_Shoot", "Handgun_Idle", "Knife1", false},
        {false, {"Uzi_Idle", "Uzi_Recoil"}, 0, "Uzi_Shoot", "Uzi_Idle", "Knife1", false},
        {false, {"Rifle_Idle", "Rifle_Recoil"}, 0, "Rifle_Shoot", "Rifle_Idle", "Knife1", false},
        {false, {"Shotgun_Idle", "Shotgun_Recoil"}, 0, "Shotgun_Shoot", "Shotgun_Idle", "Knife1", false},
        {true, {"Melee_Idle", "Melee_Recoil"}, 0, "Melee_Attack", "Melee_Idle", "Knife1", true},
        {true, {"Idle1_Parts Off", "Recoil"}, 0, "Punch_Right", "Idle1_Parts Off", "Knife1", true},
        {true,
         {"BigMelee1_Idle", "BigMelee1_Recoil"},
         0,
         "BigMelee1_Attack",
         "BigMelee1_Idle",
         "Knife1",
         false},
        {true, {"Handgun_Idle", "Handgun_Recoil"}, 0, "Handgun_Shoot", "Handgun_Idle", "Knife1", false},
        {true, {"Biggun1_Idle", "Biggun1_Recoil"}, 0, "Biggun1_Shoot", "Biggun1_Idle", "Knife1", false},
        {true, {"Biggun2_Idle", "Biggun2_Recoil"}, 0, "Biggun2_Shoot", "Biggun2_Idle", "Knife1", false},
    };
    for (const Case& c : cases) {
        // Every start gets a new perp in the same world, so whatever lives on the core, the
        // recorder or the random script has to be reset inside this loop.
        for (const std::string& from : c.from) {
            SCOPED_TRACE((c.heavy ? "heavy " : "standard ") + from + " -> " + c.attack);
            PerpManager* perp = RiggedPerp(c.heavy, from);
            const float duration = perp->perpCreator->perpSkeleAnim->FindAnimation(c.attack)->duration;
            // The times below are cut from the rig's own duration. One frame plus duration - 0.15
            // stops short of the end, and the next 0.2 seconds pass it by about 0.05, so the
            // attack must be clearly longer than those margins.
            ASSERT_GT(duration, 0.3f);
            audio.Recorder().Clear();
            // Both flags sit on the shared core; left true by the case before, they would satisfy
            // the checks at the end without any attack.
            world.core->perpAnimationDone = world.core->waitBeforePerpDamage = false;
            // Only bare-handed starts get a scripted draw, as the side of a punch is the one thing
            // drawn here.
            if (from.find("Parts Off") != std::string::npos || from == "Recoil")
                engine::Random::ScriptFloats({c.draw});
            perp->MoveThePerp();
            EXPECT_EQ(Playing(perp), c.attack);
            world.engine->RunFrames(1);
            std::vector<std::string> heard{c.sound};
            // The order counts: the weapon or punch sound comes first, then the shout.
            if (c.shouts) heard.push_back("Take2");
            EXPECT_EQ(audio.Recorder().ClipNames(), heard);
            world.engine->RunFor(duration - 0.15);
            EXPECT_FALSE(world.core->perpAnimationDone);
            world.engine->RunFor(0.2);
            EXPECT_TRUE(world.core->perpAnimationDone);
            EXPECT_TRUE(world.core->waitBeforePerpDamage) << "a rig without the hit moment still lands";
            EXPECT_EQ(Playing(perp), c.then);
            // Drops a draw that was not used, so it cannot decide the next case.
            engine::Random::ClearScript();
        }
    }
}

TEST_F(PerpAttack, AnAnimationNoAttackFollowsLandsTheAttackAtOnceAndTheTurnGoesOn) {
    engine::LogCapture log;
    for (bool heavy : {false, true}) {
        PerpManager* perp = RiggedPerp(heavy, "Dazed2");
        world.core->perpAnimationDone = world.core->waitBeforePerpDamage = false;
        // No frame is run after this call, so both flags must be set inside it; waiting for an
        // animation end that never comes would hold up the turn.
        perp->MoveThePerp();
        EXPECT_TRUE(world.core->waitBeforePerpDamage);
        EXPECT_TRUE(world.core->perpAnimationDone);
        EXPECT_EQ(Playing(perp), "Dazed2");
    }
    // One warning for each of the two rigs.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no attack from the animation \"Dazed2\""), 2);
}

TEST_F(PerpAttack, AWholePerpTurnOnTheRigHitsTheHeroAndQueuesTheIdleOfItsNextCard) {
    PerpManager* perp = RiggedPerp(false, "Idle3_Parts Off");
    // RiggedPerp has queued a move of its own; without this the turn would hold that one besides
    // the move PickCard queues.
    world.manager->moves.clear();
    // A deck of one card makes the choice certain, and its value of 7 is the loss checked below.
    perp->perpDeck = {PerpAttackCard(1, 7)};
    perp->perpDeck[0]->equippedWeapon = WeaponName::Knife;
    perp->ShuffleDeck();
    perp->PickCard(true);
    const int heroHealth = world.heroPlate->healthCount;
    // The hero's armour card is worth 0, so it takes nothing off the perp's seven.
    world.PlayHeroCard(HeroCard(1, 4, CardEffect::EffectType::Armour, 0));
    ASSERT_TRUE(world.RunUntilIdle());
    EXPECT_EQ(world.heroPlate->healthCount, heroHealth - 7);
    EXPECT_EQ(PerpAnimationTables::IdleFor(WeaponName::Knife, false), "Knife_Idle");
    // Gives the attack time to end and hand over to the idle. The perp began in "Idle3_Parts Off",
    // so a knife idle shows that the pose follows the weapon of the next card and not the pose it
    // started from.
    world.engine->RunFor(3);
    EXPECT_EQ(Playing(perp), "Knife_Idle") << "the idle of the knife it chose again";
}

}  // namespace
