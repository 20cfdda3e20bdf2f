/*
 * Puts the configured weapon away when its animator state ends. A switch turns the weapon into a
 * pointer to the hero manager's hide method and two flags, and the code after it runs the steps in
 * one fixed order: reset if wanted before, camera for the sniper, hide, reset if wanted after.
 * Without a hero manager it logs an error and stops.
 */
#include "game/presentation/KorvanTurnOffWeaponOnExit.h"

#include "engine/render/Camera.h"
#include "game/core/DebugManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

namespace {

constexpr float kNearClipPlane = 0.3f;

}  // namespace

void KorvanTurnOffWeaponOnExit::OnStateExit(engine::Animator& /*animator*/) {
    DebugLog("Turning off " + engine::EnumName(korvanWeapon));
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    if (!hero) {
        DebugError("No instance of Player Character Manager");
        return;
    }
    using W = KorvanWeapon;
    using H = PlayerCharacterManager;
    // The hide of each weapon, and whether the model faces ahead first (before) or after hiding it.
    void (H::*hide)() = nullptr;
    // No weapon sets both flags; Nightstick, HealthPack, Handcuffs and ArmourPack set neither, so
    // they are hidden without a reset of the model's position.
    bool resetBefore = false;
    bool resetAfter = false;
    switch (korvanWeapon) {
        case W::Nightstick:
            hide = &H::TurnOffNightstick;
            break;
        case W::BootKnife:
            hide = &H::TurnOffBootKnife, resetBefore = true;
            break;
        case W::PellatorMk2:
            hide = &H::TurnOffMk2Pellator, resetAfter = true;
            break;
        case W::ConcussionGrenade:
            hide = &H::TurnOffConcussionGrenade, resetAfter = true;
            break;
        case W::FlashGrenade:
            hide = &H::TurnOffFlashBangGrenade, resetAfter = true;
            break;
        case W::FragGrenade:
            hide = &H::TurnOffFragGrenade, resetAfter = true;
            break;
        case W::ChokeGas:
            hide = &H::TurnOffChokeGrenade, resetAfter = true;
            break;
        case W::PlasmaGrenade:
            hide = &H::TurnOffPlasmaGrenade, resetAfter = true;
            break;
        case W::SmokeGrenade:
            hide = &H::TurnOffSmokeGrenade, resetAfter = true;
            break;
        case W::EMPGrenade:
            hide = &H::TurnOffEMPGrenade, resetAfter = true;
            break;
        case W::Shotgun:
            hide = &H::TurnOffShotgun, resetBefore = true;
            break;
        case W::Sniper:
            // The hero manager and the animation controller call this weapon the Pikeron.
            hide = &H::TurnOffPikeron, resetBefore = true;
            break;
        case W::HealthPack:
            hide = &H::TurnOffMedPack;
            break;
        case W::Polygraph:
            hide = &H::TurnOffPolygraph, resetBefore = true;
            break;
        case W::SnubGun:
            hide = &H::TurnOffSnubGun, resetBefore = true;
            break;
        case W::Handcuffs:
            hide = &H::TurnOffHandcuffs;
            break;
        case W::PellatorMk1:
            hide = &H::TurnOffMk1Pellator, resetBefore = true;
            break;
        case W::ArmourPack:
            hide = &H::TurnOffArmourPack;
            break;
    }
    // A number outside the enum matches no case and leaves the pointer null, and calling through
    // it would be undefined.
    if (!hide) return;
    if (resetBefore) hero->ResetKorvanPosition();
    // The sniper is the one weapon here that touches the camera: its near clip plane is set to
    // 0.3, which also undoes the 0.1 of the animation controller's developer key.
    if (korvanWeapon == W::Sniper) {
        PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
        if (camera && camera->perspectiveCamera) camera->perspectiveCamera->nearClipPlane = kNearClipPlane;
    }
    (hero->*hide)();
    if (resetAfter) hero->ResetKorvanPosition();
}

}  // namespace game
