#pragma once
#include "game/core/SecondaryEffects.h"
#include "game/encounter/Move.h"

namespace game {

class NameplateManager;

// What each secondary-effect type does on a plate: when its roll succeeds, on each activation, and when
// the last running entry of the type ends. "The plate" is the one that rolled: the plate that was hit,
// or the dodging combatant's. Types are known values of the enum; the plate skips any other.
class SecondaryEffectRules {
public:
    static void Apply(NameplateManager& plate, const SecondaryEffects& entry, const MovePtr& move);
    static void Activate(NameplateManager& plate, const SecondaryEffects& entry);
    static void End(NameplateManager& plate, SecondaryEffectType type);

private:
    static void Ricochet(NameplateManager& plate, const SecondaryEffects& entry, const Move& move);
};

}  // namespace game
