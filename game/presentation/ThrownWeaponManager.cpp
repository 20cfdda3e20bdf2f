/*
 * Flies the hero's thrown weapon from the first-person model's hand to the target, then ends the
 * hero's presentation. SetThrownMove stores the move and starts a fallback wait; FollowModel
 * reports the weapon in hand, and FixedUpdate keeps the flying copy on the model's prop. Throw
 * claims the move through TakeMove and starts a flight routine. Both the flights and the fallback
 * finish in Land. They coordinate through thrownMove, inHand_ and flightStarted_, while a follow
 * flag for each weapon decides whether FixedUpdate or a flight places the copy.
 */
#include "game/presentation/ThrownWeaponManager.h"

#include "engine/anim/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "game/combat/PerpManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/ModelAnimationController.h"
#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

namespace {

using engine::Vector3;

// Turns the object to look at the point; false when it stands on it.
void LookAt(engine::Transform& t, Vector3 point) {
    const Vector3 direction = point - t.position();
    // A direction of almost no length defines no rotation, so the object keeps the one it has.
    if (direction.Magnitude() > 1e-5f) t.SetRotation(engine::Mathf::LookRotation(direction));
}

// A copy that is not set counts as not shown.
bool Shown(const ThrownWeaponManager::Copy& copy) {
    return copy && copy->activeSelf();
}

void Place(engine::GameObject& copy, Vector3 position, Vector3 angles) {
    copy.transform()->SetPosition(position);
    copy.transform()->SetRotation(engine::Quaternion::Euler(angles));
}

// The end of a flight: on the target, hidden, and back to the world origin.
void Park(engine::GameObject& copy, Vector3 target, Vector3 angles) {
    Place(copy, target, angles);
    // Hidden before the move to the origin, so the jump is not seen.
    copy.SetActive(false);
    copy.transform()->SetPosition({0, 0, 0});
}

}  // namespace

// The controller assigned to this manager wins; otherwise the hero's own is used. The result is
// null when neither exists, so callers have to test it.
ModelAnimationController* ThrownWeaponManager::Model() const {
    if (modelAnimController) return modelAnimController.Get();
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    return hero ? hero->fpsKorvanAnimController.TryGet() : nullptr;
}

void ThrownWeaponManager::SetThrownMove(MovePtr move) {
    if (!move) return;
    auto follow = [](Copy& copy, bool& flag) {
        // The copy stays hidden while it follows the hand; the flight routine shows it later.
        if (copy) copy->SetActive(false);
        flag = true;
    };
    // The move names its weapon with WeaponName, while FollowModel and Throw use KorvanWeapon. A
    // new thrown weapon needs a case in all three switches, and the cases must agree on the copy
    // and flag.
    switch (move->weaponName) {
        case WeaponName::Knife:
            follow(bootKnife, knifeFollowModel);
            break;
        case WeaponName::FragGrenade:
            follow(fragGrenade, fragFollowModel);
            break;
        case WeaponName::KorvanSmokeGrenade:
            follow(smokeGrenade, smokeFollowModel);
            break;
        case WeaponName::ConcussionGrenade:
            follow(concussionGrenade, concussionFollowModel);
            break;
        case WeaponName::KorvanFlashBangGrenade:
            follow(flashBangGrenade, flashBangFollowModel);
            break;
        case WeaponName::PlasmaGrenade:
            follow(plasmaGrenade, plasmaFollowModel);
            break;
        case WeaponName::KorvanEMPGrenade:
            follow(empGrenade, empFollowModel);
            break;
        case WeaponName::KorvanChokeGrenade:
            follow(chokeGrenade, chokeFollowModel);
            break;
        // Another weapon gets no follow flag, but its move is still stored below and the fallback
        // wait can still land it.
        default:
            break;
    }
    // Replacing the stored move also cuts off an earlier one: its routines compare their own move
    // with thrownMove and no longer end the presentation.
    thrownMove = move;
    inHand_ = false;
    flightStarted_ = false;
    // The model faces the target on the ground; a move with only a selection faces its first perp.
    ModelAnimationController* model = Model();
    PerpManager* target = FocusPerp(*move);
    if (model && (target || noPerpBackupTarget)) {
        engine::Transform& t = *model->transform();
        const Vector3 at = target ? target->transform()->position() : noPerpBackupTarget->position();
        LookAt(t, {at.x, 0, at.z});
        // Aiming from above at a point on the ground would tip the model forward, so only the yaw
        // is kept.
        t.localEulerAngles = {0, t.localEulerAngles.y, 0};
    }
    StartCoroutine(AwaitThrowRoutine(move));
}

