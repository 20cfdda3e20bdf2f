/*
 * Searches one table of shared card records from front to back, passing over empty entries; with
 * duplicate ids the earlier card wins.
 */
#include "game/core/PerpCardDatabase.h"

#include "game/core/RegistryTable.h"

namespace game {

void PerpCardDatabase::Awake() {
    LogBadRecordIds("PerpCardDatabase", cards, false);
}

std::shared_ptr<BasePerpCard> PerpCardDatabase::FindByID(int id) const {
    for (const auto& c : cards)
        if (c && c->id == id) return c;
    return nullptr;
}

int PerpCardDatabase::FindCardID(const BasePerpCard* card) const {
    // Needed before the loop: an empty entry would equal a null card and then be dereferenced. The
    // match is by address, so a copy with the same id gives -1.
    if (!card) return -1;
    for (const auto& c : cards)
        if (c.get() == card) return c->id;
    return -1;
}

std::vector<std::shared_ptr<BasePerpCard>> PerpCardDatabase::GetCardsByType(CardType cardType) const {
    std::vector<std::shared_ptr<BasePerpCard>> out;
    for (const auto& c : cards)
        if (c && c->cardType == cardType) out.push_back(c);
    return out;
}

}  // namespace game
