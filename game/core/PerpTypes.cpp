/*
 * Enters the perp and armoury components in the engine's type registry, each under its class name.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/core/ArmouryCreator.h"
#include "game/core/ArmouryDatabase.h"
#include "game/core/CoreTypes.h"
#include "game/core/CreatePerpCardFromArmouryEntry.h"
#include "game/core/PerpCardDatabase.h"
#include "game/core/PerpDatabase.h"
#include "game/core/PerpDeckDatabase.h"
#include "game/presentation/PerpAtlasDatabase.h"
#include "game/presentation/PerpWeaponDatabase.h"

namespace game {

// Has to run before anything looks these types up by name. The string is the key, so a class can
// be renamed freely while its string stays, but a changed string no longer matches data that uses
// the old one.
void RegisterPerpTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<PerpCardDatabase>("PerpCardDatabase");
    registry.Register<PerpDatabase>("PerpDatabase");
    registry.Register<PerpDeckDatabase>("PerpDeckDatabase");
    registry.Register<ArmouryDatabase>("ArmouryDatabase");
    registry.Register<ArmouryCreator>("ArmouryCreator");
    registry.Register<PerpAtlasDatabase>("PerpAtlasDatabase");
    registry.Register<PerpWeaponDatabase>("PerpWeaponDatabase");
    registry.Register<CreatePerpCardFromArmouryEntry>("CreatePerpCardFromArmouryEntry");
}

}  // namespace game