// The throw state is entered by the first animator step after the state was set; without one the
// hero's turn would wait for a flight that never starts.
engine::Routine ThrownWeaponManager::AwaitThrowRoutine(MovePtr move) {
    co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
    // Any of three things ends the wait quietly: a newer move took over, FollowModel reported the
    // weapon in hand, or a flight already claimed the move.
    if (thrownMove != move || inHand_ || flightStarted_) co_return;
    engine::Log::Warning(
        "ThrownWeaponManager: the first-person model has no throw for the hero's card; "
        "it lands at once");
    // Claims the move as TakeMove does, so a throw that fires while Land runs starts no second
    // flight.
    flightStarted_ = true;
    Land(move, FocusPerp(*move));
}

void ThrownWeaponManager::FollowModel(KorvanWeapon weapon) {
    bool* flag = nullptr;
    switch (weapon) {
        case KorvanWeapon::BootKnife:
            flag = &knifeFollowModel;
            break;
        case KorvanWeapon::ConcussionGrenade:
            flag = &concussionFollowModel;
            break;
        case KorvanWeapon::FlashGrenade:
            flag = &flashBangFollowModel;
            break;
        case KorvanWeapon::FragGrenade:
            flag = &fragFollowModel;
            break;
        case KorvanWeapon::ChokeGas:
            flag = &chokeFollowModel;
            break;
        case KorvanWeapon::PlasmaGrenade:
            flag = &plasmaFollowModel;
            break;
        case KorvanWeapon::SmokeGrenade:
            flag = &smokeFollowModel;
            break;
        case KorvanWeapon::EMPGrenade:
            flag = &empFollowModel;
            break;
        default:
            // Leaves before inHand_ is set, so a weapon that is not thrown does not cancel the
            // fallback wait.
            return;
    }
    *flag = true;
    // Tells AwaitThrowRoutine that the throw animation was reached and a flight can be expected.
    inHand_ = true;
}

void ThrownWeaponManager::Throw(KorvanWeapon weapon) {
    switch (weapon) {
        case KorvanWeapon::BootKnife:
            ThrowKnife();
            break;
        case KorvanWeapon::ConcussionGrenade:
            ThrowConcussionGrenade();
            break;
        case KorvanWeapon::FlashGrenade:
            ThrowFlashBangGrenade();
            break;
        case KorvanWeapon::FragGrenade:
            ThrowFragGrenade();
            break;
        case KorvanWeapon::ChokeGas:
            ThrowChokeGrenade();
            break;
        case KorvanWeapon::PlasmaGrenade:
            ThrowPlasmaGrenade();
            break;
        case KorvanWeapon::SmokeGrenade:
            ThrowSmokeGrenade();
            break;
        case KorvanWeapon::EMPGrenade:
            ThrowEmpGrenade();
            break;
        default:
            break;
    }
}

// A throw state reached by a card that is not thrown, or a second throw of one move, would end a hero's
// presentation that is not its own.
MovePtr ThrownWeaponManager::TakeMove(const char* weapon) {
    if (!thrownMove || flightStarted_) {
        engine::Log::Warning(std::string("ThrownWeaponManager: no thrown move waits for the ") + weapon +
                             "; nothing flies");
        return nullptr;
    }
    // Only the claim is marked; thrownMove stays set until Land, which compares against it to know
    // whose presentation ends.
    flightStarted_ = true;
    return thrownMove;
}

