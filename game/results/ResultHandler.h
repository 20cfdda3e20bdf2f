#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"
#include "game/encounter/BonusRewards.h"
#include "game/results/ResultData.h"

namespace game {

class PerpManager;

// Turns a won encounter into rewards and pays them at once: credits and experience per perp, a code
// alert's bonus, duplicate cards drawn within a budget set by the skulls, the daily and commendation
// counters; then saves. Levelling up is left to the top bar.
class ResultHandler : public MonoSingleton<ResultHandler> {
public:
    using CardPtr = std::shared_ptr<BaseCard>;
    using CardList = std::vector<CardPtr>;
    using PerpList = std::vector<engine::Ref<PerpManager>>;

    bool hasWatchedAdvert = false;  // a double-credits advert was watched for this encounter
    int32_t arrestCreditMultiplication = 8;
    int32_t arrestXpMultiplication = 10;
    int32_t killedXpMultiplication = 8;
    // The card budget of each skull rating.
    int32_t oneSkullCardLimit = 0;
    int32_t twoSkullCardLimit = 0;
    int32_t threeSkullCardLimit = 0;
    int32_t fourSkullCardLimit = 0;
    int32_t fiveSkullCardLimit = 0;
    int32_t pointLimit = 0;  // budget still to spend in the running draw
    // Unlocked cards by rarity, rebuilt for every draw and shuffled in place by it.
    CardList possibleCommonCards;
    CardList possibleUncommonCards;
    CardList possibleRareCards;
    CardList possibleEpicCards;
    CardList possibleLegendaryCards;
    CardList possibleCommonTraitCards;
    CardList possibleUncommonTraitCards;
    CardList possibleRareTraitCards;
    CardList possibleEpicTraitCards;
    CardList possibleLegendaryTraitCards;
    ResultData resultData;  // the calculation in progress, and the last one
    CardList interrogationCards;
    int32_t interrogationPolygraphPercentage = 0;
    int32_t interrogationHandGunIntimidatePercentage = 0;
    int32_t interrogationFistIntimidatePercentage = 0;
    int32_t interrogationNightstickIntimidatePercentage = 0;
    int32_t interrogationPolygraphIndex = 0;
    int32_t interrogationHandGunIntimidateIndex = 0;
    int32_t interrogationFistIntimidateIndex = 0;
    int32_t interrogationNightstickIntimidateIndex = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("arrestCreditMultiplication", arrestCreditMultiplication);
        v("arrestXpMultiplication", arrestXpMultiplication);
        v("killedXpMultiplication", killedXpMultiplication);
        v("oneSkullCardLimit", oneSkullCardLimit);
        v("twoSkullCardLimit", twoSkullCardLimit);
        v("threeSkullCardLimit", threeSkullCardLimit);
        v("fourSkullCardLimit", fourSkullCardLimit);
        v("fiveSkullCardLimit", fiveSkullCardLimit);
    }

    // Reads the interrogation cards' chances of being won, by ready stance.
    void Awake() override;

    // Either list may be null. `difficulty` is the rating in skulls; below 1 no cards are drawn.
    ResultData CalculateResults(const PerpList* perpsArrested, const PerpList* perpsKilled,
                                const CardPtr& newCardEarned, int32_t cluesEarned, int32_t eaglesEarned,
                                int32_t difficulty, const std::shared_ptr<BonusRewards>& bonusRewards);

    // The card budget of a rating at a level: ((level - 1) / 10 + 1) x the rating's limit, in single
    // precision, rounded half to even; 0 outside 1 to 5 skulls.
    int32_t CardBudget(int32_t difficulty, int32_t level) const;

private:
    enum class Tier { Common, Uncommon, Rare, Epic, Legendary };

    void AddBonusReward(const BonusRewards& bonus);
    // Appends `amount` records of the card with that id to `list`, one more copy owned for each.
    void AddPacks(int32_t cardId, int32_t amount, CardList& list);
    void PayForPerps(const PerpList* perps, bool arrested);
    void DrawCards(int32_t difficulty);
    // One draw; false when the drawing has to stop.
    bool DrawOne(int32_t difficulty, bool storyMission);
    Tier RollTier(int32_t difficulty) const;
    // The tier that has cards when the rolled one's action pool is empty.
    Tier FallBack(Tier tier) const;
    CardList& ActionPool(Tier tier);
    CardList& TraitPool(Tier tier);
    int32_t RollCopies(Tier tier) const;
    static int32_t CostPerCopy(Tier tier);
    static void Merge(std::vector<CardDuplicates>& list, const CardPtr& card, int32_t copies);
    static void GiveCardExperience(const std::vector<CardDuplicates>& list);
    void PayOut();
    void MoveCounters(const std::shared_ptr<BonusRewards>& bonusRewards);
};

}  // namespace game
