/*
 * Declares the store of muzzle flashes and the small state machine that plays one of them at a
 * time. Each flash has a field here, a line in Reflect and a row in the weapon table of the source
 * file; a new one needs all three to be both assignable and found by its weapon. The state is
 * currentEffect with its timer, chosen together by TriggerWeaponFlash and then read by the move,
 * the routine and the reset. As the handler is shared, a trigger for one perp also replaces the
 * flash that another was using.
 */
#pragma once
#include <set>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/LengthTimer.h"
#include "game/presentation/WeaponName.h"

namespace game {

// The perps' muzzle flashes, one per gun, placed in the encounter once and shared by every perp: the
// firing perp's rig moves the flash of its weapon along with the muzzle while its attack plays.
class PerpGunEffectHandler : public MonoSingleton<PerpGunEffectHandler> {
public:
    // The fields are refs to scene objects, not copies: the handler moves them and switches them
    // on and off, but creates none. An empty ref is allowed, and moving or resetting it does
    // nothing.
    engine::Ref<engine::GameObject> handGunFlash;
    engine::Ref<engine::GameObject> shotgunFlash;
    // Shown for rifleLength at a time, unlike the other rifles' flashes, which have no timer.
    engine::Ref<engine::GameObject> rifleFlash;
    engine::Ref<engine::GameObject> laserPistolFlash;
    engine::Ref<engine::GameObject> plasmaPistolFlash;
    engine::Ref<engine::GameObject> freezePistolFlash;
    engine::Ref<engine::GameObject> laserRifleFlash;
    engine::Ref<engine::GameObject> flamethrowerFlash;
    engine::Ref<engine::GameObject> vintagePistolFlash;
    engine::Ref<engine::GameObject> hiTechPistolFlash;
    engine::Ref<engine::GameObject> smallPistolFlash;
    engine::Ref<engine::GameObject> flamePistolFlash;
    engine::Ref<engine::GameObject> syringePistolFlash;
    engine::Ref<engine::GameObject> vintageShotgunFlash;
    engine::Ref<engine::GameObject> bigShotgunFlash;
    engine::Ref<engine::GameObject> plasmaShotgunFlash;
    engine::Ref<engine::GameObject> bigPlasmaShotgunFlash;
    engine::Ref<engine::GameObject> sonicShotgunFlash;
    engine::Ref<engine::GameObject> bigRifleFlash;
    engine::Ref<engine::GameObject> hugeRifleFlash;
    engine::Ref<engine::GameObject> bigLaserRifleFlash;
    engine::Ref<engine::GameObject> plasmaRifleFlash;
    engine::Ref<engine::GameObject> flameRifleFlash;
    // Timed by uziLength.
    engine::Ref<engine::GameObject> vintageUziFlash;
    engine::Ref<engine::GameObject> bigBlasterFlash;
    engine::Ref<engine::GameObject> smallBlasterFlash;
    engine::Ref<engine::GameObject> laserBlasterFlash;
    engine::Ref<engine::GameObject> pellatorMk2Flash;
    engine::Ref<engine::GameObject> grenadeLauncherFlash;
    engine::Ref<engine::GameObject> heavyHandgunFlash;
    // Timed by minigunLength, the longest of the three defaults.
    engine::Ref<engine::GameObject> minigunFlash;
    engine::Ref<engine::GameObject> heavyFlamethrowerFlash;
    engine::Ref<engine::GameObject> heavyMechHandgunFlash;
    engine::Ref<engine::GameObject> heavyMech8HandgunFlash;
    engine::Ref<engine::GameObject> heavy3ShotBiggunFlash;
    engine::Ref<engine::GameObject> heavy2ShotBiggunFlash;
    engine::Ref<engine::GameObject> heavyPlasmaCannonFlash;
    // Refers to one of the objects above or to nothing; it is replaced on each trigger, so it is
    // left out of Reflect.
    engine::Ref<engine::GameObject> currentEffect;  // the flash in use
    // The lengths are in seconds, as the routine hands them to WaitForSeconds.
    float rifleLength = 0.3f;
    float uziLength = 0.6f;
    float minigunLength = 1.0f;
    // Belongs to currentEffect and has to change with it; None means that the flash stays on until
    // the reset.
    LengthTimer timer = LengthTimer::None;

