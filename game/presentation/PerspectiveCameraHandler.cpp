/*
 * Plays the hero's side of a move as coroutines that pose the model, wait, show flash and hit, and
 * then report completion to the encounter core. Shots start a second coroutine, AimingRoutine,
 * which only turns the model and reports nothing. A run of shots also applies the move to its
 * perps from inside its routine, while the other routines only show it. The melee close-up and the
 * interrogation view both move the rig and save its place in the same originalPosition, so one has
 * to be undone before the other begins.
 */
#include "game/presentation/PerspectiveCameraHandler.h"

#include <string>

#include "engine/anim/Mathf.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/DebugManager.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/ScreenCollider.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsAgainstPerpHandler.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/ModelAnimationController.h"
#include "game/presentation/MuzzleFlashManager.h"
#include "game/presentation/PerpHUDHandler.h"
#include "game/presentation/PerpCreator.h"

namespace game {

void SetHeroAnimationState(const Move& move) {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (hero && hero->fpsKorvanAnimController)
        hero->fpsKorvanAnimController->SetAnimationState(move.modelAnimState);
}

// The last step of each main routine, reached once per move whether or not a target was found.
// AimingRoutine runs beside a main routine and must not call it, or the encounter would be told
// twice for one move.
void CompleteHeroPresentation() {
    EncounterManager* manager = EncounterManager::Instance();
    if (manager && manager->encounterCore) manager->encounterCore->PlayerAnimationComplete();
}

void TriggerHitOverlay(PerpManager& perp, const MovePtr& move, PerpManager* ofSelection) {
    EffectsAgainstPerpHandler* feedback = EffectsAgainstPerpHandler::Instance();
    if (!feedback) return;
    PlayerCharacterManager* hero = move->originPlayer.TryGet();
    // The card the hero played decides the effect shown; the move's own effect type counts only
    // when there is no hero or no played card.
    const EffectType played =
        hero && hero->playedCardDetails ? hero->playedCardDetails->effectType : move->effectType;
    // The move must carry a moveEffect by now, since its lethal flag is read without a check.
    feedback->TriggerDamageOverlay(perp.id, played, move->readyStance, perp.effectPosBody.TryGet(),
                                   move->moveEffect->isLethal, move, ofSelection);
}

// The explicit target wins over the selection. Without one, a selection of a gone perp, B and C
// gives B. The result is null when neither yields a perp, so callers have to check it.
PerpManager* FocusPerp(const Move& move) {
    if (PerpManager* target = move.targetPerp.TryGet()) return target;
    if (move.selectedPerps)
        for (const auto& perp : *move.selectedPerps)
            if (perp) return perp.Get();
    return nullptr;
}

namespace {

void Recoil(PerpManager& perp) {
    if (perp.perpCreator) perp.perpCreator->TriggerPerpRecoil(perp);
}

// The camera routines' error lines follow the debug manager's own flag: none without a debug manager.
void RoutineError(const std::string& text) {
    DebugManager* debug = DebugManager::Instance();
    if (debug && debug->debug) engine::Log::Error(text);
}

// The first-person model turns to the perp, upright, a few degrees past it.
void AimAt(PerpManager& perp) {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    ModelAnimationController* model = hero ? hero->fpsKorvanAnimController.TryGet() : nullptr;
    if (!model) return;
    engine::Transform& t = *model->transform();
    const engine::Vector3 direction = perp.transform()->position() - t.position();
    // A model standing on the perp's own position gives no direction to look along, so its
    // rotation is then left as it was.
    if (direction.Magnitude() > 1e-5f) t.SetRotation(engine::Mathf::LookRotation(direction));
    // Only the yaw of the look rotation survives; pitch and roll are zeroed so that the model does
    // not tilt towards a perp above or below it. A yaw of 30 degrees ends as 33.5.
    t.localEulerAngles = {0, t.localEulerAngles.y + 3.5f, 0};
}

// The stances whose voice line MoveCameraRoutine plays together with the hit. Any other stance,
// the boot knife included, gets no voice line from that routine.
bool SpeaksAtTheHit(KorvanReadyStance stance) {
    return stance == KorvanReadyStance::Fists || stance == KorvanReadyStance::Nightstick ||
           stance == KorvanReadyStance::Kick;
}

}  // namespace

void PerspectiveCameraHandler::Awake() {
    // A catcher that is already assigned is kept. Otherwise the first one found is taken, and with
    // none loaded the reference stays empty.
    if (screenCollider) return;
    const auto& catchers = engine::Engine::Current().Scenes().ComponentsOfType<ScreenCollider>();
    if (!catchers.empty()) screenCollider = engine::Ref<ScreenCollider>(catchers.front().component);
}

void PerspectiveCameraHandler::MoveCameraToPerp(MovePtr move) {
    StartCoroutine(MoveCameraRoutine(std::move(move)));
}

void PerspectiveCameraHandler::ProjectileRoutine(MovePtr move, bool isImmuneToStun) {
    // The shot routine takes a copy because the next line moves the pointer away; the moving call
    // has to stay last.
    StartCoroutine(NonmovingCameraRoutine(move, isImmuneToStun));
    StartCoroutine(AimingRoutine(std::move(move)));
}

void PerspectiveCameraHandler::StartMultiShotRoutine(MovePtr move) {
    // Both routines walk the same selection with the same waits, which keeps the aim and the hits
    // in step.
    StartCoroutine(MultiShotRoutine(move));
    StartCoroutine(AimingRoutine(std::move(move)));
}

void PerspectiveCameraHandler::ThrownRoutine(MovePtr move) {
    StartCoroutine(ThrownTimingRoutine(std::move(move)));
}

// The close-up moves the rig in the world and puts its local place back.
engine::Routine PerspectiveCameraHandler::MoveCameraRoutine(MovePtr move) {
    // A melee move on a dragged selection has no target: the close-up is on its first perp.
    engine::Ref<PerpManager> target(FocusPerp(*move));
    if (parallaxCameraEffect) {
        // The local place is saved even when there is no target to move to, so the restore at the
        // end is harmless in that case.
        originalPosition = parallaxCameraEffect->localPosition;
        if (target) parallaxCameraEffect->SetPosition(target->transform()->position() + zoomOffset);
    }
    // With the default waits the attack pose starts at 0.2 s, the hit lands at 0.6 s and the
    // routine ends at 1.0 s.
    co_await engine::WaitForSeconds{firstWait};
    SetHeroAnimationState(*move);
    co_await engine::WaitForSeconds{secondWait};
    MuzzleFlash(*move);
    // The perp is looked up again after the waits because it may have gone meanwhile; the rest of
    // the routine still runs without it.
    if (PerpManager* hit = target.TryGet()) {
        Recoil(*hit);
        TriggerHitOverlay(*hit, move, nullptr);
    }
    if (SpeaksAtTheHit(move->readyStance))
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayKorvanVO(move->korvanVOClip);
    co_await engine::WaitForSeconds{thirdWait};
    // The rig is back in place before the encounter hears that the presentation is over.
    if (parallaxCameraEffect) parallaxCameraEffect->localPosition = originalPosition;
    CompleteHeroPresentation();
}

// A single shot with the rig left where it is. For a stun-immune target no wait is reached, so
// completion follows directly after the pose.
engine::Routine PerspectiveCameraHandler::NonmovingCameraRoutine(MovePtr move, bool isImmuneToStun) {
    SetHeroAnimationState(*move);
    // A stun-immune target is not shown the shot at all; the move still lands afterwards.
    if (!isImmuneToStun) {
        co_await engine::WaitForSeconds{projectileWait};
        MuzzleFlash(*move);
        if (PerpManager* target = move->targetPerp.TryGet()) {
            TriggerHitOverlay(*target, move, nullptr);
            Recoil(*target);
        }
    }
    // This stands outside the branch so that the encounter is told in both cases.
    CompleteHeroPresentation();
}

engine::Routine PerspectiveCameraHandler::AimingRoutine(MovePtr move) {
    // No selection, or an empty one, means a single target: one turn and no waits.
    if (!move->selectedPerps || move->selectedPerps->empty()) {
        if (PerpManager* target = move->targetPerp.TryGet()) AimAt(*target);
        co_return;
    }
    // A copy, because the loop suspends between perps and must not depend on the move's own list
    // staying unchanged.
    const std::vector<engine::Ref<PerpManager>> targets = *move->selectedPerps;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (PerpManager* perp = targets[i].TryGet()) AimAt(*perp);
        // Here the wait follows the turn, while MultiShotRoutine waits before its hit, so the
        // model faces perp i during the whole wait before hit i. With waits of 0.5 and 0.3, it
        // turns to the first perp at 0 s and to the second at 0.5 s, and the hits land at 0.5 s
        // and 0.8 s. A gone perp still uses up its wait, which keeps both routines aligned.
        if (const float wait = MultiShotWait(i); wait > 0) co_await engine::WaitForSeconds{wait};
    }
}

