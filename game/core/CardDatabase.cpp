/*
 * Answers questions about the card table and makes the changes to cards owned, unlocked and
 * upgraded. Queries walk the table from the front, skip empty entries and hand out the shared
 * records, so a change made through a result is a change to the table. Quantity and lock changes
 * reach every record with the card's id, while an upgrade looks for the very object it was given.
 * Changes to experience, levels or locks also move the change counter, which tells readers to work
 * out their marks again.
 */
#include "game/core/CardDatabase.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/services/ServiceEvents.h"

namespace game {

namespace {
// Kept out of the shop and daily-deal pools.
constexpr int32_t kNeverOfferedIDs[] = {86, 92};

// Only GetCardsByTypeAndRarity asks this. The other queries still return these cards, for example
// once the hero has unlocked one.
bool NeverOffered(int32_t id) {
    for (int32_t excluded : kNeverOfferedIDs)
        if (id == excluded) return true;
    return false;
}
}  // namespace

// Only reports problems and removes nothing, since taking an entry out would shift the index of
// each later card in the save's arrays. With ids 4, 7, 4 the warning names entry 2, because insert
// reports false for an id already in the set.
void CardDatabase::Awake() {
    std::set<int32_t> seen;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) {
            engine::Log::Warning("CardDatabase: entry " + std::to_string(i) +
                                 " holds no card; it is skipped");
        } else if (!seen.insert(cards[i]->id).second) {
            engine::Log::Warning("CardDatabase: card id " + std::to_string(cards[i]->id) + " at entry " +
                                 std::to_string(i) + " repeats an earlier id; lookups find the first");
        }
    }
}

void CardDatabase::OnEnable() {
    chokeGas = FindByID(kChokeGasCardID);
}

// Empty entries are dropped before keep runs, so a predicate can take a plain reference. The
// template is defined here rather than in the header, so it can only be used from this source
// file.
template <class Keep>
std::vector<std::shared_ptr<BaseCard>> CardDatabase::Collect(Keep&& keep) const {
    std::vector<std::shared_ptr<BaseCard>> out;
    for (const auto& card : cards)
        if (card && keep(*card)) out.push_back(card);
    return out;
}

// Matches by id and not by pointer, so a copy of a card also reaches the table's record, and
// repeated ids are changed together. Without a card it logs the operation's name and changes
// nothing.
template <class Change>
void CardDatabase::ForEachWithIdOf(const std::shared_ptr<BaseCard>& card, const char* operation,
                                   Change&& change) {
    if (!card) {
        engine::Log::Error(std::string("CardDatabase.") + operation + " was given no card");
        return;
    }
    const int32_t id = card->id;  // read once: the card may be one of the records changed
    for (const auto& entry : cards)
        if (entry && entry->id == id) change(*entry);
}

std::shared_ptr<BaseCard> CardDatabase::FindByID(int32_t id) const {
    for (const auto& card : cards)
        if (card && card->id == id) return card;
    return nullptr;
}

int32_t CardDatabase::FindCardID(const std::shared_ptr<BaseCard>& card) const {
    if (!card) return -1;
    for (const auto& entry : cards)
        if (entry == card) return card->id;
    return -1;
}

std::vector<std::shared_ptr<BaseCard>> CardDatabase::GetCardsByType(CardType type) const {
    return Collect([type](const BaseCard& c) { return c.cardType == type; });
}

std::vector<std::shared_ptr<BaseCard>> CardDatabase::GetCardsByTypeAndRarity(CardType type,
                                                                             CardRarity rarity) const {
    return Collect([type, rarity](const BaseCard& c) {
        return c.cardType == type && c.cardRarity == rarity && !NeverOffered(c.id);
    });
}

std::vector<std::shared_ptr<BaseCard>> CardDatabase::GetCoreCardsByType(CardType type) const {
    return Collect([type](const BaseCard& c) { return c.cardType == type && c.isCoreCard; });
}

// Lowers a level that lies past the rows: level 9 with 5 rows becomes 5, and without rows it
// becomes 1. Cards that cannot level are left alone.
void CardDatabase::KeepLevelInRows(BaseCard& card) {
    if (!card.canLevel) return;
    // Never below level 1, even for a card without rows: readers count rows from level 1.
    const int32_t top = std::max(card.LevelCount(), 1);
    if (card.currentLevel > top) {
        card.currentLevel = top;
        // Counted only when the level really moved, so callers that look every frame do not force
        // the marks to be worked out again. The static form is used because this method has no
        // object of its own.
        NoteCardsChanged();
    }
}

// Not const, because the visit it goes through may correct a card's level in the table.
std::vector<std::shared_ptr<BaseCard>> CardDatabase::GetUnlockedCardsByType(CardType type) {
    std::vector<std::shared_ptr<BaseCard>> unlocked;
    ForEachUnlockedCardOfTypes({type}, [&unlocked](const std::shared_ptr<BaseCard>& card) { unlocked.push_back(card); });
    return unlocked;
}

