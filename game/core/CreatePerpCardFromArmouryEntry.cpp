/*
 * Copies an armoury entry's weapon cards into new perp cards when the component is enabled. Each
 * card gets a fresh id, the weapon's shared values and one row per weapon card level, and is then
 * appended to the table. The request flag is cleared only at the end, so a run that stops early
 * can be tried again at the next enabling.
 */
#include "game/core/CreatePerpCardFromArmouryEntry.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "game/core/ArmouryDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/PerpCardDatabase.h"

namespace game {

void CreatePerpCardFromArmouryEntry::OnEnable() {
    if (!createCards) return;
    ArmouryDatabase* armoury = ArmouryDatabase::Instance();
    const int entryCount = armoury ? static_cast<int>(armoury->baseArmoury.size()) : 0;
    // With 5 entries, id 5 is refused. Without an armoury the count is 0, so id 0 is refused as
    // well.
    if (armouryId >= entryCount) {
        if (DebugManager::GetDebugState()) engine::Log::Error("ID is not contained in the Armoury");
        return;
    }
    // The id is read as a global id: below 65536 it names an entry of table 0.
    ba = ArmouryDatabase::FindByID(armouryId);
    if (!ba) return;
    PerpCardDatabase* table = PerpCardDatabase::Instance();
    if (!table) {
        if (DebugManager::GetDebugState()) engine::Log::Error("No Perp Card Database to add the cards to");
        return;
    }
    if (ba->weaponCards) {
        for (const WeaponCard& weaponCard : *ba->weaponCards) {
            // The table keeps the pointer, so each card needs its own object; reusing one would
            // overwrite the card added before it.
            newPerpCard = std::make_shared<BasePerpCard>();
            // One past the largest id in use, so a new card never takes the id of an existing one.
            int nextId = 0;
            // The scan is repeated for each card so that the one just added counts: ids 3 and 7
            // give 8, then 9. An empty table starts at 0.
            for (const auto& c : table->cards)
                if (c) nextId = std::max(nextId, c->id + 1);
            newPerpCard->id = nextId;
            newPerpCard->cardName = weaponCard.actionName;
            newPerpCard->cardType = CardType::Action;
            newPerpCard->equippedWeapon = ba->name;
            newPerpCard->weaponType = weaponCard.weaponType;
            newPerpCard->moveCost = weaponCard.moveCost;
            newPerpCard->missChance = ba->weaponMissChance;
            std::vector<std::shared_ptr<CardLevel>> rows;
            for (size_t j = 0; j < weaponCard.level.size(); ++j) {
                auto row = std::make_shared<CardLevel>();
                row->level = std::to_string(j + 1);
                row->mainEffect = std::make_shared<CardEffect>();
                // A level without an effect still gets a row with a default one, so later rows
                // keep their level numbers.
                if (const auto& effect = weaponCard.level[j]) {
                    row->mainEffect->effectType = effect->effectType;
                    row->mainEffect->effectValue = effect->effectValue;
                    row->mainEffect->isLethal = effect->isLethal;
                }
                row->secondaryEffects = weaponCard.secondaryEffects;
                rows.push_back(std::move(row));
            }
            newPerpCard->level = std::move(rows);
            table->cards.push_back(newPerpCard);
        }
    }
    createCards = false;
}

}  // namespace game
