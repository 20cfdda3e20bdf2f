#pragma once
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

// Every card the hero can own, in save order: a card's position is its index in the save's per-card
// arrays, so new cards go at the end. Lookups hand out the table's own records, never copies; list
// queries return new lists of them.
class CardDatabase : public MonoSingleton<CardDatabase> {
public:
    static constexpr int32_t kChokeGasCardID = 4;

    std::vector<std::shared_ptr<BaseCard>> cards;
    // The gas-grenade card, looked up again whenever the table is enabled.
    std::shared_ptr<BaseCard> chokeGas;
    // Counts the changes to the cards' experience, levels and locks, so that the marks worked out from
    // them are worked out again only after one. Whatever writes those fields calls CardsChanged.
    uint64_t cardChanges = 0;
    void CardsChanged() { ++cardChanges; }
    static void NoteCardsChanged() {
        if (CardDatabase* cards = Instance()) cards->CardsChanged();
    }

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("cards", cards);
    }

    void Awake() override;
    void OnEnable() override;

    // The first record with that id; null when there is none.
    std::shared_ptr<BaseCard> FindByID(int32_t id) const;
    // The card's id when the table holds that very object, else -1.
    int32_t FindCardID(const std::shared_ptr<BaseCard>& card) const;
    std::vector<std::shared_ptr<BaseCard>> GetCardsByType(CardType type) const;
    // The shop and daily-deal pool: locked cards too, but never the cards 86 and 92.
    std::vector<std::shared_ptr<BaseCard>> GetCardsByTypeAndRarity(CardType type, CardRarity rarity) const;
    std::vector<std::shared_ptr<BaseCard>> GetCoreCardsByType(CardType type) const;
    // Also brings a levelled card's currentLevel back within its rows, in the table's record.
    std::vector<std::shared_ptr<BaseCard>> GetUnlockedCardsByType(CardType type);
    // The same for cards of any of the types, in table order, in one pass and without making a list
    // (for what looks every frame).
    template <class Visit>
    void ForEachUnlockedCardOfTypes(std::initializer_list<CardType> types, Visit&& visit) {
        for (const auto& card : cards)
            if (card && card->isUnlocked && std::find(types.begin(), types.end(), card->cardType) != types.end()) {
                KeepLevelInRows(*card);
                visit(card);
            }
    }
    std::vector<std::shared_ptr<BaseCard>> GetUnlockedCardsByTypeAndRarity(CardType type,
                                                                           CardRarity rarity) const;
    // One unlocked Action card at random, given one more copy; null when the hero has none.
    std::shared_ptr<BaseCard> GetUnlockedCardAsDuplicate();
    // Every record with the card's id; no lower bound.
    void IncrementCardQuantity(const std::shared_ptr<BaseCard>& card, int32_t amount);
    void DecrementCardQuantity(const std::shared_ptr<BaseCard>& card, int32_t amount);
    // Unlocked Action cards with spare copies, then Boosters held, each group in table order.
    std::vector<std::shared_ptr<BaseCard>> GetBoostersAndDuplicates();
    // Raises the card one level, paying the row's card experience. The caller checks credits and
    // experience; xpAmount plays no part.
    std::shared_ptr<BaseCard> UpgradeCard(const std::shared_ptr<BaseCard>& upgradingCard, int32_t xpAmount);
    // Exactly one copy, unlocked, for every record with the card's id.
    void IncrementAndUnlockCard(const std::shared_ptr<BaseCard>& card);
    void DecrementAndLockCard(const std::shared_ptr<BaseCard>& card);

private:
    // The level change itself; UpgradeCard reports the request afterwards.
    std::shared_ptr<BaseCard> Upgrade(const std::shared_ptr<BaseCard>& upgradingCard, int32_t xpAmount);
    template <class Keep>
    std::vector<std::shared_ptr<BaseCard>> Collect(Keep&& keep) const;
    static void KeepLevelInRows(BaseCard& card);
    template <class Change>
    void ForEachWithIdOf(const std::shared_ptr<BaseCard>& card, const char* operation, Change&& change);
};

}  // namespace game
