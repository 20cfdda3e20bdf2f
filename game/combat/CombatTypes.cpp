/*
 * Puts the combat components into the shared type registry, each under a string equal to its class
 * name; RegisterGameTypes calls it along with the functions of the other areas.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpGenerator.h"
#include "game/combat/PerpManager.h"
#include "game/combat/PerpSelection.h"
#include "game/core/CoreTypes.h"
#include "game/presentation/PerpCreator.h"

namespace game {

void RegisterCombatTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<NameplateManager>("NameplateManager");
    registry.Register<PerpManager>("PerpManager");
    registry.Register<PerpGenerator>("PerpGenerator");
    registry.Register<PerpSelection>("PerpSelection");
}

}  // namespace game
