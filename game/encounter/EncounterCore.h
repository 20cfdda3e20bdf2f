#pragma once
#include <set>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "game/core/CardEnums.h"
#include "game/encounter/Move.h"

namespace game {

class EncounterManager;
class PerpManager;

// The fight's tick engine. The core routine sorts the queue once, resolves every move whose count is 0
// (the hero's first), waits one tick, counts every move down and drops those of fallen perps, and stops
// after the pass in which the hero's move resolved. The turns wait on signals the presentation raises.
class EncounterCore : public engine::Behaviour {
public:
    engine::Coroutine coreRoutine;
    float tickTimer = 1.0f;           // seconds between two ticks
    bool waitingOnKorvansGo = false;  // the hero's move is queued and has not resolved yet
    bool playedMove = false;          // the move being resolved has acted
    bool playerAnimationDone = false;
    bool perpAnimationDone = false;
    bool waitBeforePerpDamage = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("tickTimer", tickTimer);
    }

    void StartCoreRoutine(bool fromPerp);
    void StopCoreRoutine();
    bool HasKorvanPlayedMove() const { return waitingOnKorvansGo; }

    engine::Routine CoreRoutine();
    engine::Routine PlayerToActRoutine(MovePtr move);
    engine::Routine PerpToActRoutine(MovePtr move);
    // One interrogation card on the interrogated perp: the hero's line, the courage it costs the perp,
    // the perp's answer once the intimidation has played, the chance lamp, and the close after a success
    // or the last chance.
    engine::Routine InterrogationRoutine(MovePtr move);
    void DoubleAttack(const MovePtr& move);
    void TripleAttack(const MovePtr& move);
    void AllAttack(const MovePtr& move);

    // Signals of the presentation.
    void PlayerAnimationComplete();
    void PerpAnimationComplete();
    void WaitBeforePerpDamageOver();

private:
    // What presents a hero's move: the presenter whose routine ends in PlayerAnimationComplete (none
    // when the move lands at once), and whether its shots hit the selection themselves.
    struct Presentation {
        engine::Ref<engine::Behaviour> presenter;
        bool hitsSelection = false;
    };
    Presentation PresentHeroMove(const MovePtr& move, EffectType effectType);
    void ApplyByArea(const MovePtr& move, bool selectionHit);
    void Tick(EncounterManager& manager);
    // The hero's line for the card's stance; "" (logged once per stance) when there is none.
    std::string InterrogationLine(KorvanReadyStance stance);
    // Starts the intimidation on the first-person model; without one the perp may answer at once.
    void StartIntimidation(const Move& move);

    std::set<KorvanReadyStance> reportedLineStances_;
    bool reportedNoAnswer_ = false;  // an interrogated perp had no phrase to answer with
    bool reportedNoIntimidation_ = false;
};

// Recoil, then the move's effect, on one perp.
void HitPerp(PerpManager& perp, const MovePtr& move);

}  // namespace game
