#pragma once
#include <memory>
#include <vector>

#include "game/core/BasePerpCard.h"
#include "game/core/MonoSingleton.h"

namespace game {

// Every card a perp can play. Lookups return the table's own records; perps play copies of them.
class PerpCardDatabase : public MonoSingleton<PerpCardDatabase> {
public:
    std::vector<std::shared_ptr<BasePerpCard>> cards;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("cards", cards);
    }
    void Awake() override;

    // The first card with that id.
    std::shared_ptr<BasePerpCard> FindByID(int id) const;
    // The card's id when this table holds that very card, else -1.
    int FindCardID(const BasePerpCard* card) const;
    int FindCardID(const std::shared_ptr<BasePerpCard>& card) const { return FindCardID(card.get()); }
    std::vector<std::shared_ptr<BasePerpCard>> GetCardsByType(CardType cardType) const;
};

}  // namespace game
