#include "game/presentation/PerspectiveCameraHandler.h"

#include "engine/platform/Log.h"
#include "game/combat/PerpManager.h"
#include "game/core/DebugManager.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/ModelAnimationController.h"
#include "game/presentation/PerpCreator.h"

namespace game {

void SetHeroAnimationState(const Move& move) {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (hero && hero->fpsKorvanAnimController)
        hero->fpsKorvanAnimController->SetAnimationState(move.modelAnimState);
}

void CompleteHeroPresentation() {
    EncounterManager* manager = EncounterManager::Instance();
    if (manager && manager->encounterCore) manager->encounterCore->PlayerAnimationComplete();
}

namespace {

void Recoil(PerpManager* perp) {
    if (perp && perp->perpCreator) perp->perpCreator->TriggerPerpRecoil(*perp);
}

}  // namespace

void PerspectiveCameraHandler::MoveCameraToPerp(MovePtr move) {
    StartCoroutine(MoveCameraRoutine(std::move(move)));
}

void PerspectiveCameraHandler::ProjectileRoutine(MovePtr move, bool isImmuneToStun) {
    StartCoroutine(NonmovingCameraRoutine(std::move(move), isImmuneToStun));
}

void PerspectiveCameraHandler::StartMultiShotRoutine(MovePtr move) {
    StartCoroutine(MultiShotRoutine(std::move(move)));
}

engine::Routine PerspectiveCameraHandler::MoveCameraRoutine(MovePtr move) {
    co_await engine::WaitForSeconds{firstWait};
    SetHeroAnimationState(*move);
    co_await engine::WaitForSeconds{secondWait};
    Recoil(move->targetPerp.TryGet());
    co_await engine::WaitForSeconds{thirdWait};
    CompleteHeroPresentation();
}

engine::Routine PerspectiveCameraHandler::NonmovingCameraRoutine(MovePtr move, bool isImmuneToStun) {
    SetHeroAnimationState(*move);
    // A stun-immune target is not shown the shot at all; the move still lands afterwards.
    if (!isImmuneToStun) {
        co_await engine::WaitForSeconds{projectileWait};
        Recoil(move->targetPerp.TryGet());
    }
    CompleteHeroPresentation();
}

engine::Routine PerspectiveCameraHandler::MultiShotRoutine(MovePtr move) {
    SetHeroAnimationState(*move);
    const std::vector<engine::Ref<PerpManager>> targets =
        move->selectedPerps.value_or(std::vector<engine::Ref<PerpManager>>{});
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!multiShotWaits)
            DebugLog("Multishot waits not set");
        else if (i >= multiShotWaits->size())
            DebugLog("Not enough Multishot waits set");
        else
            co_await engine::WaitForSeconds{(*multiShotWaits)[i]};
        if (PerpManager* perp = targets[i].TryGet()) {
            Recoil(perp);
            perp->EffectedByCard(move);
        } else {
            engine::Log::Warning("A selected perp is gone; its shot hits nothing");
        }
    }
    CompleteHeroPresentation();
}

}  // namespace game
