/*
 * Orders cards by id and finds the row of a card's current level, reading an absent level list as
 * an empty one.
 */
#include "game/core/BaseCard.h"

#include <algorithm>

namespace game {

int BaseCard::CompareTo(const BaseCard* other) const {
    if (!other) return 1;
    if (id < other->id) return -1;
    return id > other->id ? 1 : 0;
}

int BaseCard::LevelCount() const {
    return cardLevel ? static_cast<int>(cardLevel->size()) : 0;
}

std::shared_ptr<CardLevel> BaseCard::CurrentLevelRow() const {
    const int count = LevelCount();
    if (count == 0) return nullptr;
    // With 5 rows, level 9 gives index 4 and level 0 gives index 0. The count check above comes
    // first, as clamp needs its lower limit not above its upper.
    return (*cardLevel)[static_cast<size_t>(std::clamp(currentLevel, 1, count) - 1)];
}

}  // namespace game
