#pragma once
#include <string>
#include <vector>

#include "game/presentation/AudioManager.h"
#include "game/presentation/WeaponName.h"

namespace game {

// The clip family of a perp weapon: none for the silent and retired weapons and for values outside the
// enumeration; the retired ones are reported.
struct EnemyWeaponSound {
    std::vector<std::string> AudioManager::*clips = nullptr;
    bool retired = false;
};

class EnemyWeaponSounds {
public:
    static EnemyWeaponSound Find(WeaponName weapon);
};

}  // namespace game
