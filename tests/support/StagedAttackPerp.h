#pragma once
#include "engine/loop/Routine.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"

namespace testsupport {

// A perp whose attack is a test presenter: its hit moment comes a number of frames after the attack
// starts and its end some frames later, as a rig's attack animation would raise them.
class StagedAttackPerp : public game::PerpManager {
public:
    int framesToHit = 3;
    int framesToEnd = 6;
    int attacksStarted = 0;

    void MoveThePerp() override {
        ++attacksStarted;
        StartCoroutine(Attack(framesToHit, framesToEnd));
    }

private:
    static game::EncounterCore* Core() {
        game::EncounterManager* manager = game::EncounterManager::Instance();
        return manager ? manager->encounterCore.TryGet() : nullptr;
    }
    engine::Routine Attack(int toHit, int toEnd) {
        for (int i = 0; i < toHit; ++i) co_await engine::NextFrame{};
        if (game::EncounterCore* core = Core()) core->WaitBeforePerpDamageOver();
        for (int i = toHit; i < toEnd; ++i) co_await engine::NextFrame{};
        if (game::EncounterCore* core = Core()) core->PerpAnimationComplete();
    }
};

}  // namespace testsupport
