/*
 * Builds the list of unlocked automatic traits from the card table on waking, sharing the table's
 * card pointers.
 */
#include "game/encounter/AutoTraitHandler.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/core/CardDatabase.h"

namespace game {

void AutoTraitHandler::Awake() {
    const CardDatabase* table = CardDatabase::Instance();
    if (!table) {
        engine::Log::Warning("AutoTraitHandler: no CardDatabase; no automatic trait is listed");
        return;
    }
    for (const auto& card : table->GetCardsByType(CardType::Trait))
        if (card->isUnlocked && card->traitType == TraitType::Auto) AddSelectedAutoTrait(card);
}

void AutoTraitHandler::AddSelectedAutoTrait(std::shared_ptr<BaseCard> newSelection) {
    if (!newSelection) return;
    // Compares pointers, not ids: the same record is never added twice, but a separate copy of a
    // card would count as new.
    if (std::find(selectedAutoTraits.begin(), selectedAutoTraits.end(), newSelection) ==
        selectedAutoTraits.end())
        selectedAutoTraits.push_back(std::move(newSelection));
}

}  // namespace game
