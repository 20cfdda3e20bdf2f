/*
 * Adds four card components to the engine's type registry. The names are separate literals, so
 * renaming a class does not change the name it is registered under.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/core/CardCostAndAmountHandler.h"
#include "game/core/CardDatabase.h"
#include "game/core/CoreTypes.h"
#include "game/core/StyleCanvasCard.h"
#include "game/core/StyleCard.h"

namespace game {

void RegisterCardTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<CardDatabase>("CardDatabase");
    r.Register<CardCostAndAmountHandler>("CardCostAndAmountHandler");
    r.Register<StyleCard>("StyleCard");
    r.Register<StyleCanvasCard>("StyleCanvasCard");
}

}  // namespace game
