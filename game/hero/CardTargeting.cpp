/*
 * Turns a card's main effect and the pointer position into a target: the effect tells perps from
 * hero, each side has its own camera lookup, and a ray through that camera finds the hit. Nothing
 * is cached, so a camera shown or hidden between calls counts at once. A null camera can go
 * straight into RayFromPointer, which then returns no hit.
 */
#include "game/hero/CardTargeting.h"

#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/object/GameObject.h"
#include "game/presentation/CardCam.h"
#include "game/presentation/EnvironmentCameraHandler.h"

namespace game {

std::optional<bool> AimedAtPerps(CardEffect::EffectType effect) {
    switch (effect) {
        case CardEffect::EffectType::Damage:
        case CardEffect::EffectType::Daze:
        case CardEffect::EffectType::Special:
        case CardEffect::EffectType::Courage:
        case CardEffect::EffectType::PsiDamage:
        case CardEffect::EffectType::ArmourPiercing:
        case CardEffect::EffectType::CharacterCard:
            return true;
        case CardEffect::EffectType::Armour:
        case CardEffect::EffectType::Dodge:
        case CardEffect::EffectType::Health:
            return false;
    }
    // Reached by values not listed above. Callers must read the held value, since an optional
    // holding false, meaning the hero, still tests as true.
    return std::nullopt;
}

// Daze, Courage and PsiDamage give false here although AimedAtPerps gives true for them.
bool PlayedOnTheSelection(CardEffect::EffectType effect) {
    return effect == CardEffect::EffectType::Damage || effect == CardEffect::EffectType::Special ||
           effect == CardEffect::EffectType::ArmourPiercing ||
           effect == CardEffect::EffectType::CharacterCard;
}

bool BodyCamShown() {
    const EnvironmentCameraHandler* handler = EnvironmentCameraHandler::Instance();
    return handler && handler->perpBodyCam && handler->perpBodyCam->activeInHierarchy();
}

engine::Camera* PerpPickCamera() {
    // BodyCamShown has already checked the handler and its object; a shown object without a Camera
    // component falls back to the main camera.
    if (BodyCamShown())
        if (auto* camera = EnvironmentCameraHandler::Instance()->perpBodyCam->GetComponent<engine::Camera>())
            return camera;
    return engine::Camera::main();
}

engine::Camera* HeroPickCamera() {
    const CardCam* holder = CardCam::Instance();
    return holder ? holder->cardCam.TryGet() : nullptr;
}

std::optional<engine::RayHit> RayFromPointer(const engine::Camera* camera) {
    if (!camera) return std::nullopt;
    const engine::Vector2 p = engine::Input::pointerPosition();
    return engine::Physics::Raycast(camera->ScreenPointToRay({p.x, p.y, 0}));
}

}  // namespace game
