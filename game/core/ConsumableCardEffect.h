/*
 * Plain data for a consumable's effect: what kind it is, how much it gives and what happens on
 * use, with name tables for both enums. A default object is an Xp effect of value 0 with Cooldown.
 */
#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// Carried with a card; nothing in the game reads it.
struct ConsumableCardEffect {
    // The numbers are written out so that reordering the enumerators does not change their values.
    enum class ConsumableEffectType : int32_t { Xp = 0, Credits = 1, JudgeJewels = 2 };
    enum class OnConsumeEffect : int32_t { Cooldown = 0, DestorySelf = 1 };

    ConsumableEffectType consumableEffectType = ConsumableEffectType::Xp;
    int32_t consumableCardEffectValue = 0;
    OnConsumeEffect onConsumeEffect = OnConsumeEffect::Cooldown;

    template <class V>
    void Reflect(V& v) {
        v("consumableEffectType", consumableEffectType);
        v("consumableCardEffectValue", consumableCardEffectValue);
        v("onConsumeEffect", onConsumeEffect);
    }
};

}  // namespace game

// The tables stand outside the namespace, hence the full qualification. A new enumerator needs its
// own entry here to have a name.
ENGINE_ENUM_NAMES(game::ConsumableCardEffect::ConsumableEffectType,
                  {game::ConsumableCardEffect::ConsumableEffectType::Xp, "Xp"},
                  {game::ConsumableCardEffect::ConsumableEffectType::Credits, "Credits"},
                  {game::ConsumableCardEffect::ConsumableEffectType::JudgeJewels, "JudgeJewels"});
ENGINE_ENUM_NAMES(game::ConsumableCardEffect::OnConsumeEffect,
                  {game::ConsumableCardEffect::OnConsumeEffect::Cooldown, "Cooldown"},
                  {game::ConsumableCardEffect::OnConsumeEffect::DestorySelf, "DestorySelf"});