void ThrownWeaponManager::ThrowKnife() {
    if (MovePtr move = TakeMove("knife")) StartCoroutine(ThrownRoutine(std::move(move)));
}

// The move is claimed before the routine starts, so a refused throw leaves the copy and the follow
// flags untouched.
void ThrownWeaponManager::ThrowGrenade(Copy& copy, const engine::AnimationCurve& curve, const char* weapon) {
    if (MovePtr move = TakeMove(weapon)) StartCoroutine(GrenadeRoutine(copy, curve, std::move(move)));
}

// This and the wrappers below pair a grenade's copy with its own height curve and its name for the
// log.
void ThrownWeaponManager::ThrowEmpGrenade() {
    ThrowGrenade(empGrenade, empThrowCurve, "EMP grenade");
}
void ThrownWeaponManager::ThrowFlashBangGrenade() {
    ThrowGrenade(flashBangGrenade, flashBangThrowCurve, "flash-bang grenade");
}
void ThrownWeaponManager::ThrowPlasmaGrenade() {
    ThrowGrenade(plasmaGrenade, plasmaThrowCurve, "plasma grenade");
}
void ThrownWeaponManager::ThrowConcussionGrenade() {
    ThrowGrenade(concussionGrenade, concussionThrowCurve, "concussion grenade");
}
void ThrownWeaponManager::ThrowFragGrenade() {
    ThrowGrenade(fragGrenade, fragThrowCurve, "frag grenade");
}
void ThrownWeaponManager::ThrowSmokeGrenade() {
    ThrowGrenade(smokeGrenade, smokeThrowCurve, "smoke grenade");
}
void ThrownWeaponManager::ThrowChokeGrenade() {
    ThrowGrenade(chokeGrenade, chokeThrowCurve, "gas grenade");
}

void ThrownWeaponManager::FixedUpdate() {
    ModelAnimationController* model = Model();
    if (!model) return;
    auto follow = [](bool flag, Copy& copy, const ModelAnimationController::Prop& prop) {
        // Needs a raised flag, a copy and a prop on the model; if one is missing, the copy stays
        // where it is.
        if (!flag || !copy || !prop) return;
        copy->transform()->SetPosition(prop->transform()->position());
        copy->transform()->SetRotation(prop->transform()->rotation());
    };
    follow(knifeFollowModel, bootKnife, model->bootKnife);
    follow(empFollowModel, empGrenade, model->empGrenade);
    follow(flashBangFollowModel, flashBangGrenade, model->flashBangGrenade);
    follow(plasmaFollowModel, plasmaGrenade, model->plasmaGrenade);
    follow(concussionFollowModel, concussionGrenade, model->concussionGrenade);
    follow(fragFollowModel, fragGrenade, model->fragGrenade);
    follow(smokeFollowModel, smokeGrenade, model->smokeGrenade);
    follow(chokeFollowModel, chokeGrenade, model->chokeGrenade);
}

