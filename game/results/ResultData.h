#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/BaseCard.h"
#include "game/encounter/BonusRewards.h"

namespace game {

// One card won as duplicates: the card table's own record and how many copies came with it.
struct CardDuplicates {
    std::shared_ptr<BaseCard> duplicateSelected;
    int32_t amountOfDuplicatesGiven = 0;
};

// What a won encounter paid. A value: the results screens read the copy the fight's manager keeps.
struct ResultData {
    int32_t perpsKilled = 0;
    int32_t perpsArrested = 0;  // knocked-out perps are counted here by the callers
    int32_t creditsEarned = 0;  // after the bonus and the advert doubling
    int32_t xpEarned = 0;
    int32_t cluesEarned = 0;
    int32_t eaglesEarned = 0;
    std::shared_ptr<BaseCard> newCardEarned;                 // a story chapter's reward card
    std::vector<std::shared_ptr<BaseCard>> duplicateEarned;  // never filled
    std::vector<std::shared_ptr<BaseCard>> medPack;          // one entry per medipack won
    std::vector<std::shared_ptr<BaseCard>> armourPack;       // one entry per armour pack won
    std::vector<std::shared_ptr<BaseCard>> grenadeEarned;    // at most one card
    std::vector<CardDuplicates> actionCardsEarned;           // one entry per distinct card
    std::vector<CardDuplicates> traitCardsEarned;
    std::vector<std::shared_ptr<BaseCard>> interrogationCardsEarned;  // a card may stand several times
    std::shared_ptr<BonusRewards> bonusReward;
};

}  // namespace game
