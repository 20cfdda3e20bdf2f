#include "engine/reflect/TypeRegistry.h"
#include "game/core/CardCostAndAmountHandler.h"
#include "game/core/CardDatabase.h"
#include "game/core/CoreTypes.h"

namespace game {

void RegisterCardTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<CardDatabase>("CardDatabase");
    r.Register<CardCostAndAmountHandler>("CardCostAndAmountHandler");
}

}  // namespace game