std::vector<std::shared_ptr<BaseCard>> CardDatabase::GetUnlockedCardsByTypeAndRarity(
    CardType type, CardRarity rarity) const {
    return Collect([type, rarity](const BaseCard& c) {
        return c.cardType == type && c.cardRarity == rarity && c.isUnlocked;
    });
}

std::shared_ptr<BaseCard> CardDatabase::GetUnlockedCardAsDuplicate() {
    auto unlocked = GetUnlockedCardsByType(CardType::Action);
    if (unlocked.empty()) return nullptr;
    // The list must not be empty here, and the index relies on Range leaving out its upper limit:
    // with 3 cards, only 0 to 2 are valid.
    auto picked = unlocked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(unlocked.size())))];
    IncrementCardQuantity(picked, 1);
    return picked;
}

// Does not call CardsChanged, because the counter covers experience, levels and locks but not
// copies owned.
void CardDatabase::IncrementCardQuantity(const std::shared_ptr<BaseCard>& card, int32_t amount) {
    ForEachWithIdOf(card, "IncrementCardQuantity",
                    [amount](BaseCard& c) { c.quantityInInventory += amount; });
}

void CardDatabase::DecrementCardQuantity(const std::shared_ptr<BaseCard>& card, int32_t amount) {
    ForEachWithIdOf(card, "DecrementCardQuantity",
                    [amount](BaseCard& c) { c.quantityInInventory -= amount; });
}

std::vector<std::shared_ptr<BaseCard>> CardDatabase::GetBoostersAndDuplicates() {
    auto result = GetUnlockedCardsByType(CardType::Action);
    // The last copy of an Action card is not a spare, so it is listed from 2 copies up. A Booster
    // is listed from 1, whether or not it is unlocked.
    std::erase_if(result, [](const auto& c) { return c->quantityInInventory <= 1; });
    auto boosters = GetCardsByType(CardType::Booster);
    std::erase_if(boosters, [](const auto& c) { return c->quantityInInventory <= 0; });
    result.insert(result.end(), boosters.begin(), boosters.end());
    return result;
}

std::shared_ptr<BaseCard> CardDatabase::UpgradeCard(const std::shared_ptr<BaseCard>& upgradingCard,
                                                    int32_t xpAmount) {
    if (!upgradingCard) {
        engine::Log::Error("CardDatabase.UpgradeCard was given no card");
        return nullptr;
    }
    std::shared_ptr<BaseCard> result = Upgrade(upgradingCard, xpAmount);
    // Sent on every upgrade request, as the screens that ask have already checked the costs.
    ServiceEvents::UpgradedCard(result->cardType, result->currentLevel);
    return result;
}

// Finds the card by pointer, so a copy with the same id is returned unchanged, like a card that is
// not in the table.
std::shared_ptr<BaseCard> CardDatabase::Upgrade(const std::shared_ptr<BaseCard>& upgradingCard,
                                                int32_t /*xpAmount*/) {
    for (const auto& entry : cards) {
        if (entry != upgradingCard) continue;
        // Only a card below its last row can rise: a level past the rows would be read by every face
        // and move made from the card.
        const int32_t count = entry->LevelCount();
        const int32_t row = entry->currentLevel - 1;
        // With 5 rows, level 4 gives row 3 and may rise, while level 5 gives row 4 and may not.
        // The test below checks this first, so the list is only indexed when the row exists.
        const bool below = row >= 0 && row + 1 < count;
        if (!below || !(*entry->cardLevel)[static_cast<size_t>(row)]) {
            engine::Log::Warning("CardDatabase.UpgradeCard: card " + std::to_string(entry->id) +
                                 " at level " + std::to_string(entry->currentLevel) + " of " +
                                 std::to_string(count) + " cannot rise further; it is left as it is");
            return entry;
        }
        // The price is in the row of the level being left, so it is taken before the level goes
        // up: 12 experience with a price of 10 leaves 2.
        entry->currentXpCount -= (*entry->cardLevel)[static_cast<size_t>(row)]->xpNeededForNextLevel;
        entry->currentLevel += 1;
        CardsChanged();
        return entry;
    }
    return upgradingCard;
}

void CardDatabase::IncrementAndUnlockCard(const std::shared_ptr<BaseCard>& card) {
    ForEachWithIdOf(card, "IncrementAndUnlockCard", [](BaseCard& c) {
        // Sets the count rather than adding to it, so 5 copies become 1.
        c.quantityInInventory = 1;
        c.isUnlocked = true;
        // Only a card with no experience gets the first point; progress already made is kept.
        if (c.currentXpCount == 0) c.currentXpCount = 1;
    });
    CardsChanged();
}

void CardDatabase::DecrementAndLockCard(const std::shared_ptr<BaseCard>& card) {
    ForEachWithIdOf(card, "DecrementAndLockCard", [](BaseCard& c) {
        c.quantityInInventory = 0;
        c.isUnlocked = false;
        // Takes back the single point given on unlocking. A card with more experience keeps it
        // while locked.
        if (c.currentXpCount == 1) c.currentXpCount = 0;
    });
    CardsChanged();
}

}  // namespace game