// A result of 0 makes the callers go on without suspending. With three perps and two waits, index
// 2 gets 0, and the third hit follows the second at once.
float PerspectiveCameraHandler::MultiShotWait(size_t i) const {
    if (!multiShotWaits) {
        RoutineError("Multishot waits not set");
        return 0;
    }
    if (i >= multiShotWaits->size()) {
        RoutineError("Not enough Multishot waits set");
        return 0;
    }
    return (*multiShotWaits)[i];
}

engine::Routine PerspectiveCameraHandler::MultiShotRoutine(MovePtr move) {
    SetHeroAnimationState(*move);
    // A move without a selection gives an empty list: no shot is fired and the routine goes
    // straight to completion.
    const std::vector<engine::Ref<PerpManager>> targets =
        move->selectedPerps.value_or(std::vector<engine::Ref<PerpManager>>{});
    for (size_t i = 0; i < targets.size(); ++i) {
        if (const float wait = MultiShotWait(i); wait > 0) co_await engine::WaitForSeconds{wait};
        // The flash comes before the check for a gone perp, so the shot is still seen when it has
        // nothing left to hit.
        RapidFireMuzzleFlash(*move, static_cast<int>(i));
        PerpManager* perp = targets[i].TryGet();
        if (!perp) {
            engine::Log::Warning("PerspectiveCameraHandler: a selected perp is gone; its shot hits nothing");
            continue;
        }
        // Passing the perp as the last argument marks this hit as one of a run; the single-target
        // routines pass null there.
        TriggerHitOverlay(*perp, move, perp);
        Recoil(*perp);
        // The move takes effect on each perp at its own hit, not once for the whole selection.
        perp->EffectedByCard(move);
    }
    CompleteHeroPresentation();
}

