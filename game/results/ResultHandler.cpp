/*
 * Computes what an encounter pays and applies it in the same call. CalculateResults drives the
 * work: it clears resultData, lets the bonus, perp and card-draw steps add to it, then pays the
 * Player, moves the counters and asks for a save. The steps share resultData, and the draw also
 * uses pointLimit and the rarity pools, so calculations cannot overlap, and calling it twice pays
 * twice. Awake must have read the interrogation cards before a bonus can give one.
 */
#include "game/results/ResultHandler.h"

#include <string>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/combat/PerpManager.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/ListExtensions.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/encounter/Encounter.h"
#include "game/results/DailyRoster.h"

namespace game {

namespace {

using std::to_string;

constexpr int32_t kMediPackCardID = 2;
constexpr int32_t kArmourPackCardID = 5;
constexpr int32_t kFirstGrenadeCardID = 4;
constexpr int32_t kSecondGrenadeCardID = 36;
constexpr int kDailyArrestsTask = 0;
constexpr int kDailyCardsTask = 3;
constexpr int kCommendationCounterLimit = 999999;

// Range leaves out its upper bound, so this gives 1 to 100, and a chance of 0 can never satisfy
// `chance >= roll`.
int RollPercent() {
    return engine::Random::Range(1, 101);
}

int CodeAlertDifficulty() {
    Encounter* encounter = Encounter::instance.TryGet();
    return encounter ? encounter->codeAlertDifficulty : 0;
}

bool PlayingStory() {
    Encounter* encounter = Encounter::instance.TryGet();
    return encounter && encounter->isPlayingScenario;
}

}  // namespace

// Keeps the chance and the position in interrogationCards for each of four stances. The positions
// hold only while that list keeps its order. A stance without a card stays at chance 0 and cannot
// be won; if two cards share a stance, the later one replaces the earlier.
void ResultHandler::Awake() {
    CardDatabase* cards = CardDatabase::Instance();
    if (!cards) {
        engine::Log::Error("ResultHandler: no CardDatabase; no interrogation card can be won as a bonus");
        return;
    }
    interrogationCards = cards->GetCardsByType(CardType::Interrogation);
    for (size_t i = 0; i < interrogationCards.size(); ++i) {
        const BaseCard& card = *interrogationCards[i];
        const int32_t index = static_cast<int32_t>(i);
        switch (card.korvanReadyStance) {
            case KorvanReadyStance::Polygraph:
                interrogationPolygraphPercentage = card.chanceOfGetting;
                interrogationPolygraphIndex = index;
                break;
            case KorvanReadyStance::HandGunIntimidate:
                interrogationHandGunIntimidatePercentage = card.chanceOfGetting;
                interrogationHandGunIntimidateIndex = index;
                break;
            case KorvanReadyStance::FistIntimidate:
                interrogationFistIntimidatePercentage = card.chanceOfGetting;
                interrogationFistIntimidateIndex = index;
                break;
            case KorvanReadyStance::NightstickIntimidate:
                interrogationNightstickIntimidatePercentage = card.chanceOfGetting;
                interrogationNightstickIntimidateIndex = index;
                break;
            default:
                break;
        }
    }
}

ResultData ResultHandler::CalculateResults(const PerpList* perpsArrested, const PerpList* perpsKilled,
                                           const CardPtr& newCardEarned, int32_t cluesEarned,
                                           int32_t eaglesEarned, int32_t difficulty,
                                           const std::shared_ptr<BonusRewards>& bonusRewards) {
    // The steps below add to these totals, so without the reset the last encounter's rewards would
    // be paid again.
    resultData = ResultData{};
    // The bonus comes before the advert doubling, so bonus credits are doubled too: 100 from the
    // bonus and 40 from perps become 280.
    if (bonusRewards) {
        resultData.bonusReward = bonusRewards;
        AddBonusReward(*bonusRewards);
    }
    PayForPerps(perpsArrested, true);
    PayForPerps(perpsKilled, false);
    if (hasWatchedAdvert) {
        DebugLog("Credits Earned Before Double: " + to_string(resultData.creditsEarned));
        DebugLog("XP Earned Before Double: " + to_string(resultData.xpEarned));
        resultData.creditsEarned *= 2;
        DebugLog("Credits Earned After Double: " + to_string(resultData.creditsEarned));
        DebugLog("XP Earned After Double: " + to_string(resultData.xpEarned));
    }
    if (difficulty >= 1)
        DrawCards(difficulty);
    else
        DebugLog("Difficulty was not set, (above 0). Needs to be set to get duplicate rewards");
    // AddBonusReward only lists interrogation cards, so their owned quantity is raised here, once
    // per entry. Packs and grenades got theirs in AddPacks and must not be counted again.
    if (CardDatabase* cards = CardDatabase::Instance())
        for (const CardPtr& card : resultData.interrogationCardsEarned) cards->IncrementCardQuantity(card, 1);
    // The story card, clues and Eagles are only recorded in the result; PayOut pays credits and
    // experience alone.
    if (newCardEarned) resultData.newCardEarned = newCardEarned;
    resultData.cluesEarned = cluesEarned;
    resultData.eaglesEarned = eaglesEarned;
    PayOut();
    MoveCounters(bonusRewards);
    // The save is asked for after the cards, the payment and the counters have all changed, so
    // none of these changes comes too late for it.
    if (SaveAndLoadManager* save = SaveAndLoadManager::Instance())
        save->SaveKorvanDeck();
    else
        engine::Log::Error("ResultHandler: no SaveAndLoadManager; the results are paid but not saved");
    if (DailyRoster* roster = DailyRoster::Instance()) roster->UpdateRosterTasks();
    return resultData;
}

// A rating outside 1 to 5 would index past the table, hence the early 0. At level 6 the factor is
// 5 / 10 + 1 = 1.5, so a limit of 15 gives 22.5, which rounds to the even 22.
int32_t ResultHandler::CardBudget(int32_t difficulty, int32_t level) const {
    const int32_t limits[] = {oneSkullCardLimit, twoSkullCardLimit, threeSkullCardLimit, fourSkullCardLimit,
                              fiveSkullCardLimit};
    if (difficulty < 1 || difficulty > 5) return 0;
    const float factor = static_cast<float>(level - 1) / 10.0f + 1.0f;
    return engine::RoundToInt(factor * static_cast<float>(limits[difficulty - 1]));
}

void ResultHandler::AddBonusReward(const BonusRewards& bonus) {
    switch (bonus.bonusRewardType) {
        case BonusRewardType::Credits:
            resultData.creditsEarned += bonus.bonusRewardAmount;
            break;
        // One roll is held against the four chances in a fixed order and the first to reach it
        // wins, so they act as rising thresholds. With 10, 30, 60 and 100, a roll of 45 gives the
        // third card. If none reaches the roll, index stays -1 and no card is won.
        case BonusRewardType::InterrogationCard: {
            const int roll = RollPercent();
            int32_t index = -1;
            if (interrogationPolygraphPercentage >= roll)
                index = interrogationPolygraphIndex;
            else if (interrogationHandGunIntimidatePercentage >= roll)
                index = interrogationHandGunIntimidateIndex;
            else if (interrogationFistIntimidatePercentage >= roll)
                index = interrogationFistIntimidateIndex;
            else if (interrogationNightstickIntimidatePercentage >= roll)
                index = interrogationNightstickIntimidateIndex;
            if (index < 0 || index >= static_cast<int32_t>(interrogationCards.size())) break;
            for (int32_t i = 0; i < bonus.bonusRewardAmount; ++i)
                resultData.interrogationCardsEarned.push_back(interrogationCards[static_cast<size_t>(index)]);
            break;
        }
        case BonusRewardType::MediPack:
            AddPacks(kMediPackCardID, bonus.bonusRewardAmount, resultData.medPack);
            break;
        case BonusRewardType::ArmourPack:
            AddPacks(kArmourPackCardID, bonus.bonusRewardAmount, resultData.armourPack);
            break;
        // The roll picks one of two grenade cards with even odds; the bonus amount is not used, so
        // one card is given at most.
        case BonusRewardType::Grenades:
            AddPacks(RollPercent() <= 50 ? kFirstGrenadeCardID : kSecondGrenadeCardID, 1,
                     resultData.grenadeEarned);
            break;
        default:
            break;
    }
}

void ResultHandler::AddPacks(int32_t cardId, int32_t amount, CardList& list) {
    CardDatabase* cards = CardDatabase::Instance();
    CardPtr card = cards ? cards->FindByID(cardId) : nullptr;
    // A table without the card would put empty entries in the results; the bonus is lost instead.
    if (!card) {
        engine::Log::Error("ResultHandler: no card " + to_string(cardId) + " in the card table; the bonus " +
                           "gives nothing");
        return;
    }
    for (int32_t i = 0; i < amount; ++i) {
        list.push_back(card);
        cards->IncrementCardQuantity(card, 1);
    }
}

// A perp with a deck level pays by that level: at level 5 with the default factors, an arrest
// gives 5 x 8 = 40 credits and 5 x 10 = 50 experience. The credit factor of a kill comes from the
// perp itself. Without a deck level, the perp's own credit count is paid, and experience is 11
// times the code alert difficulty, so 33 at difficulty 3.
void ResultHandler::PayForPerps(const PerpList* perps, bool arrested) {
    if (!perps) return;
    for (const engine::Ref<PerpManager>& ref : *perps) {
        const PerpManager* perp = ref.TryGet();
        if (!perp) continue;
        if (perp->perpDeckLevelSet) {
            const int32_t level = perp->thisPerpDeckLevel;
            resultData.creditsEarned +=
                level * (arrested ? arrestCreditMultiplication : perp->killedCreditMultiplication);
            resultData.xpEarned += level * (arrested ? arrestXpMultiplication : killedXpMultiplication);
        } else {
            resultData.creditsEarned += arrested ? perp->arrestCreditCount : perp->killedCreditCount;
            resultData.xpEarned += 11 * CodeAlertDifficulty();
        }
    }
    (arrested ? resultData.perpsArrested : resultData.perpsKilled) = static_cast<int32_t>(perps->size());
}

// ---- The card draw -----------------------------------------------------------------------------

void ResultHandler::DrawCards(int32_t difficulty) {
    CardDatabase* cards = CardDatabase::Instance();
    if (!cards) {
        engine::Log::Error("ResultHandler: no CardDatabase; no cards are drawn");
        return;
    }
    const Tier tiers[] = {Tier::Common, Tier::Uncommon, Tier::Rare, Tier::Epic, Tier::Legendary};
    for (Tier tier : tiers) {
        // The cast works only while Tier and CardRarity number the rarities alike, with Common at
        // 0.
        const auto rarity = static_cast<CardRarity>(static_cast<int>(tier));
        ActionPool(tier) = cards->GetUnlockedCardsByTypeAndRarity(CardType::Action, rarity);
        TraitPool(tier) = cards->GetUnlockedCardsByTypeAndRarity(CardType::Trait, rarity);
    }
    const Player* player = Player::Instance();
    // This is the level before the encounter's experience is paid. With no Player the draw uses
    // level 1, whose factor is 1.
    pointLimit = CardBudget(difficulty, player ? player->level : 1);
    const bool storyMission = PlayingStory();
    // Each draw costs at least 1 point and RollCopies never asks for more than is left, so the
    // budget reaches exactly 0 unless DrawOne stops early.
    while (pointLimit > 0)
        if (!DrawOne(difficulty, storyMission)) break;
    if (resultData.actionCardsEarned.empty())
        DebugLog("ERROR: Should have something in action cards earned...");
    GiveCardExperience(resultData.actionCardsEarned);
    GiveCardExperience(resultData.traitCardsEarned);
}

// The action pools settle the tier, and a trait is then taken from that same tier. FallBack
// returns a tier above Common only if its action pool has cards, so past the Common check the
// chosen pool is never empty, which the random index needs.
bool ResultHandler::DrawOne(int32_t difficulty, bool storyMission) {
    Tier tier = RollTier(difficulty);
    if (ActionPool(tier).empty()) tier = FallBack(tier);
    if (tier == Tier::Common && ActionPool(tier).empty()) {
        DebugLog("No possible common cards to award.");
        return false;
    }
    // Rolls of 0 to 19 out of 0 to 99, one in five, give a trait if the tier has one; story
    // missions give none.
    const bool trait = engine::Random::Range(0, 100) <= 19 && !TraitPool(tier).empty() && !storyMission;
    CardList& pool = trait ? TraitPool(tier) : ActionPool(tier);
    ListExtensions::Shuffle(pool);
    const CardPtr card = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    const int32_t copies = RollCopies(tier);
    pointLimit -= copies * CostPerCopy(tier);
    Merge(trait ? resultData.traitCardsEarned : resultData.actionCardsEarned, card, copies);
    return true;
}

// One roll serves all the tests, and a tier the budget cannot afford is passed over. At 5 skulls
// with 60 points, a roll of 1 is Legendary, 2 to 3 Epic, 4 to 10 Rare, 11 to 35 Uncommon and the
// rest Common. With 30 points, a roll of 1 gives Epic.
ResultHandler::Tier ResultHandler::RollTier(int32_t difficulty) const {
    if (difficulty <= 1) return Tier::Common;
    const int roll = RollPercent();
    if (difficulty >= 5 && roll <= 1 && pointLimit >= 50) return Tier::Legendary;
    if (difficulty >= 4 && roll <= 3 && pointLimit >= 25) return Tier::Epic;
    if (difficulty >= 3 && roll <= 10 && pointLimit >= 5) return Tier::Rare;
    if (roll <= 35 && pointLimit >= 2) return Tier::Uncommon;
    return Tier::Common;
}

// The search only steps down, so the result costs no more per copy than the tier RollTier found
// affordable. It may end at Common with an empty pool, which DrawOne takes as the end of the draw.
ResultHandler::Tier ResultHandler::FallBack(Tier tier) const {
    const bool aboveRare = tier == Tier::Legendary || tier == Tier::Epic;
    if (tier == Tier::Legendary && !possibleEpicCards.empty()) return Tier::Epic;
    if (aboveRare && !possibleRareCards.empty()) {
        DebugLog("No possible epic cards to award, awarding rare");
        return Tier::Rare;
    }
    if (aboveRare || tier == Tier::Rare) {
        if (!possibleUncommonCards.empty() && pointLimit >= 2) {
            DebugLog("No possible rare cards to award, awarding uncommon");
            return Tier::Uncommon;
        }
        DebugLog("No possible rare or uncommon cards to award, awarding common");
        return Tier::Common;
    }
    if (tier == Tier::Uncommon) DebugLog("No possible uncommon cards to award, awarding common");
    return Tier::Common;
}

ResultHandler::CardList& ResultHandler::ActionPool(Tier tier) {
    switch (tier) {
        case Tier::Legendary:
            return possibleLegendaryCards;
        case Tier::Epic:
            return possibleEpicCards;
        case Tier::Rare:
            return possibleRareCards;
        case Tier::Uncommon:
            return possibleUncommonCards;
        default:
            return possibleCommonCards;
    }
}

ResultHandler::CardList& ResultHandler::TraitPool(Tier tier) {
    switch (tier) {
        case Tier::Legendary:
            return possibleLegendaryTraitCards;
        case Tier::Epic:
            return possibleEpicTraitCards;
        case Tier::Rare:
            return possibleRareTraitCards;
        case Tier::Uncommon:
            return possibleUncommonTraitCards;
        default:
            return possibleCommonTraitCards;
    }
}

// The division rounds down and Range excludes its upper bound, so the copies fit the budget: with
// 12 points left, Rare has 12 / 5 = 2, giving 1 or 2 copies for at most 10 points. The tier must
// be affordable, or the range would be empty.
int32_t ResultHandler::RollCopies(Tier tier) const {
    switch (tier) {
        case Tier::Legendary:
        case Tier::Epic:
            return 1;
        case Tier::Rare:
            return engine::Random::Range(1, pointLimit / 5 + 1);
        case Tier::Uncommon:
            return engine::Random::Range(1, pointLimit / 2 + 1);
        default:
            return engine::Random::Range(1, pointLimit + 1);
    }
}

// The minimum points in RollTier and FallBack and the divisors in RollCopies repeat these prices;
// change them together.
int32_t ResultHandler::CostPerCopy(Tier tier) {
    switch (tier) {
        case Tier::Legendary:
            return 50;
        case Tier::Epic:
            return 25;
        case Tier::Rare:
            return 5;
        case Tier::Uncommon:
            return 2;
        default:
            return 1;
    }
}

// Cards are matched by id: one drawn for 2 copies and later for 3 ends as a single entry of 5.
void ResultHandler::Merge(std::vector<CardDuplicates>& list, const CardPtr& card, int32_t copies) {
    for (CardDuplicates& entry : list)
        if (entry.duplicateSelected && entry.duplicateSelected->id == card->id) {
            entry.amountOfDuplicatesGiven += copies;
            return;
        }
    list.push_back({card, copies});
}

// Each copy is worth one point of card experience, so 3 copies add 3 to currentXpCount. The record
// is looked up again by id, and an id the table does not hold is skipped. CardsChanged runs once
// after the loop, even for an empty list.
void ResultHandler::GiveCardExperience(const std::vector<CardDuplicates>& list) {
    CardDatabase* cards = CardDatabase::Instance();
    if (!cards) return;
    for (const CardDuplicates& entry : list)
        if (CardPtr card = cards->FindByID(entry.duplicateSelected->id))
            card->currentXpCount += entry.amountOfDuplicatesGiven;
    cards->CardsChanged();
}

// ---- Paying out --------------------------------------------------------------------------------

void ResultHandler::PayOut() {
    Player* player = Player::Instance();
    if (!player) {
        engine::Log::Error("ResultHandler: no Player loaded; nothing is paid");
        return;
    }
    engine::Log::Info("Credits before reward added = " + to_string(player->credits));
    engine::Log::Info("Credits being rewarded = " + to_string(resultData.creditsEarned));
    player->credits += resultData.creditsEarned;
    engine::Log::Info("Credits after reward added = " + to_string(player->credits));
    engine::Log::Info("XP before reward added = " + to_string(player->experience));
    engine::Log::Info("XP being rewarded = " + to_string(resultData.xpEarned));
    // The level is not touched here; PlayerUI::LateUpdate compares this total with xpNextLevel and
    // raises it.
    player->experience += resultData.xpEarned;
    engine::Log::Info("XP after reward added = " + to_string(player->experience));
}

void ResultHandler::MoveCounters(const std::shared_ptr<BonusRewards>& bonusRewards) {
    Player* player = Player::Instance();
    if (!player) return;
    player->dailyPerpsArrested =
        DailyRoster::AddToDailyCount(player->dailyPerpsArrested, resultData.perpsArrested, kDailyArrestsTask);
    // The limit is tested before adding, so a counter can pass it once and then stays: 999990 with
    // 12 arrests becomes 1000002 and grows no further.
    if (player->arrestProgress <= kCommendationCounterLimit)
        player->arrestProgress += resultData.perpsArrested;
    if (player->killProgress <= kCommendationCounterLimit) player->killProgress += resultData.perpsKilled;
    int32_t cardsReceived = static_cast<int32_t>(resultData.interrogationCardsEarned.size());
    for (const CardDuplicates& entry : resultData.actionCardsEarned)
        cardsReceived += entry.amountOfDuplicatesGiven;
    if (resultData.newCardEarned) ++cardsReceived;
    // The bonus counts by its amount, whatever it gives.
    if (bonusRewards) cardsReceived += bonusRewards->bonusRewardAmount;
    player->dailyCardsReceived =
        DailyRoster::AddToDailyCount(player->dailyCardsReceived, cardsReceived, kDailyCardsTask);
}

}  // namespace game
