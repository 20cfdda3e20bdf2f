/*
 * Looks up the flash object of a weapon in a table and shows it at the muzzle position the caller
 * gives. TriggerWeaponFlash chooses the flash, MovePerpGunEffect places and shows it, and
 * ResetPosOfFlaresAndCasings puts it away; all three work on the shared currentEffect. The reset
 * belongs before the next trigger, because a trigger replaces currentEffect without hiding the old
 * flash. Weapons with a length timer also have their flash switched off by a routine.
 */
#include "game/presentation/PerpGunEffectHandler.h"

#include "engine/reflect/EnumNames.h"
#include "game/core/DebugManager.h"

namespace game {

namespace {

using H = PerpGunEffectHandler;

// The flash is a pointer to a member, so one constant table serves the handler whatever objects
// its fields refer to.
struct FlashRow {
    WeaponName weapon;
    engine::Ref<engine::GameObject> H::*flash;
    LengthTimer timer;
};
// Only Rifle, VintageUzi and Minigun carry a timer; the other flashes stay on until they are
// reset.
const FlashRow kFlashes[] = {
    {WeaponName::Handgun, &H::handGunFlash, LengthTimer::None},
    {WeaponName::Shotgun, &H::shotgunFlash, LengthTimer::None},
    {WeaponName::Rifle, &H::rifleFlash, LengthTimer::Rifle},
    {WeaponName::LaserPistol, &H::laserPistolFlash, LengthTimer::None},
    {WeaponName::PlasmaPistol, &H::plasmaPistolFlash, LengthTimer::None},
    {WeaponName::FreezePistol, &H::freezePistolFlash, LengthTimer::None},
    {WeaponName::LaserRifle, &H::laserRifleFlash, LengthTimer::None},
    {WeaponName::FlameThrower, &H::flamethrowerFlash, LengthTimer::None},
    {WeaponName::VintagePistol, &H::vintagePistolFlash, LengthTimer::None},
    {WeaponName::HiTechPistol, &H::hiTechPistolFlash, LengthTimer::None},
    {WeaponName::SmallPistol, &H::smallPistolFlash, LengthTimer::None},
    {WeaponName::FlamePistol, &H::flamePistolFlash, LengthTimer::None},
    {WeaponName::SyringePistol, &H::syringePistolFlash, LengthTimer::None},
    {WeaponName::VintageShotgun, &H::vintageShotgunFlash, LengthTimer::None},
    {WeaponName::BigShotgun, &H::bigShotgunFlash, LengthTimer::None},
    {WeaponName::PlasmaShotgun, &H::plasmaShotgunFlash, LengthTimer::None},
    {WeaponName::BigPlasmaShotgun, &H::bigPlasmaShotgunFlash, LengthTimer::None},
    {WeaponName::SonicShotgun, &H::sonicShotgunFlash, LengthTimer::None},
    {WeaponName::BigRifle, &H::bigRifleFlash, LengthTimer::None},
    {WeaponName::HugeRifle, &H::hugeRifleFlash, LengthTimer::None},
    {WeaponName::BigLaserRifle, &H::bigLaserRifleFlash, LengthTimer::None},
    {WeaponName::PlasmaRifle, &H::plasmaRifleFlash, LengthTimer::None},
    {WeaponName::FlameRifle, &H::flameRifleFlash, LengthTimer::None},
    {WeaponName::VintageUzi, &H::vintageUziFlash, LengthTimer::Uzi},
    {WeaponName::BigBlaster, &H::bigBlasterFlash, LengthTimer::None},
    {WeaponName::SmallBlaster, &H::smallBlasterFlash, LengthTimer::None},
    {WeaponName::LaserBlaster, &H::laserBlasterFlash, LengthTimer::None},
    {WeaponName::PellatorMk2, &H::pellatorMk2Flash, LengthTimer::None},
    {WeaponName::GrenadeLauncher, &H::grenadeLauncherFlash, LengthTimer::None},
    {WeaponName::HeavyHandgun, &H::heavyHandgunFlash, LengthTimer::None},
    {WeaponName::Minigun, &H::minigunFlash, LengthTimer::Minigun},
    {WeaponName::HeavyFlamethrower, &H::heavyFlamethrowerFlash, LengthTimer::None},
    {WeaponName::HeavyMechHandgun, &H::heavyMechHandgunFlash, LengthTimer::None},
    {WeaponName::HeavyMech8Handgun, &H::heavyMech8HandgunFlash, LengthTimer::None},
    {WeaponName::Heavy3ShotBiggun, &H::heavy3ShotBiggunFlash, LengthTimer::None},
    {WeaponName::Heavy2ShotBiggun, &H::heavy2ShotBiggunFlash, LengthTimer::None},
    {WeaponName::HeavyPlasmaCannon, &H::heavyPlasmaCannonFlash, LengthTimer::None},
};

// A linear search; null means that the weapon has no flash, which HasFlash and TriggerWeaponFlash
// both rely on.
const FlashRow* FlashOf(WeaponName weapon) {
    for (const FlashRow& row : kFlashes)
        if (row.weapon == weapon) return &row;
    return nullptr;
}

}  // namespace

bool PerpGunEffectHandler::HasFlash(WeaponName weaponName) {
    return FlashOf(weaponName) != nullptr;
}

void PerpGunEffectHandler::TriggerWeaponFlash(WeaponName weaponName) {
    // Cleared before any early return, so a weapon without a flash cannot go on moving the
    // previous weapon's.
    timer = LengthTimer::None;
    currentEffect = {};
    const int value = static_cast<int>(weaponName);
    // Numbers outside the enum's range leave quietly, before they can reach the name lookup in the
    // error text.
    if (value < static_cast<int>(WeaponName::NotSet) || value > static_cast<int>(WeaponName::HeavyUnarmed))
        return;
    if (const FlashRow* row = FlashOf(weaponName)) {
        currentEffect = this->*row->flash;
        timer = row->timer;
        return;
    }
    // insert reports true only for a weapon not yet in the set, which limits the error to one per
    // weapon.
    if (reportedWeapons_.insert(weaponName).second)
        DebugError("No particle effect for: " + engine::EnumName(weaponName));
}

void PerpGunEffectHandler::MovePerpGunEffect(engine::Vector3 position) {
    engine::GameObject* flash = currentEffect.TryGet();
    if (!flash) return;
    flash->transform()->SetPosition(position);
    // The position is set before the flash is switched on, so it does not appear at its old place
    // first.
    if (timer != LengthTimer::None)
        StartCoroutine(EffectLengthRoutine());
    else
        flash->SetActive(true);
}

// Keeps the current flash on for its weapon's length, 0.3 seconds for the rifle with the default
// values. The length is chosen before the wait, so a later change of the timer does not alter it.
engine::Routine PerpGunEffectHandler::EffectLengthRoutine() {
    if (currentEffect) currentEffect->SetActive(true);
    float length = 0;
    switch (timer) {
        case LengthTimer::Minigun:
            length = minigunLength;
            break;
        case LengthTimer::Uzi:
            length = uziLength;
            break;
        case LengthTimer::Rifle:
            length = rifleLength;
            break;
        case LengthTimer::None:
            break;
    }
    co_await engine::WaitForSeconds{length};
    // Tested again because a trigger during the wait may have cleared the ref.
    if (currentEffect) currentEffect->SetActive(false);
}

void PerpGunEffectHandler::ResetPosOfFlaresAndCasings() {
    engine::GameObject* flash = currentEffect.TryGet();
    if (!flash) return;
    flash->transform()->localPosition = {0, 0, 0};
    flash->SetActive(false);
}

}  // namespace game