// Borrows the second and third melee waits, so tuning those also shifts throws: by default the hit
// shows at 0.4 s and the end comes at 0.8 s. There is no muzzle flash and no recoil here.
engine::Routine PerspectiveCameraHandler::ThrownTimingRoutine(MovePtr move) {
    SetHeroAnimationState(*move);
    co_await engine::WaitForSeconds{secondWait};
    if (PerpManager* target = move->targetPerp.TryGet()) TriggerHitOverlay(*target, move, nullptr);
    co_await engine::WaitForSeconds{thirdWait};
    CompleteHeroPresentation();
}

// A null perp returns before any state changes. Each call needs its ResetCameraAfterInterrogation
// before the next one, because a second call would save the already moved rig's place as the one
// to return to.
void PerspectiveCameraHandler::MoveCameraForInterrogation(PerpManager* perp) {
    if (!perp) return;
    EncounterManager* manager = EncounterManager::Instance();
    if (manager) {
        // The flag and the perp are set before ChangeToInterrogationView is called below, so the
        // encounter already holds both when its view changes.
        manager->isInterrogating = true;
        manager->interrogationPerp = engine::Ref<PerpManager>(perp);
    }
    if (parallaxCameraEffect) {
        originalPosition = parallaxCameraEffect->localPosition;
        // The offset is added to the perp's world position, while the place saved above is local;
        // the reset therefore writes localPosition and not the world position.
        parallaxCameraEffect->SetPosition(perp->transform()->position() + interrogationOffset);
    }
    if (EnvironmentManager* environment = EnvironmentManager::Instance()) environment->ToggleNameplate(false);
    if (PerpHUDHandler* hud = PerpHUDHandler::Instance()) hud->SetUpInterrogationInfo(perp);
    if (manager) manager->ChangeToInterrogationView();
    if (perp->perpCollider) perp->perpCollider->SetEnabled(true);
}

