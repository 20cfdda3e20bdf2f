#include "engine/reflect/TypeRegistry.h"
#include "game/combat/NameplateManager.h"
#include "game/core/CoreTypes.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/KorvanTrait.h"
#include "game/hero/PlayerHeadAnimController.h"
#include "game/hero/PlayerCharacterManager.h"

namespace game {

void RegisterHeroTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<KorvanDeckManager>("KorvanDeckManager");
    registry.Register<CardManager>("CardManager");
    registry.Register<PlayerCharacterManager>("PlayerCharacterManager");
    registry.Register<KorvanTrait>("KorvanTrait");
    registry.Register<PlayerHeadAnimController>("PlayerHeadAnimController");
}

}  // namespace game
