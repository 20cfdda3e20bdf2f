#pragma once

namespace game {

// One row of the hero's level table; row i describes level i + 1 and is found by position.
struct LevelData {
    int korvanLevel = 0;  // informational only
    int health = 0;
    int armour = 0;
    int xpNextLevel = 0;  // 0 or less: the level cap, no further level-up
    int credits = 0;      // paid on reaching this level

    template <class V>
    void Reflect(V& v) {
        v("korvanLevel", korvanLevel);
        v("health", health);
        v("armour", armour);
        v("xpNextLevel", xpNextLevel);
        v("credits", credits);
    }
};

}  // namespace game