void PerspectiveCameraHandler::ResetCameraAfterInterrogation() {
    if (EncounterManager* manager = EncounterManager::Instance()) {
        manager->isInterrogating = false;
        manager->interrogationPerp = {};
    }
    // Restores whatever place was saved last, so this belongs after MoveCameraForInterrogation;
    // before any save it would put the rig at the field's initial value.
    if (parallaxCameraEffect) parallaxCameraEffect->localPosition = originalPosition;
    // The plates stay hidden after an interrogation.
    if (EnvironmentManager* environment = EnvironmentManager::Instance()) environment->ToggleNameplate(false);
}

// Stance and effect type together choose one member function, which is called once at the end. A
// handgun with Stun, for example, ends in MK2StunShotMuzzleFlash. A new ammunition type needs a
// case under each weapon that can fire it, and another in RapidFireMuzzleFlash if it can be used
// in a run of shots.
void PerspectiveCameraHandler::MuzzleFlash(const Move& move) {
    MuzzleFlashManager* flashes = MuzzleFlashManager::Instance();
    if (!flashes) return;
    using E = EffectType;
    using F = MuzzleFlashManager;
    // Stays null for a pair without a case, and that is how such a move shows no flash.
    void (F::*flash)() = nullptr;
    switch (move.readyStance) {
        case KorvanReadyStance::BootKnife:
            if (move.effectType == E::Melee) flash = &F::BootKnifeSlash;
            break;
        case KorvanReadyStance::HandGun:
            switch (move.effectType) {
                case E::Bullet:
                    flash = &F::MK2SingleShotMuzzleFlash;
                    break;
                case E::Incendiary:
                    flash = &F::MK2IncendiaryMuzzleFlash;
                    break;
                case E::Stun:
                    flash = &F::MK2StunShotMuzzleFlash;
                    break;
                case E::HighEx:
                    flash = &F::MK2HighExMuzzleFlash;
                    break;
                case E::Ricochet:
                    flash = &F::MK2RicochetMuzzleFlash;
                    break;
                case E::HotShot:
                    flash = &F::MK2HotShotMuzzleFlash;
                    break;
                case E::ArmourPiercing:
                    flash = &F::MK2ArmourPiercingMuzzleFlash;
                    break;
                default:
                    break;
            }
            break;
        // The shotgun and the Pikeron have no case for Ricochet or HotShot, and the MK1 has none
        // for Stun.
        case KorvanReadyStance::Shotgun:
            switch (move.effectType) {
                case E::Bullet:
                    flash = &F::ArbitratorSingleShotMuzzleFlash;
                    break;
                case E::Incendiary:
                    flash = &F::ArbitratorIncendiaryMuzzleFlash;
                    break;
                case E::Stun:
                    flash = &F::ArbitratorStunShotMuzzleFlash;
                    break;
                case E::HighEx:
                    flash = &F::ArbitratorHiExMuzzleFlash;
                    break;
                case E::ArmourPiercing:
                    flash = &F::ArbitratorArmourPiercingMuzzleFlash;
                    break;
                default:
                    break;
            }
            break;
        case KorvanReadyStance::Pikeron:
            switch (move.effectType) {
                case E::Bullet:
                    flash = &F::PikeronSingleShotMuzzleFlash;
                    break;
                case E::Incendiary:
                    flash = &F::PikeronIncendiaryMuzzleFlash;
                    break;
                case E::Stun:
                    flash = &F::PikeronStunShotMuzzleFlash;
                    break;
                case E::HighEx:
                    flash = &F::PikeronHighExMuzzleFlash;
                    break;
                case E::ArmourPiercing:
                    flash = &F::PikeronArmourPiercingMuzzleFlash;
                    break;
                default:
                    break;
            }
            break;
        // The snub gun has one flash whatever the effect type.
        case KorvanReadyStance::SnubGun:
            flash = &F::SnubGunMuzzleFlash;
            break;
        case KorvanReadyStance::MK1:
            switch (move.effectType) {
                case E::Bullet:
                    flash = &F::MK1SingleShotMuzzleFlash;
                    break;
                case E::Incendiary:
                    flash = &F::MK1IncendiaryMuzzleFlash;
                    break;
                case E::HighEx:
                    flash = &F::MK1HighExMuzzleFlash;
                    break;
                case E::Ricochet:
                    flash = &F::MK1RicochetMuzzleFlash;
                    break;
                case E::HotShot:
                    flash = &F::MK1HotShotMuzzleFlash;
                    break;
                case E::ArmourPiercing:
                    flash = &F::MK1ArmourPiercingMuzzleFlash;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    if (flash) (flashes->*flash)();
}

// The counterpart of MuzzleFlash for a run of shots, with functions that also take the shot's
// index, counted from 0 in selection order. A gone perp keeps its index, so later shots are not
// renumbered.
void PerspectiveCameraHandler::RapidFireMuzzleFlash(const Move& move, int multiShotIndex) {
    MuzzleFlashManager* flashes = MuzzleFlashManager::Instance();
    if (!flashes) return;
    using E = EffectType;
    using F = MuzzleFlashManager;
    void (F::*flash)(int) = nullptr;
    switch (move.readyStance) {
        case KorvanReadyStance::HandGun:
            switch (move.effectType) {
                case E::Bullet:
                    flash = &F::MK2RapidFireMuzzleFlash;
                    break;
                case E::Incendiary:
                    flash = &F::MK2IncendiaryRapidFireMuzzleFlash;
                    break;
                case E::Stun:
                    flash = &F::MK2StunShotRapidFireMuzzleFlash;
                    break;
                case E::HighEx:
                    flash = &F::MK2HighExRapidFireMuzzleFlash;
                    break;
                case E::Ricochet:
                    flash = &F::MK2RicochetRapidFireMuzzleFlash;
                    break;
                case E::HotShot:
                    flash = &F::MK2HotShotRapidFireMuzzleFlash;
                    break;
                case E::ArmourPiercing:
                    flash = &F::MK2ArmourPiercingRapidFireMuzzleFlash;
                    break;
                default:
                    break;
            }
            break;
        case KorvanReadyStance::Shotgun:
            switch (move.effectType) {
                case E::Bullet:
                    flash = &F::ArbitratorRapidFireMuzzleFlash;
                    break;
                case E::Incendiary:
                    flash = &F::ArbitratorIncendiaryRapidFireMuzzleFlash;
                    break;
                case E::Stun:
                    flash = &F::ArbitratorStunShotRapidFireMuzzleFlash;
                    break;
                case E::HighEx:
                    flash = &F::ArbitratorHiExRapidFireMuzzleFlash;
                    break;
                case E::ArmourPiercing:
                    flash = &F::ArbitratorArmourPiercingRapidFireMuzzleFlash;
                    break;
                default:
                    break;
            }
            break;
        // Only plain bullets have a rapid-fire flash for the Pikeron; its other ammunition shows
        // none in a run, though it does in a single shot.
        case KorvanReadyStance::Pikeron:
            if (move.effectType == E::Bullet) flash = &F::PikeronRapidFireMuzzleFlash;
            break;
        case KorvanReadyStance::SnubGun:
            flash = &F::SnubGunRapidFireMuzzleFlash;
            break;
        // The MK1 and the boot knife end up here, so they show no flash in a run of shots.
        default:
            break;
    }
    if (flash) (flashes->*flash)(multiShotIndex);
}

}  // namespace game
