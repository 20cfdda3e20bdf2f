#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/loop/Routine.h"
#include "game/combat/PerpManager.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/presentation/PerpCreator.h"

namespace testsupport {

// A perp whose attack plays a named animation of its rig through its PerpCreator, as the perp's attack
// routine does: the rig's damage event lands the hit, and the attack's end, its duration later, ends the
// perp's turn. A rig without the animation ends the turn at once, the damage landing.
class RigAttackPerp : public game::PerpManager {
public:
    std::string attack = "Knife_Attack";
    std::string then = "Knife_Idle";
    int attacksStarted = 0;

    void MoveThePerp() override {
        ++attacksStarted;
        StartCoroutine(Attack());
    }

private:
    static game::EncounterCore* Core() {
        game::EncounterManager* manager = game::EncounterManager::Instance();
        return manager ? manager->encounterCore.TryGet() : nullptr;
    }
    engine::Routine Attack() {
        // PerpCreator names the missing animation in its one log line.
        if (!perpCreator || !perpCreator->ChangePerpAnimation(attack, false)) {
            if (game::EncounterCore* core = Core()) core->WaitBeforePerpDamageOver();
            if (game::EncounterCore* core = Core()) core->PerpAnimationComplete();
            co_return;
        }
        perpCreator->AddPerpAnimation(then, false);
        const float duration = perpCreator->perpSkeleAnim->FindAnimation(attack)->duration;
        co_await engine::EndOfFrame{};
        co_await engine::WaitForSeconds{duration};
        if (game::EncounterCore* core = Core()) core->PerpAnimationComplete();
    }
};

}  // namespace testsupport
