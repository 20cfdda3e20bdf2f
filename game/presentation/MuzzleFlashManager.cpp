/*
 * Shows prepared effect objects for a fixed time and then hides them. The public members only
 * choose an effect and the parent it goes back to; Flash starts a routine for it, and RapidFlash
 * first picks the effect from a list by shot index. MuzzleFlashRoutine does the work in two halves
 * around a wait: it activates the effect and moves it under moveToObject, then deactivates it and
 * restores its parent and local pose.
 */
#include "game/presentation/MuzzleFlashManager.h"

#include <string>

#include "engine/platform/Log.h"

namespace game {

namespace {

// Counted by WaitForSeconds from the moment the effect is activated; the same for knives and guns.
constexpr float kFlashSeconds = 1.0f;

}  // namespace

// An unset effect starts nothing and gives back an empty handle, so a weapon without a prepared
// effect simply shows no flash. The moved flag decides whether the effect changes parent at all;
// returnTo matters only when it is true.
engine::Coroutine MuzzleFlashManager::Flash(const Effect& effect, bool moved, const Parent& returnTo) {
    if (!effect) return {};
    return StartCoroutine(MuzzleFlashRoutine(effect, moved, returnTo));
}

// The index is checked before the cast to size_t, since a negative one would turn into a huge
// value. With 4 effects, 0 to 3 are shown, while -1 and 4 are logged and dropped.
void MuzzleFlashManager::RapidFlash(const Effects& effects, int index, const Parent& returnTo) {
    if (index < 0 || static_cast<size_t>(index) >= effects.size()) {
        engine::Log::Error("MuzzleFlashManager: no rapid-fire flash for shot " + std::to_string(index));
        return;
    }
    Flash(effects[static_cast<size_t>(index)], true, returnTo);
}

// The effect and the parent are taken by value because the routine outlives the call that started
// it. References would dangle after the wait, for example to the temporary empty parent that
// BootKnifeSlash passes.
engine::Routine MuzzleFlashManager::MuzzleFlashRoutine(Effect effect, bool moved, Parent returnTo) {
    effect->SetActive(true);
    // Each flash keeps its own pose: flashes of a multi-target shot run side by side.
    engine::Transform* t = effect->transform();
    // The local pose is read before the change of parent, because it is relative to the parent the
    // effect has at this point.
    const engine::Vector3 originPos = t->localPosition;
    const engine::Vector3 originRot = t->localEulerAngles;
    const engine::Vector3 originScale = t->localScale;
    // With no moveToObject set, the effect flashes under its present parent.
    if (moved && moveToObject) t->SetParent(moveToObject.Get(), true);
    co_await engine::WaitForSeconds{kFlashSeconds};
    muzzleFlashRoutine = {};
    // The effect may have been destroyed during the wait, so the reference is tested again before
    // it is used.
    if (!effect) co_return;
    effect->SetActive(false);
    // The transform is fetched anew rather than trusting the pointer from before the wait.
    t = effect->transform();
    // The parent goes back first and the local pose after it: SetParent is asked to keep the world
    // pose, which rewrites the local values, so the saved ones have to be written last.
    if (moved && returnTo) t->SetParent(returnTo.Get(), true);
    t->localPosition = originPos;
    t->localEulerAngles = originRot;
    t->localScale = originScale;
}

// The knife effects pass false and an empty parent, so they stay where they are in the hierarchy.
void MuzzleFlashManager::BootKnifeSlash() {
    Flash(slash, false, {});
}
void MuzzleFlashManager::BootKnifeCut() {
    Flash(cut, false, {});
}

// A call made while muzzleFlashRoutine reports a running flash is dropped, not queued. The handle
// is kept for this test.
void MuzzleFlashManager::MK2SingleShotMuzzleFlash() {
    if (muzzleFlashRoutine.IsRunning()) return;
    muzzleFlashRoutine = Flash(mk2SingleShot, true, mk2ParentObject);
}
// From here on the returned handle is ignored, so a call does not wait for an earlier flash.
void MuzzleFlashManager::MK2StunShotMuzzleFlash() {
    Flash(mk2StunShot, true, mk2ParentObject);
}
void MuzzleFlashManager::MK2IncendiaryMuzzleFlash() {
    Flash(mk2Incendiary, true, mk2ParentObject);
}
void MuzzleFlashManager::MK2HighExMuzzleFlash() {
    Flash(mk2HighEx, true, mk2ParentObject);
}
void MuzzleFlashManager::MK2RicochetMuzzleFlash() {
    Flash(mk2Ricochet, true, mk2ParentObject);
}
void MuzzleFlashManager::MK2HotShotMuzzleFlash() {
    Flash(mk2HotShot, true, mk2ParentObject);
}
void MuzzleFlashManager::MK2ArmourPiercingMuzzleFlash() {
    Flash(mk2ArmourPiercing, true, mk2ParentObject);
}
// The rapid-fire members return their effects to a parent of their own, separate from the one used
// by the single flashes.
void MuzzleFlashManager::MK2RapidFireMuzzleFlash(int index) {
    RapidFlash(mk2RapidFire, index, mk2RapidFireParentObject);
}
void MuzzleFlashManager::MK2StunShotRapidFireMuzzleFlash(int index) {
    RapidFlash(mk2StunShotRapidFire, index, mk2RapidFireParentObject);
}
void MuzzleFlashManager::MK2IncendiaryRapidFireMuzzleFlash(int index) {
    RapidFlash(mk2IncendiaryRapidFire, index, mk2RapidFireParentObject);
}
void MuzzleFlashManager::MK2HighExRapidFireMuzzleFlash(int index) {
    RapidFlash(mk2HighExRapidFire, index, mk2RapidFireParentObject);
}
void MuzzleFlashManager::MK2RicochetRapidFireMuzzleFlash(int index) {
    RapidFlash(mk2RicochetRapidFire, index, mk2RapidFireParentObject);
}
void MuzzleFlashManager::MK2HotShotRapidFireMuzzleFlash(int index) {
    RapidFlash(mk2HotShotRapidFire, index, mk2RapidFireParentObject);
}
void MuzzleFlashManager::MK2ArmourPiercingRapidFireMuzzleFlash(int index) {
    RapidFlash(mk2ArmourPiercingRapidFire, index, mk2RapidFireParentObject);
}

// The Mk1 members have no rapid-fire counterparts; they all go back to mk1ParentObject.
void MuzzleFlashManager::MK1SingleShotMuzzleFlash() {
    Flash(mk1SingleShot, true, mk1ParentObject);
}
void MuzzleFlashManager::MK1StunShotMuzzleFlash() {
    Flash(mk1StunShot, true, mk1ParentObject);
}
void MuzzleFlashManager::MK1IncendiaryMuzzleFlash() {
    Flash(mk1Incendiary, true, mk1ParentObject);
}
void MuzzleFlashManager::MK1HighExMuzzleFlash() {
    Flash(mk1HighEx, true, mk1ParentObject);
}
void MuzzleFlashManager::MK1RicochetMuzzleFlash() {
    Flash(mk1Ricochet, true, mk1ParentObject);
}
void MuzzleFlashManager::MK1HotShotMuzzleFlash() {
    Flash(mk1HotShot, true, mk1ParentObject);
}
void MuzzleFlashManager::MK1ArmourPiercingMuzzleFlash() {
    Flash(mk1ArmourPiercing, true, mk1ParentObject);
}

// Single shotgun flashes go back to arbitratorParentObject, and the indexed ones below to
// arbitratorRapidFireParentObject.
void MuzzleFlashManager::ArbitratorSingleShotMuzzleFlash() {
    Flash(arbitratorSingleShot, true, arbitratorParentObject);
}
void MuzzleFlashManager::ArbitratorStunShotMuzzleFlash() {
    Flash(arbitratorStunShot, true, arbitratorParentObject);
}
void MuzzleFlashManager::ArbitratorArmourPiercingMuzzleFlash() {
    Flash(arbitratorArmourPiercing, true, arbitratorParentObject);
}
void MuzzleFlashManager::ArbitratorIncendiaryMuzzleFlash() {
    Flash(arbitratorIncendiary, true, arbitratorParentObject);
}
void MuzzleFlashManager::ArbitratorHiExMuzzleFlash() {
    Flash(arbitratorHiEx, true, arbitratorParentObject);
}
void MuzzleFlashManager::ArbitratorRapidFireMuzzleFlash(int index) {
    RapidFlash(arbitratorRapidFire, index, arbitratorRapidFireParentObject);
}
void MuzzleFlashManager::ArbitratorStunShotRapidFireMuzzleFlash(int index) {
    RapidFlash(arbitratorStunShotRapidFire, index, arbitratorRapidFireParentObject);
}
void MuzzleFlashManager::ArbitratorArmourPiercingRapidFireMuzzleFlash(int index) {
    RapidFlash(arbitratorArmourPiercingRapidFire, index, arbitratorRapidFireParentObject);
}
void MuzzleFlashManager::ArbitratorIncendiaryRapidFireMuzzleFlash(int index) {
    RapidFlash(arbitratorIncendiaryRapidFire, index, arbitratorRapidFireParentObject);
}
void MuzzleFlashManager::ArbitratorHiExRapidFireMuzzleFlash(int index) {
    RapidFlash(arbitratorHiExRapidFire, index, arbitratorRapidFireParentObject);
}

// The snub gun has one single effect and one list, with no choice by ammunition.
void MuzzleFlashManager::SnubGunMuzzleFlash() {
    Flash(snubGun, true, snubGunParentObject);
}
void MuzzleFlashManager::SnubGunRapidFireMuzzleFlash(int index) {
    RapidFlash(snubGunRapidFire, index, snubGunRapidFireParentObject);
}

void MuzzleFlashManager::PikeronSingleShotMuzzleFlash() {
    Flash(pikeronSingleShot, true, pikeronParentObject);
}
void MuzzleFlashManager::PikeronIncendiaryMuzzleFlash() {
    Flash(pikeronIncendiary, true, pikeronParentObject);
}
void MuzzleFlashManager::PikeronArmourPiercingMuzzleFlash() {
    Flash(pikeronArmourPiercing, true, pikeronParentObject);
}
void MuzzleFlashManager::PikeronStunShotMuzzleFlash() {
    Flash(pikeronStunShot, true, pikeronParentObject);
}
void MuzzleFlashManager::PikeronHighExMuzzleFlash() {
    Flash(pikeronHighEx, true, pikeronParentObject);
}
// The rifle's indexed flashes share one list, although its single flashes differ by ammunition.
void MuzzleFlashManager::PikeronRapidFireMuzzleFlash(int index) {
    RapidFlash(pikeronRapidFire, index, pikeronRapidFireParentObject);
}

}  // namespace game
