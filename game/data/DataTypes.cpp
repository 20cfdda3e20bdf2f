/*
 * Enters the text handler, the data file versions and the AWS setup in the engine's type registry,
 * each under its own class name as a string.
 */
#include "game/data/DataTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/AWSInitialization.h"
#include "game/data/DataFileVersions.h"
#include "game/data/LocalizedTextHandler.h"

namespace game {

void RegisterDataTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<LocalizedTextHandler>("LocalizedTextHandler");
    registry.Register<DataFileVersions>("DataFileVersions");
    registry.Register<AWSInitialization>("AWSInitialization");
}

}  // namespace game
