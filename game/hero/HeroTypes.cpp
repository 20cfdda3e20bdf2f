/*
 * Enters the hero's behaviours in the engine's type registry, each under a string equal to its
 * class name. All but one go through the single registry instance; the card info hook goes to the
 * animation system instead. InterrogationOver is the one method bound by name here, so the string
 * and the member pointer have to be kept in step by hand.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/combat/NameplateManager.h"
#include "game/core/CoreTypes.h"
#include "game/hero/CardInfoInteractionBehaviour.h"
#include "game/hero/CardManager.h"
#include "game/hero/CardScreenScaler.h"
#include "game/hero/CharacterCardHandler.h"
#include "game/hero/DragRotator.h"
#include "game/hero/DragRotatorAxisInfo.h"
#include "game/hero/DragRotatorInfo.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/KorvanTrait.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/hero/PlayerHeadAnimController.h"

namespace game {

// Has to run before anything looks one of these types up by name.
void RegisterHeroTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    // The interrogation's way out is bound to its close.
    registry.Register<KorvanDeckManager>("KorvanDeckManager")
        .Method("InterrogationOver", &KorvanDeckManager::InterrogationOver);
    registry.Register<CardManager>("CardManager");
    registry.Register<PlayerCharacterManager>("PlayerCharacterManager");
    registry.Register<KorvanTrait>("KorvanTrait");
    registry.Register<PlayerHeadAnimController>("PlayerHeadAnimController");
    registry.Register<CharacterCardHandler>("CharacterCardHandler");
    registry.Register<CardScreenScaler>("CardScreenScaler");
    registry.Register<DragRotatorAxisInfo>("DragRotatorAxisInfo");
    registry.Register<DragRotatorInfo>("DragRotatorInfo");
    registry.Register<DragRotator>("DragRotator");
    engine::AnimationSystem::RegisterHook<CardInfoInteractionBehaviour>("CardInfoInteractionBehaviour");
}

}  // namespace game
