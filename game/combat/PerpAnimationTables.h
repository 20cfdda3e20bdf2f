#pragma once
// The rig animations a perp's behaviour plays, by the names the rigs carry: the idle that follows a
// move choice for the move's weapon, and the attack that follows the idle (or its recoil) on the
// perp's turn. The standard and the heavy rig name theirs apart.
#include <string_view>

#include "game/presentation/WeaponName.h"

namespace game {

struct PerpAttackRow {
    enum class Sound { Weapon, Punch };
    std::string_view idle;
    std::string_view recoil;
    std::string_view attack;  // empty: a punch, right or left by a draw
    std::string_view then;
    Sound sound = Sound::Weapon;
    bool shouts = false;
};

class PerpAnimationTables {
public:
    // Empty for a weapon the rig has no idle for.
    static std::string_view IdleFor(WeaponName weapon, bool heavyRig);
    // Null for an animation no attack follows.
    static const PerpAttackRow* AttackFor(std::string_view current, bool heavyRig);
};

}  // namespace game