engine::Routine ThrownWeaponManager::ThrownRoutine(MovePtr move) {
    // Lowered first, since FixedUpdate would otherwise pull the knife back to the hand during the
    // flight.
    knifeFollowModel = false;
    // A knife thrown at a selection goes to its first perp; with no perp at all, to the backup target.
    engine::Ref<PerpManager> target(FocusPerp(*move));
    Vector3 origin = bootKnife ? bootKnife->transform()->position() : Vector3{};
    // With neither a perp nor a backup target, the knife stays at its origin for the whole flight
    // time, and the move still lands.
    Vector3 destination = origin;
    if (target)
        destination = target->transform()->position() + Vector3{0, targetYOffset, 0};
    else if (noPerpBackupTarget)
        destination = noPerpBackupTarget->position();
    // Aimed before the angles are read, so the tumble starts from the direction of flight.
    if (bootKnife) LookAt(*bootKnife->transform(), destination);
    const Vector3 originRot = bootKnife ? bootKnife->transform()->eulerAngles() : Vector3{};
    // Interpolating angles instead of quaternions keeps whole turns: from a pitch of 10, an amount
    // of 360 ends at -350, one full tumble.
    const Vector3 targetRot = originRot + Vector3{-thrownRotationAmount, 0, 0};
    const float start = engine::Time::time();
    // A duration of zero skips the loop; the knife is then parked without being shown, and the
    // move lands at once.
    for (int frame = 0; engine::Time::time() - start < thrownDuration; ++frame) {
        const float t = (engine::Time::time() - start) / thrownDuration;
        if (bootKnife) {
            Place(*bootKnife, engine::Mathf::Lerp(origin, destination, t),
                  engine::Mathf::Lerp(originRot, targetRot, t));
            // The first pass only places the knife. The next one shows it and turns off the
            // model's knife in the same step, so two are not seen together.
            if (frame > 0 && !bootKnife->activeSelf()) {
                bootKnife->SetActive(true);
                if (ModelAnimationController* model = Model()) model->TurnOffBootKnife();
            }
        }
        co_await engine::EndOfFrame{};
    }
    if (bootKnife) Park(*bootKnife, destination, targetRot);
    // TryGet may give null here; Land then skips the hit but still ends the presentation.
    Land(move, target.TryGet());
}

// The copy handle, curve and move are taken by value, so the routine has its own across each wait.
engine::Routine ThrownWeaponManager::GrenadeRoutine(Copy copy, engine::AnimationCurve curve, MovePtr move) {
    // Only the move's single target counts here, unlike the knife's FocusPerp; without one the
    // grenade flies to the backup target.
    engine::Ref<PerpManager> target = move->targetPerp;
    const Vector3 origin = copy ? copy->transform()->position() : Vector3{};
    Vector3 destination = origin;
    if (target)
        destination = target->transform()->position();
    else if (noPerpBackupTarget)
        destination = noPerpBackupTarget->position();
    const Vector3 originRot = copy ? copy->transform()->eulerAngles() : Vector3{};
    const Vector3 targetRot = originRot + Vector3{0, thrownRotationAmount, 0};
    const float start = engine::Time::time();
    // All seven grenade flags drop together, so FixedUpdate cannot move the flying copy; the
    // knife's flag is left alone.
    empFollowModel = flashBangFollowModel = plasmaFollowModel = concussionFollowModel = false;
    fragFollowModel = smokeFollowModel = chokeFollowModel = false;
    if (copy && !Shown(copy)) {
        copy->SetActive(true);
        if (modelAnimController) modelAnimController->TurnOffAllGrenades();
    }
    while (engine::Time::time() - start < thrownDuration) {
        // Runs from 0 to just under 1. With a duration of 2 seconds, 0.5 seconds in gives 0.25: a
        // quarter of the way along the straight line, raised by the curve's value at 0.25.
        const float t = (engine::Time::time() - start) / thrownDuration;
        if (copy)
            Place(*copy, engine::Mathf::Lerp(origin, destination, t) + Vector3{0, curve.Evaluate(t), 0},
                  engine::Mathf::Lerp(originRot, targetRot, t));
        co_await engine::EndOfFrame{};
    }
    // The arc is dropped at the end: the grenade lands on the target itself.
    if (copy) Park(*copy, destination, targetRot);
    Land(move, target.TryGet());
}

// The hit is shown even if a newer move has replaced this one, but only the current move may end
// the hero's presentation.
void ThrownWeaponManager::Land(const MovePtr& move, PerpManager* hit) {
    if (hit) TriggerHitOverlay(*hit, move, nullptr);
    if (thrownMove != move) return;
    // Cleared before the completion call, so a new move set during that call is not wiped
    // afterwards.
    thrownMove.reset();
    CompleteHeroPresentation();
}

}  // namespace game
