#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "game/core/CardEnums.h"

namespace game {

// The main effect of one card level. Shared: a move made from the card refers to this very object.
struct CardEffect {
    // What the effect does; not the card's delivery (game::EffectType).
    enum class EffectType : int32_t {
        Armour = 0,
        Damage = 1,
        Daze = 2,
        Dodge = 3,
        Health = 4,
        Special = 5,  // the hero's arrest
        Courage = 6,
        PsiDamage = 7,
        ArmourPiercing = 8,
        CharacterCard = 9,
    };

    EffectType effectType = EffectType::Armour;
    int32_t effectValue = 0;
    bool isLethal = true;
    CharacterCardType characterCardType = CharacterCardType::None;
    // Damage to each dragged target in turn; its length is how many targets can be picked.
    std::optional<std::vector<int32_t>> draggingDamage;
    std::optional<std::vector<int32_t>> originalDraggingDamage;

    template <class V>
    void Reflect(V& v) {
        v("effectType", effectType);
        v("effectValue", effectValue);
        v("isLethal", isLethal);
        v("characterCardType", characterCardType);
        v("draggingDamage", draggingDamage);
        v("originalDraggingDamage", originalDraggingDamage);
    }
};

}  // namespace game

ENGINE_ENUM_NAMES(game::CardEffect::EffectType, {game::CardEffect::EffectType::Armour, "Armour"},
                  {game::CardEffect::EffectType::Damage, "Damage"},
                  {game::CardEffect::EffectType::Daze, "Daze"},
                  {game::CardEffect::EffectType::Dodge, "Dodge"},
                  {game::CardEffect::EffectType::Health, "Health"},
                  {game::CardEffect::EffectType::Special, "Special"},
                  {game::CardEffect::EffectType::Courage, "Courage"},
                  {game::CardEffect::EffectType::PsiDamage, "PsiDamage"},
                  {game::CardEffect::EffectType::ArmourPiercing, "ArmourPiercing"},
                  {game::CardEffect::EffectType::CharacterCard, "CharacterCard"});
