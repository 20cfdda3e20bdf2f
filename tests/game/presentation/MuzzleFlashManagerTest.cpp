/*
 * Checks that muzzle flashes show on request, go off after about a second and end up under their
 * original parent in their original local pose. Gun flashes move under a shared flash point while
 * lit, whereas the knife slash stays under its parent. The fixture builds a small scene with
 * distinct offsets, so a flash restored to the wrong place or parent is noticed, and engine time
 * is stepped by hand to cross the one second mark.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "game/presentation/MuzzleFlashManager.h"

using namespace engine;
using namespace game;

namespace {

struct MuzzleFlashes : ::testing::Test {
    Engine e;
    MuzzleFlashManager* flashes = nullptr;
    GameObject* gun = nullptr;

    // Effects start inactive, so a later active state can only come from the manager. The 90
    // degree turn gives the restored rotation a value other than the default.
    GameObject* Effect(const char* name, Transform* parent, Vector3 local) {
        GameObject* o = GameObject::Create(name, parent);
        o->transform()->localPosition = local;
        o->transform()->localEulerAngles = {0, 90, 0};
        o->SetActive(false);
        return o;
    }
    void SetUp() override {
        flashes = GameObject::Create("MuzzleFlashes")->AddComponent<MuzzleFlashManager>();
        gun = GameObject::Create("Mk2");
        gun->transform()->localPosition = {5, 0, 0};
        GameObject* rapid = GameObject::Create("Mk2RapidFire");
        GameObject* flashPoint = GameObject::Create("FlashPoint");
        // Kept well away from the gun so that reparenting shows: a flash that kept its local
        // offset (1, 0, 0) would land at (1, 10, 0) instead of staying at (6, 0, 0).
        flashPoint->transform()->localPosition = {0, 10, 0};
        flashes->moveToObject = flashPoint->transform();
        flashes->mk2ParentObject = gun->transform();
        flashes->mk2SingleShot = Effect("SingleShot", gun->transform(), {1, 0, 0});
        flashes->mk2RapidFireParentObject = rapid->transform();
        // The two flashes differ in x, 0 and 1, so that mixed-up return poses can be told apart.
        for (int i = 0; i < 2; ++i)
            flashes->mk2RapidFire.push_back(
                Effect("Rapid", rapid->transform(), {static_cast<float>(i), 2, 0}));
        flashes->pikeronParentObject = gun->transform();
        flashes->pikeronSingleShot = Effect("PikeronSingle", gun->transform(), {0, 0, 1});
        flashes->pikeronIncendiary = Effect("PikeronIncendiary", gun->transform(), {0, 0, 2});
        flashes->slash = Effect("Slash", gun->transform(), {0, 1, 0});
    }
};

TEST_F(MuzzleFlashes, AGunFlashShowsUnderTheFlashPointForASecondAndReturnsToItsPose) {
    GameObject* flash = flashes->mk2SingleShot.Get();
    flashes->MK2SingleShotMuzzleFlash();
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(flash->transform()->parent(), flashes->moveToObject.Get());
    // The gun stands at x = 5 and the flash at local x = 1, which gives 6.
    EXPECT_EQ(flash->transform()->position(), (Vector3{6, 0, 0})) << "moved keeping its place";
    // A second plain Mk2 shot within the second shows nothing new.
    e.RunFor(0.5);
    flashes->MK2SingleShotMuzzleFlash();
    // Now 1.05 s after the first shot but only 0.55 s after the second. Had the second shot
    // restarted the timer, the flash would still be lit.
    e.RunFor(0.55);
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_EQ(flash->transform()->parent(), gun->transform());
    EXPECT_EQ(flash->transform()->localPosition, (Vector3{1, 0, 0}));
    EXPECT_EQ(flash->transform()->localEulerAngles, (Vector3{0, 90, 0}));
    // Once the flash has returned, a new shot lights it again.
    flashes->MK2SingleShotMuzzleFlash();
    EXPECT_TRUE(flash->activeSelf());
}

TEST_F(MuzzleFlashes, FlashesOfAMultiTargetShotEachReturnToTheirOwnPose) {
    flashes->MK2RapidFireMuzzleFlash(0);
    e.RunFor(0.3);
    flashes->MK2RapidFireMuzzleFlash(1);
    // The flashes overlap: the first has had 1.4 s and the second 1.1 s, so both are over. A
    // single saved pose shared by the two would put one of them in the other's place.
    e.RunFor(1.1);
    EXPECT_EQ(flashes->mk2RapidFire[0]->transform()->localPosition, (Vector3{0, 2, 0}));
    EXPECT_EQ(flashes->mk2RapidFire[1]->transform()->localPosition, (Vector3{1, 2, 0}));
    EXPECT_EQ(flashes->mk2RapidFire[0]->transform()->parent(), flashes->mk2RapidFireParentObject.Get());
    LogCapture log;
    // Only indices 0 and 1 exist, so a third shot must log exactly one error.
    flashes->MK2RapidFireMuzzleFlash(2);
    EXPECT_EQ(log.Count(LogLevel::Error, "no rapid-fire flash for shot 2"), 1);
}

TEST_F(MuzzleFlashes, ARifleAmmunitionShowsItsOwnFlashAndAKnifeSlashStaysInPlace) {
    flashes->PikeronIncendiaryMuzzleFlash();
    EXPECT_TRUE(flashes->pikeronIncendiary->activeSelf());
    EXPECT_FALSE(flashes->pikeronSingleShot->activeSelf());
    flashes->BootKnifeSlash();
    EXPECT_TRUE(flashes->slash->activeSelf());
    // Checked while the slash is lit, since a moved flash would be back under the gun by the end
    // anyway.
    EXPECT_EQ(flashes->slash->transform()->parent(), gun->transform());
    e.RunFor(1.05);
    EXPECT_FALSE(flashes->slash->activeSelf());
    EXPECT_EQ(flashes->slash->transform()->localPosition, (Vector3{0, 1, 0}));
}

}  // namespace
