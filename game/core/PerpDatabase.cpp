/*
 * Looks up perp templates by type, either across the loaded tables or in a single one.
 */
#include "game/core/PerpDatabase.h"

namespace game {

std::vector<std::shared_ptr<BasePerp>> PerpDatabase::GetItemsByType(PerpType perpType) {
    return ItemsWhere([perpType](const BasePerp& p) { return p.perpType == perpType; });
}

std::shared_ptr<BasePerp> PerpDatabase::GetItemByType(PerpType perpType) {
    auto result = std::make_shared<BasePerp>();
    PerpDatabase* table = Instance();
    if (!table) return result;
    // There is no early exit, so later rows win: matches at rows 2 and 5 return row 5.
    for (const auto& p : table->basePerp)
        if (p && p->perpType == perpType && !p->isCustomPerp) result = p;
    return result;
}

}  // namespace game
