/*
 * Counts down the fight's queue of moves and plays those whose count reaches 0. StartCoreRoutine
 * starts one coroutine that walks the queue, hands the due moves to PlayerToActRoutine or
 * PerpToActRoutine, then waits and lets Tick lower the counts, until a hero's move has had its
 * turn. The act routines wait for flags that PlayerAnimationComplete, WaitBeforePerpDamageOver and
 * PerpAnimationComplete raise, apply the effect and take the move out of the queue. The queue
 * lives in EncounterManager and can change during a wait, so CoreRoutine looks the manager up
 * again and checks its indices afterwards.
 */
#include "game/encounter/EncounterCore.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/reflect/EnumNames.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/core/ShowObject.h"
#include "game/data/LocalizedTextHandler.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/encounter/FightMessages.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsAgainstPerpHandler.h"
#include "game/presentation/EnvironmentCameraHandler.h"
#include "game/presentation/ModelAnimationController.h"
#include "game/presentation/PerpCreator.h"
#include "game/presentation/PerpHUDHandler.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "game/presentation/ThrownWeaponManager.h"

namespace game {

namespace {

using std::to_string;

constexpr float kPauseAfterMove = 1.0f;        // seconds after a move that acted
constexpr float kPauseAfterPerpOnPerp = 0.5f;  // seconds between a perp's effect on a perp and its next pick
constexpr float kWaitForPerpAnswer = 2.0f;     // from the end of the intimidation to the perp's answer
constexpr float kWaitAfterAnswer = 1.0f;
// Added to the questioned perp's position to place its answer bubble.
const engine::Vector3 kPerpBubbleOffset{2, 4, 0};

NameplateManager* HeroPlate() {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    return hero ? hero->nameplate.TryGet() : nullptr;
}

// Only the first-person model's ready animation ends the wait for the ready stance.
bool ReadyStanceCanEnd() {
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    return hero && hero->fpsKorvanAnimController && hero->fpsKorvanAnimController->isActiveAndEnabled();
}

// The filter behind the NonSubdued areas: it covers knocked-out perps as well as subdued ones, but
// does not test isDead.
bool Excluded(const PerpManager& perp) {
    return perp.isSubdued || perp.isKnockedOut;
}

// Picks the effects that the perspective camera shows as shots. The disarm test in
// PlayerToActRoutine does not use this list but the card's own isProjectile flag, so a new
// projectile effect needs both.
bool IsProjectile(EffectType type) {
    switch (type) {
        case EffectType::Bullet:
        case EffectType::Incendiary:
        case EffectType::Stun:
        case EffectType::HighEx:
        case EffectType::Ricochet:
        case EffectType::HotShot:
        case EffectType::ArmourPiercing:
            return true;
        default:
            return false;
    }
}

bool IsMelee(EffectType type) {
    return type == EffectType::Melee || type == EffectType::ChargedBash || type == EffectType::FistOfKorvan ||
           type == EffectType::TaserFist;
}

// The revive of a knocked-out perp tells itself when it lands.
void TellPerpMove(const PerpManager& perp, const Move& move) {
    const std::string card = FightMessages::MoveName(move);
    // A move aimed at its own perp is told without the "on ..." part.
    const bool onItself = move.targetPerp.TryGet() == &perp;
    FightMessages::Say(FightMessages::Name(&perp) + " uses " + (card.empty() ? "a move" : card) +
                       (onItself ? "" : " on " + FightMessages::Targets(move)) + ".");
}

// A move aimed at perps that has none of them left to hit.
bool TargetsGone(const Move& move) {
    // One target still there is enough; the selection is looked at only without it. A null
    // selection and an empty one both count as gone, since none_of is true for an empty range.
    if (move.targetPerp) return false;
    if (!move.selectedPerps) return true;
    return std::none_of(move.selectedPerps->begin(), move.selectedPerps->end(),
                        [](const engine::Ref<PerpManager>& p) { return static_cast<bool>(p); });
}

// The perps and civilians of the fight and the target's place among them; -1 when it is not there.
struct AreaOfTarget {
    // A copy of the manager's list, so the neighbours keep their places even if a hit changes the
    // list in the middle of an area attack.
    std::vector<engine::Ref<PerpManager>> perps;
    int at = -1;
};

AreaOfTarget FindArea(const Move& move) {
    AreaOfTarget area;
    if (EncounterManager* manager = EncounterManager::Instance()) area.perps = manager->generatedPerps;
    for (size_t i = 0; i < area.perps.size(); ++i)
        if (move.targetPerp && area.perps[i] == move.targetPerp) area.at = static_cast<int>(i);
    return area;
}

// Hits the perp at that place if there is one. Places off either end of the list are ignored, so
// callers can pass at - 1 and at + 1 unchecked.
void HitNeighbour(const AreaOfTarget& area, int index, bool nonSubdued, const MovePtr& move) {
    if (index < 0 || index >= static_cast<int>(area.perps.size())) return;
    PerpManager* perp = area.perps[index].TryGet();
    if (perp && !(nonSubdued && Excluded(*perp))) HitPerp(*perp, move);
}

}  // namespace

// Starts the recoil before the effect is applied. The Single area calls EffectedByCard directly
// and so does not start a recoil from here.
void HitPerp(PerpManager& perp, const MovePtr& move) {
    if (perp.perpCreator) perp.perpCreator->TriggerPerpRecoil(perp);
    perp.EffectedByCard(move);
}

void EncounterCore::StartCoreRoutine(bool fromPerp) {
    if (!fromPerp) {
        // Keeps the countdown running: CoreRoutine goes on ticking while this is true and ends
        // once a hero's move has had its turn and cleared it. A start from a perp leaves the flag
        // as it was, so if it is false the routine stops before playing or ticking anything.
        waitingOnKorvansGo = true;
        if (EnvironmentCameraHandler* bodyCam = EnvironmentCameraHandler::Instance()) bodyCam->ResetBodyCam();
    }
    // Two running countdowns would tick the same queue twice, so the old one is stopped before the
    // new one starts.
    if (coreRoutine) StopCoroutine(coreRoutine);
    coreRoutine = StartCoroutine(CoreRoutine());
}

void EncounterCore::StopCoreRoutine() {
    if (coreRoutine) StopCoroutine(coreRoutine);
    coreRoutine = {};
}

engine::Routine EncounterCore::CoreRoutine() {
    if (!EncounterManager::Instance()) {
        engine::Log::Error("EncounterCore: no EncounterManager holds a queue to count down");
        co_return;
    }
    auto& queue = EncounterManager::Instance()->moves;
    // The stable sort keeps moves that compare equal in the order they were queued. The walk below
    // goes from the back, so among equals the later one is met first.
    std::stable_sort(queue.begin(), queue.end(),
                     [](const MovePtr& a, const MovePtr& b) { return a->CompareTo(*b) < 0; });
    co_await engine::EndOfFrame{};
    while (EncounterManager::Instance() && EncounterManager::Instance()->waitingOnKorvanToBeReady) {
        if (!ReadyStanceCanEnd()) {
            engine::Log::Warning(
                "EncounterCore: no first-person model takes the ready stance; the queue goes on");
            // Lowered by hand, as no model is there to end the stance; otherwise the next start of
            // the routine would meet the same wait.
            EncounterManager::Instance()->waitingOnKorvanToBeReady = false;
            break;
        }
        co_await engine::EndOfFrame{};
    }
    while (EncounterManager* manager = EncounterManager::Instance()) {
        // The hero's turn is over, or was not pending. The plate shows "?" in place of a count,
        // and the routine ends until StartCoreRoutine is called again.
        if (!waitingOnKorvansGo) {
            if (NameplateManager* plate = HeroPlate()) plate->ShowMoveCount("?");
            manager->korvanPlayedCard = false;
            co_return;
        }
        // Every entry that stood in the queue when the pass began is met once; a move appended during
        // the pass is first counted by the next tick.
        for (int i = static_cast<int>(manager->moves.size()) - 1; i >= 0; --i) {
            // Raised by the act routines when a move took its turn; they read it to decide on the
            // pause afterwards, so a value left from the previous entry must not carry over.
            playedMove = false;
            manager = EncounterManager::Instance();
            if (!manager) co_return;
            // Moves played in this pass may have shortened the queue below i. Setting i to the
            // size lets the loop's own decrement land on the last entry: with 2 moves left and i
            // at 3, i becomes 2 and then 1.
            if (i >= static_cast<int>(manager->moves.size())) {
                i = static_cast<int>(manager->moves.size());
                continue;
            }
            // A shared pointer of its own, so the move stays alive through the waits below even
            // after it has been removed from the queue.
            const MovePtr move = manager->moves[i];
            if (move->moveCount != 0) continue;
            if (move->FromHero()) {
                co_await PlayerToActRoutine(move);
                // Ends the countdown, but not this pass: perps whose moves also stand at 0 still
                // act before the routine stops.
                waitingOnKorvansGo = false;
            } else if (move->FromPerp()) {
                // The hero acts first whenever both reach 0 in one tick, wherever the moves stand.
                for (int j = static_cast<int>(EncounterManager::Instance()->moves.size()) - 1; j >= 0; --j) {
                    const auto& moves = EncounterManager::Instance()->moves;
                    if (j >= static_cast<int>(moves.size())) continue;
                    const MovePtr heroMove = moves[j];
                    if (!heroMove->FromHero() || heroMove->moveCount != 0) continue;
                    co_await PlayerToActRoutine(heroMove);
                    waitingOnKorvansGo = false;
                }
                if (!EncounterManager::Instance()) co_return;
                // The hero's moves played above have left the queue, so this perp's move may have
                // shifted, or may have been removed along with them. Its place is looked up again
                // and the walk goes on from there.
                const int at = EncounterManager::Instance()->IndexOfMove(move.get());
                if (at < 0) continue;
                i = at;
                co_await PerpToActRoutine(move);
            } else {
                DebugLog("No perp or player that this move originates from.");
            }
        }
        // Goes back to the top of the loop, where the routine ends without another tick, so the
        // remaining counts stay frozen until the next start.
        if (!waitingOnKorvansGo) continue;
        // Example: a hero's move at 3 and a perp's at 1. The first tick gives 2 and 0 and the perp
        // acts; two more ticks bring the hero's move to 0, it acts, and the routine ends.
        co_await engine::WaitForSeconds{tickTimer};
        if (EncounterManager* ticked = EncounterManager::Instance()) Tick(*ticked);
    }
}

// Lowers each move's count by one and drops moves whose owner can no longer act. It runs from the
// back so that removing the current entry does not shift the ones still to be visited.
void EncounterCore::Tick(EncounterManager& manager) {
    for (int i = static_cast<int>(manager.moves.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(manager.moves.size())) continue;
        const MovePtr move = manager.moves[i];
        move->moveCount -= 1;
        if (move->FromHero()) {
            if (NameplateManager* plate = HeroPlate()) plate->MoveTick(move->moveCount);
            manager.korvansMoveCount = move->moveCount;
        } else if (!move->FromPerp()) {
            manager.RemoveMove(move.get());
            DebugLog("<color=red>No origins, removing move</color>");
        } else if (PerpManager& perp = *move->originPerp; perp.isKnockedOut && !move->isKnockedOut) {
            // A knocked-out perp keeps just a move that is itself marked isKnockedOut, its revive;
            // what it had queued before the knock-out goes.
            manager.RemoveMove(move.get());
            DebugLog("<color=red>Knocked out perp move, being removed</color>");
        } else if (perp.isSubdued || perp.isDead) {
            manager.RemoveMove(move.get());
            DebugLog("<color=red>Perp is subdued or dead, move is being removed</color>");
        } else {
            if (perp.nameplate) perp.nameplate->MoveTick(move->moveCount);
            DebugLog("<color=red>Ticking down for this perp</color>");
        }
    }
}

// Plays one hero move: presents it, waits until the presentation is done, applies the effect, then
// removes the move. The move is taken by value, so the coroutine holds it for as long as it runs.
engine::Routine EncounterCore::PlayerToActRoutine(MovePtr move) {
    // Must be lowered before the presentation starts, because PresentHeroMove may raise it before
    // it returns.
    playerAnimationDone = false;
    BattleLog("--- Players move triggered ---");
    PlayerCharacterManager* hero = move->originPlayer.TryGet();
    const std::shared_ptr<BaseCard> card = hero ? hero->playedCardDetails : nullptr;
    if (move->AimedAtPerps()) {
        NameplateManager* heroPlate = hero ? hero->nameplate.TryGet() : nullptr;
        EncounterManager* manager = EncounterManager::Instance();
        if (!card) {
            engine::Log::Error("EncounterCore: the hero's move has no played card; it is dropped");
        } else if (TargetsGone(*move)) {
            engine::Log::Warning("EncounterCore: the hero's move has no target left; it is dropped");
        } else if (heroPlate && heroPlate->hasBeenDisarmed && card->isProjectile) {
            BattleLog("Player is disarmed");
            FightMessages::Say("Korvan is disarmed: " + card->cardName + " does nothing.");
            // A roll of up to 50 in a range of 100 ends the disarming, about every second time.
            // The card is spent either way, because playedMove is set whatever the roll.
            if (engine::Random::Range(0, 100) <= 50) heroPlate->NoLongerDisarmed();
            playedMove = true;
        } else if (manager && manager->isInterrogating) {
            // An interrogation card takes its own way out: it removes the move and pauses here,
            // then returns past the area effects and the shared ending below.
            co_await InterrogationRoutine(move);
            playedMove = true;
            playerAnimationDone = true;
            if (EncounterManager* m = EncounterManager::Instance()) m->RemoveMove(move.get());
            co_await engine::WaitForSeconds{kPauseAfterMove};
            co_return;
        } else {
            FightMessages::Say("Korvan's " + card->cardName + " lands on " + FightMessages::Targets(*move) + ".");
            const Presentation shown = PresentHeroMove(move, card->effectType);
            while (!playerAnimationDone) {
                // If the object that should report the end is gone or inactive, the flag might not
                // be raised and the whole queue would hang; the wait is given up and the move
                // still lands. A presentation without a presenter has already raised the flag
                // itself.
                if (shown.presenter.IsSet() && !(shown.presenter && shown.presenter->isActiveAndEnabled())) {
                    engine::Log::Warning(
                        "EncounterCore: the hero's presentation went away; the move lands now");
                    break;
                }
                co_await engine::NextFrame{};
            }
            // The effect comes after the presentation. hitsSelection tells ApplyByArea that the
            // run of shots deals with the selected perps, so they are not hit a second time.
            ApplyByArea(move, shown.hitsSelection);
            playedMove = true;
        }
    } else if (PlayerCharacterManager* target = move->targetPlayer.TryGet()) {
        // A move aimed at the player has no presentation to wait for and takes effect at once.
        target->TriggerCardEffect(move);
        playedMove = true;
    } else {
        DebugLog("No target for this move");
    }
    BattleLog("--- Players move ended ---");
    co_await engine::EndOfFrame{};
    if (EncounterManager* manager = EncounterManager::Instance()) manager->RemoveMove(move.get());
    // A move that did not act is dropped too: left queued it would count below 0 for ever and be what
    // later dazes, interrupts and weakenings find.
    if (playedMove) co_await engine::WaitForSeconds{kPauseAfterMove};
}

// Picks who shows the move by its effect type and returns that presenter, so the caller can notice
// when it goes away. Each path either hands over to a presenter that reports back later or raises
// playerAnimationDone itself; a new path must do one of the two, or the caller waits without end.
EncounterCore::Presentation EncounterCore::PresentHeroMove(const MovePtr& move, EffectType effectType) {
    auto missing = [this](const char* presenter) {
        engine::Log::Warning(std::string("EncounterCore: no ") + presenter +
                             " presents the hero's move; it lands at once");
        // Raised directly rather than through PlayerAnimationComplete, so no win test runs at this
        // point.
        playerAnimationDone = true;
        return Presentation{};
    };
    if (IsProjectile(effectType)) {
        DebugLog("<color=blue>Is projectile routine</color>");
        PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
        if (!camera) return missing("PerspectiveCameraHandler");
        if (move->selectedPerps) {
            camera->StartMultiShotRoutine(move);
            return {engine::Ref<engine::Behaviour>(camera), true};
        }
        PerpManager* target = move->targetPerp.TryGet();
        camera->ProjectileRoutine(move, target && target->nameplate && target->nameplate->isImmuneToStun);
        return {engine::Ref<engine::Behaviour>(camera), false};
    }
    if (IsMelee(effectType)) {
        DebugLog("<color=blue>Is melee routine</color>");
        PerspectiveCameraHandler* camera = PerspectiveCameraHandler::Instance();
        if (!camera) return missing("PerspectiveCameraHandler");
        camera->MoveCameraToPerp(move);
        return {engine::Ref<engine::Behaviour>(camera), false};
    }
    if (effectType == EffectType::Daze || effectType == EffectType::Grenade) {
        DebugLog("<color=blue>Is thrown routine</color>");
        SetHeroAnimationState(*move);
        ThrownWeaponManager* thrown = ThrownWeaponManager::Instance();
        if (!thrown) return missing("ThrownWeaponManager");
        thrown->SetThrownMove(move);
        return {engine::Ref<engine::Behaviour>(thrown), false};
    }
    DebugLog("<color=blue>No set routine</color>");
    SetHeroAnimationState(*move);
    if (EffectsAgainstPerpHandler* feedback = EffectsAgainstPerpHandler::Instance()) {
        const bool lethal = move->moveEffect->isLethal;
        // The last argument is the perp itself when it is one of a selection, and null for a
        // single target.
        auto overlay = [&](PerpManager& perp, PerpManager* ofSelection) {
            feedback->TriggerDamageOverlay(perp.id, effectType, move->readyStance,
                                           perp.effectPosBody.TryGet(), lethal, move, ofSelection);
        };
        if (move->selectedPerps && !move->selectedPerps->empty()) {
            for (const auto& ref : *move->selectedPerps)
                if (PerpManager* perp = ref.TryGet()) overlay(*perp, perp);
        } else if (PerpManager* target = move->targetPerp.TryGet()) {
            overlay(*target, nullptr);
        }
    }
    // The overlays are started but not waited for, so the move lands straight away.
    playerAnimationDone = true;
    return {};
}

// Turns the move's area into hits. Double, Triple and All need targetPerp to be in the fight's
// list and do nothing if it is not there.
void EncounterCore::ApplyByArea(const MovePtr& move, bool selectionHit) {
    switch (move->areaOfEffect) {
        case AreaOfEffect::Single:
            if (PerpManager* target = move->targetPerp.TryGet()) target->EffectedByCard(move);
            break;
        case AreaOfEffect::Double:
        case AreaOfEffect::DoubleNonSubdued:
            DoubleAttack(move);
            break;
        case AreaOfEffect::Triple:
        case AreaOfEffect::TripleNonSubdued:
            TripleAttack(move);
            break;
        case AreaOfEffect::All:
        case AreaOfEffect::AllNonSubdued:
            AllAttack(move);
            break;
        case AreaOfEffect::Drag:
        case AreaOfEffect::NotSet:
            // A selection reaches its targets through the run of shots; one that no shots presented is
            // hit here, in the order it was picked, so that it still lands.
            if (move->selectedPerps && !selectionHit)
                for (const auto& ref : *move->selectedPerps)
                    if (PerpManager* perp = ref.TryGet()) HitPerp(*perp, move);
            break;
    }
}

// Hits the target and the perp after it in the list, not the one before. The target is hit even if
// it is subdued; the NonSubdued filter applies to the neighbour. With 3 perps and the target at 2,
// place 3 does not exist and the target alone is hit.
void EncounterCore::DoubleAttack(const MovePtr& move) {
    DebugLog("Double Attack");
    const AreaOfTarget area = FindArea(*move);
    if (area.at < 0) return;
    HitPerp(*area.perps[area.at], move);
    HitNeighbour(area, area.at + 1, move->areaOfEffect == AreaOfEffect::DoubleNonSubdued, move);
}

// Hits the target, then the perp after it, then the one before. With the target at 0 there is no
// place -1, so two perps at most are hit.
void EncounterCore::TripleAttack(const MovePtr& move) {
    DebugLog("Triple Attack");
    const AreaOfTarget area = FindArea(*move);
    if (area.at < 0) return;
    const bool nonSubdued = move->areaOfEffect == AreaOfEffect::TripleNonSubdued;
    HitPerp(*area.perps[area.at], move);
    HitNeighbour(area, area.at + 1, nonSubdued, move);
    HitNeighbour(area, area.at - 1, nonSubdued, move);
}

// Goes through the list from the front. Unlike Double and Triple, the NonSubdued filter here
// covers the target too, so a subdued target is passed over.
void EncounterCore::AllAttack(const MovePtr& move) {
    const AreaOfTarget area = FindArea(*move);
    if (area.at < 0) return;
    for (int i = 0; i < static_cast<int>(area.perps.size()); ++i)
        HitNeighbour(area, i, move->areaOfEffect == AreaOfEffect::AllNonSubdued, move);
}

engine::Routine EncounterCore::PerpToActRoutine(MovePtr move) {
    // Checked again after each wait, since the perp may go while its attack plays; a plain pointer
    // taken now could not tell.
    const engine::Ref<PerpManager> origin = move->originPerp;
    const std::string id = origin ? to_string(origin->id) : "?";
    BattleLog("--- Perp " + id + " move triggered ---");
    PerpManager* perp = origin.TryGet();
    const bool fallen = !perp || perp->isDead || perp->isKnockedOut || perp->isSubdued;
    // A fallen perp does not act, with one exception: a knocked-out perp may play the move marked
    // isKnockedOut.
    if (perp && (!fallen || (perp->isKnockedOut && move->isKnockedOut))) {
        if (!move->isKnockedOut) TellPerpMove(*perp, *move);
        if (move->targetPlayer) {
            // Both flags are lowered before the attack starts, so a signal left over from an
            // earlier perp cannot end the waits below too soon.
            perpAnimationDone = false;
            waitBeforePerpDamage = false;
            perp->MoveThePerp();
            while (!waitBeforePerpDamage && origin) co_await engine::EndOfFrame{};
            // The hit falls in the middle of the attack, once WaitBeforePerpDamageOver has been
            // called; the second wait lets the animation finish. If the perp goes during the first
            // wait, the hit still lands.
            if (PlayerCharacterManager* hero = move->targetPlayer.TryGet()) hero->TriggerCardEffect(move);
            while (!perpAnimationDone && origin) co_await engine::EndOfFrame{};
            if (!origin)
                engine::Log::Warning("EncounterCore: perp " + id + " went during its attack; its turn ends");
            if (PerpManager* picker = origin.TryGet()) picker->PickCard(false);
            playedMove = true;
        } else if (PerpManager* target = move->targetPerp.TryGet()) {
            target->EffectedByCard(move);
            co_await engine::WaitForSeconds{kPauseAfterPerpOnPerp};
            if (PerpManager* picker = origin.TryGet()) picker->PickCard(false);
            playedMove = true;
        } else {
            // Used up; the perp queues no further move.
            playedMove = true;
        }
    }
    BattleLog("--- Perp " + id + " move ended ---");
    co_await engine::EndOfFrame{};
    // A fallen perp's move can still be queued here; the next Tick finds its owner subdued, dead
    // or knocked out and removes it.
    if (!playedMove) co_return;
    if (EncounterManager* manager = EncounterManager::Instance()) manager->RemoveMove(move.get());
    co_await engine::WaitForSeconds{kPauseAfterMove};
}

// Plays one interrogation card: Korvan's line, the card's effect, the intimidation, the perp's
// answer, then the reward or the lost chance. The caller removes the move and counts it as played,
// even when this returns early.
engine::Routine EncounterCore::InterrogationRoutine(MovePtr move) {
    EncounterManager* manager = EncounterManager::Instance();
    PerpManager* perp = move->targetPerp.TryGet();
    if (!manager || !perp) {
        engine::Log::Warning("EncounterCore: an interrogation card has no perp to question; it does nothing");
        co_return;
    }
    const engine::Ref<PerpManager> target(perp);
    const std::string line = InterrogationLine(move->readyStance);
    if (manager->korvanInterrogationText) manager->korvanInterrogationText->SetText(line);
    ShowObject(manager->korvanInterrogationBubble, true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayKorvanInterrogationVO(move->readyStance, line);
    if (!line.empty()) FightMessages::Say("Korvan: \"" + line + "\"");

    // The effect is applied before the courage display is refreshed, so the display can show the
    // new value.
    perp->EffectedByCard(move);
    if (PerpHUDHandler* hud = PerpHUDHandler::Instance()) hud->UpdateCourage();
    // The intimidation plays from the card's animation state; its last state lets the perp answer.
    StartIntimidation(*move);
    while (!manager->readyForPerpAnswer) co_await engine::EndOfFrame{};
    co_await engine::WaitForSeconds{kWaitForPerpAnswer};

    // Read once the answer is ready and kept, because the reward, the animation and the ending all
    // depend on it after further waits.
    const bool success = manager->didInterrogationSucceed;
    if (manager->perpInterrogationBubble)
        if (PerpManager* answering = target.TryGet())
            manager->perpInterrogationBubble->transform()->SetPosition(answering->transform()->position() +
                                                                        kPerpBubbleOffset);
    ShowObject(manager->perpInterrogationBubble, true);
    const std::string answer = manager->perpInterrogationText ? manager->perpInterrogationText->text : "";
    if (!answer.empty()) {
        FightMessages::Say(FightMessages::Name(target.TryGet()) + ": \"" + answer + "\"");
    } else if (!reportedNoAnswer_) {
        reportedNoAnswer_ = true;
        engine::Log::Warning("EncounterCore: no answer phrase for the interrogated perp; it answers nothing and "
                             "the interrogation goes on");
    }
    KorvanDeckManager* decks = KorvanDeckManager::Instance();
    if (success) {
        if (decks) decks->SucceededInterrogationChance();
        Player* player = Player::Instance();
        // The player's total and the encounter's cluesEarned go up together; without a Player, the
        // encounter's count still rises.
        if (player) ++player->varnels;
        ++manager->cluesEarned;
        DebugLog("<color=green>SUCCESSFUL INTERROGATION! You now have " + to_string(player ? player->varnels : 0) +
                 " clue card(s)</color>");
        FightMessages::Say(FightMessages::Name(target.TryGet()) + " breaks: Korvan wins a clue card.");
    } else if (decks) {
        decks->FailedInterrogationChance();
    }
    co_await engine::WaitForSeconds{kWaitAfterAnswer};
    if (PlayerCharacterManager* hero = PlayerCharacterManager::Instance()) {
        if (ModelAnimationController* model = hero->fpsKorvanAnimController.TryGet())
            model->SetAnimationState(move->modelAnimState);
        co_await engine::WaitForSeconds{kWaitAfterAnswer};
    }
    ShowObject(manager->korvanInterrogationBubble, false);
    ShowObject(manager->perpInterrogationBubble, false);
    if (success) {
        // Lowered before the object is switched on, so the wait below can end only on a signal
        // from this showing.
        manager->clueCardWonAnimComplete = false;
        if (manager->clueCardWonAnimObj) {
            manager->clueCardWonAnimObj->SetActive(true);
            while (!manager->clueCardWonAnimComplete) co_await engine::EndOfFrame{};
        } else {
            engine::Log::Warning("EncounterCore: no clue-card-won animation to show; the interrogation goes on");
        }
    }
    // Must be lowered before the next card is played, or its wait for the perp's answer would end
    // at once.
    manager->readyForPerpAnswer = false;
    if (!decks) co_return;
    // A success ends the interrogation. After a failure it goes on while chances and a playable
    // card remain: with 3 chances, an index of 3 means all are used, while at 1 another card may
    // be played.
    if (success) {
        decks->InterrogationOver();
    } else if (decks->interrogationChanceIndex == static_cast<int>(decks->interrogationChances.size())) {
        decks->InterrogationOver();
    } else if (!decks->HasPlayableInterrogationCard()) {
        // With no card left to play and no chance used up, the interrogation could not go on or end.
        FightMessages::Say("Korvan has no interrogation card left to play.");
        decks->InterrogationOver();
    }
}

// Returns an empty string when there is no text for the stance; the caller then shows an empty
// bubble and says nothing in the messages. The set's insert succeeds once per stance, so each
// missing line is reported a single time.
std::string EncounterCore::InterrogationLine(KorvanReadyStance stance) {
    LocalizedTextHandler* text = LocalizedTextHandler::Instance();
    std::string line = text ? text->GetRandomInterrogationString(stance) : std::string();
    if (line.empty() && reportedLineStances_.insert(stance).second)
        engine::Log::Warning("EncounterCore: no interrogation line for the stance " + engine::EnumName(stance) +
                             "; Korvan questions the perp without one");
    return line;
}

void EncounterCore::StartIntimidation(const Move& move) {
    EncounterManager* manager = EncounterManager::Instance();
    PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
    ModelAnimationController* model = hero ? hero->fpsKorvanAnimController.TryGet() : nullptr;
    if (model && model->isActiveAndEnabled()) {
        // readyForPerpAnswer is left alone here: the caller waits until the animation's last state
        // raises it.
        model->SetAnimationState(move.modelAnimState);
        return;
    }
    // Without the first-person model no intimidation plays: the perp answers at once.
    if (!reportedNoIntimidation_) {
        reportedNoIntimidation_ = true;
        engine::Log::Warning("EncounterCore: no first-person model plays the intimidation; the perp answers at once");
    }
    // Stands in for the signal of the animation that does not play; without it
    // InterrogationRoutine would wait for ever.
    if (manager) manager->readyForPerpAnswer = true;
}

// The signal that the hero's presentation is over. The win test runs inside this call, while the
// waiting PlayerToActRoutine applies the area effect afterwards, so the test does not yet see what
// ApplyByArea does for this move.
void EncounterCore::PlayerAnimationComplete() {
    playerAnimationDone = true;
    if (!EncounterManager::Instance()) return;
    if (Encounter* encounter = Encounter::instance.TryGet()) encounter->CheckForEnd();
}

// Ends the second wait of PerpToActRoutine, after which the perp picks its next card.
void EncounterCore::PerpAnimationComplete() {
    perpAnimationDone = true;
}

// Despite the name, true means that the wait is over: PerpToActRoutine now applies the perp's hit
// to the hero. It has to come before the end of the animation, as the routine waits for the two in
// that order.
void EncounterCore::WaitBeforePerpDamageOver() {
    waitBeforePerpDamage = true;
}

}  // namespace game