    // Passes the flash refs and the three lengths to the visitor by name, after the base class's
    // own members. The run-time state is not passed.
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("handGunFlash", handGunFlash);
        v("shotgunFlash", shotgunFlash);
        v("rifleFlash", rifleFlash);
        v("laserPistolFlash", laserPistolFlash);
        v("plasmaPistolFlash", plasmaPistolFlash);
        v("freezePistolFlash", freezePistolFlash);
        v("laserRifleFlash", laserRifleFlash);
        v("flamethrowerFlash", flamethrowerFlash);
        v("vintagePistolFlash", vintagePistolFlash);
        v("hiTechPistolFlash", hiTechPistolFlash);
        v("smallPistolFlash", smallPistolFlash);
        v("flamePistolFlash", flamePistolFlash);
        v("syringePistolFlash", syringePistolFlash);
        v("vintageShotgunFlash", vintageShotgunFlash);
        v("bigShotgunFlash", bigShotgunFlash);
        v("plasmaShotgunFlash", plasmaShotgunFlash);
        v("bigPlasmaShotgunFlash", bigPlasmaShotgunFlash);
        v("sonicShotgunFlash", sonicShotgunFlash);
        v("bigRifleFlash", bigRifleFlash);
        v("hugeRifleFlash", hugeRifleFlash);
        v("bigLaserRifleFlash", bigLaserRifleFlash);
        v("plasmaRifleFlash", plasmaRifleFlash);
        v("flameRifleFlash", flameRifleFlash);
        v("vintageUziFlash", vintageUziFlash);
        v("bigBlasterFlash", bigBlasterFlash);
        v("smallBlasterFlash", smallBlasterFlash);
        v("laserBlasterFlash", laserBlasterFlash);
        v("pellatorMk2Flash", pellatorMk2Flash);
        v("grenadeLauncherFlash", grenadeLauncherFlash);
        v("heavyHandgunFlash", heavyHandgunFlash);
        v("minigunFlash", minigunFlash);
        v("heavyFlamethrowerFlash", heavyFlamethrowerFlash);
        v("heavyMechHandgunFlash", heavyMechHandgunFlash);
        v("heavyMech8HandgunFlash", heavyMech8HandgunFlash);
        v("heavy3ShotBiggunFlash", heavy3ShotBiggunFlash);
        v("heavy2ShotBiggunFlash", heavy2ShotBiggunFlash);
        v("heavyPlasmaCannonFlash", heavyPlasmaCannonFlash);
        // The lengths go in as modifiable references, so a visitor can replace the defaults given
        // above.
        v("rifleLength", rifleLength);
        v("uziLength", uziLength);
        v("minigunLength", minigunLength);
    }

    // The weapon's flash becomes the current one, not shown yet; a weapon without one has none.
    void TriggerWeaponFlash(WeaponName weaponName);
    // The current flash at the position: shown, or shown for its weapon's length.
    void MovePerpGunEffect(engine::Vector3 position);
    // The current flash hidden at its origin.
    void ResetPosOfFlaresAndCasings();
    // Started by MovePerpGunEffect for timed flashes only; with the timer at None its length would
    // be 0.
    engine::Routine EffectLengthRoutine();
    // Whether the weapon has a flash.
    static bool HasFlash(WeaponName weaponName);

private:
    // Nothing takes a weapon out again, so each is reported at most once in the handler's
    // lifetime.
    std::set<WeaponName> reportedWeapons_;  // weapons without a flash, each told once
};

}  // namespace game
