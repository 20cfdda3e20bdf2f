#include "engine/reflect/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"

namespace game {

void RegisterHeroTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<KorvanDeckManager>("KorvanDeckManager");
    registry.Register<CardManager>("CardManager");
}

}  // namespace game
