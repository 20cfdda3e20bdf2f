/*
 * Maps a difficulty index to the matching field of a chapter record, so that callers need not name
 * the separate fields for each difficulty. The lookups that return pointers point into the chapter
 * passed in: their results last only as long as that record and must be tested for null before
 * use.
 */
#pragma once
// A chapter's flags and rewards by difficulty index: 0 Easy, 1 Medium, 2 Hard. Any other index names
// no difficulty: nothing is open, bought or rewarded there.
#include "game/encounter/BaseEncounter.h"

namespace game {

inline bool IsUnlockedOn(const BaseEncounter& chapter, int difficulty) {
    switch (difficulty) {
        case 0:
            return chapter.isStoryUnlockedEasy;
        case 1:
            return chapter.isStoryUnlockedMedium;
        case 2:
            return chapter.isStoryUnlockedHard;
        default:
            return false;
    }
}

inline bool* PurchasedFlag(BaseEncounter& chapter, int difficulty) {
    switch (difficulty) {
        case 0:
            return &chapter.scenario.hasPurchasedStoryEasy;
        case 1:
            return &chapter.scenario.hasPurchasedStoryMedium;
        case 2:
            return &chapter.scenario.hasPurchasedStoryHard;
        default:
            return nullptr;
    }
}

// Takes a mutable chapter only because PurchasedFlag does; nothing is written here. An index such
// as 3 gives a null flag and so reads as not bought.
inline bool IsPurchasedOn(BaseEncounter& chapter, int difficulty) {
    const bool* flag = PurchasedFlag(chapter, difficulty);
    return flag && *flag;
}

inline const EncounterRewards* RewardsOn(const BaseEncounter& chapter, int difficulty) {
    switch (difficulty) {
        case 0:
            return &chapter.encounterRewards;
        case 1:
            return &chapter.mediumEncounterRewards;
        case 2:
            return &chapter.hardEncounterRewards;
        default:
            return nullptr;
    }
}

}  // namespace game
