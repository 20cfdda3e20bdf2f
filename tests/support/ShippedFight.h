#pragma once
// A fight presented by the shipped scenes, for content checks and benchmarks: the encounter's camera and
// hit feedback, the hero models, and three perps on the standard rig with moves queued far ahead.
#include <vector>

#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "tests/support/FightWorld.h"

namespace testsupport {

struct ShippedFight {
    FightWorld w;
    std::vector<game::PerpManager*> perps;

    ShippedFight() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        engine::Destroy(w.camera->gameObject());
        w.AddHeroModels();
        w.engine->Scenes().LoadScene("Encounter", engine::LoadSceneMode::Additive);
        w.camera = game::PerspectiveCameraHandler::Instance();
        for (int i = 0; i < 3; ++i) {
            auto* perp = w.AddPerp(100000, 0, {PerpAttackCard(50, 1)});
            perp->transform()->SetPosition({-6.0f + 6.0f * static_cast<float>(i), 0, 40});
            w.AddRig(perp, false, "Idle3_Parts Off");
            perp->PickCard(true);  // a move that stays queued long after the hero's
            perps.push_back(perp);
        }
        w.engine->RunFrame();
    }
};

}  // namespace testsupport
