#pragma once
// The shipped scenes with the patrol screen open, and the alert variants a test offers on its board.
#include <string>
#include <vector>

#include "game/encounter/CodeAlertSetup.h"
#include "game/encounter/CodeAlertTimer.h"
#include "game/encounter/CodeDatabase.h"
#include "game/menus/TarvosMap.h"
#include "tests/game/encounter/EncounterTestWorld.h"

namespace patroltest {

// A variant open from level 1, drawn from three shipped perps on the fist deck in environment 1.
inline game::CodeDetails Variant(const std::string& offence, int minPerps = 1, int maxPerps = 3) {
    game::CodeDetails d;
    d.offence = offence;
    d.criminals = {"rioter"};
    d.codeAlertDescription = "rioting in {1}.";
    d.possibleDecksToUse = {{1, 0}};
    d.minPerpAmount = minPerps;
    d.maxPerpAmount = maxPerps;
    d.environmentIdentifiers = {1};
    d.perpIdPools = {0, 1, 2, 3, 4, 5, 8, 9, 10};
    d.unlockAtPlayerLevel = 1;
    return d;
}

struct PatrolWorld : encountertest::EncounterWorld {
    game::TarvosMap* map = game::TarvosMap::Instance();

    // The board as the map fills it at its first activation; an empty list keeps the shipped alerts.
    explicit PatrolWorld(std::vector<game::CodeDetails> variants = {},
                         engine::AdSimulation ads = {0.5, 1, engine::AdOutcome::Reward, false})
        : EncounterWorld(11, ads) {
        if (!variants.empty()) {
            auto family = std::make_shared<game::BaseCode>();
            family->code.codeDetails = std::move(variants);
            game::CodeDatabase::Instance()->baseCode = {family};
        }
        game::MainMenuCanvas::Instance()->ShowPatrol(false);
        engine->RunFrame();
        map = game::TarvosMap::Instance();
    }
    game::CodeAlertSetup* Setup(size_t i) const {
        return map->codeAlerts[i]->GetComponent<game::CodeAlertSetup>();
    }
    game::CodeAlertTimer* Timer(size_t i) const {
        return map->codeAlerts[i]->GetComponent<game::CodeAlertTimer>();
    }
};

}  // namespace patroltest
