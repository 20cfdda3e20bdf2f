/*
 * Draws a card for each of five deal slots when the day changes, keeps the drawn ids and purchase
 * flags in the player record, and rebuilds the shop tiles from that record. A static table of
 * member pointers lets the same draw and build code serve every slot. ResetDailyDeals clears the
 * tiles, draws if a draw is due, then builds; it also runs when the application resumes or regains
 * focus, so a day that changed in the background is picked up.
 */
#include "game/menus/DailyDealsManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "game/core/CardDatabase.h"
#include "game/core/Player.h"
#include "game/menus/ClockSetBack.h"
#include "game/menus/DailyDealItem.h"

namespace game {

namespace {
// Kept with the deals' day, so that a clock set back does not draw the day's deals again.
constexpr const char* kDealsDrawnAt = "DailyDealsDrawnAt";

// One of the five tiles, in creation order: what it offers and where its state lives.
struct DealSlot {
    // Used in log messages only.
    const char* name;
    CardType type;
    std::optional<CardRarity> rarity;        // none: any rarity
    std::vector<int32_t> removedWithoutMk1;  // cards kept back until the Mk1 pack is bought
    // The member pointers below are applied to the manager, a multiplier row, the player or the
    // tile at hand, so the table describes where state lives and holds none itself.
    int32_t DailyDealsManager::*unlockLevel;
    int32_t DailyDealsManager::*costPerCopy;
    int32_t LevelMultipliers::*multiplier;
    std::vector<std::shared_ptr<BaseCard>> DailyDealsManager::*candidates;
    int Player::*cardID;
    bool Player::*purchased;
    bool DailyDealItem::*flag;
};

// The position in this table is also the rarity index that GetCardAmount takes and
// DailyDealItem::GetCardType returns. Moving or adding a slot means keeping those and kTraitSlot
// in step.
const std::array<DealSlot, 5>& Slots() {
    using M = DailyDealsManager;
    static const std::array<DealSlot, 5> slots = {{
        {"common",
         CardType::Action,
         CardRarity::Common,
         {93},
         &M::item1Level,
         &M::commonCost,
         &LevelMultipliers::commonMultiplier,
         &M::commonCards,
         &Player::dailyCommonCardID,
         &Player::hasPurchasedDailyCommon,
         &DailyDealItem::isCommon},
        {"uncommon",
         CardType::Action,
         CardRarity::Uncommon,
         {94, 95, 96, 97, 98},
         &M::item2Level,
         &M::uncommonCost,
         &LevelMultipliers::unCommonMultiplier,
         &M::uncommonCards,
         &Player::dailyUncommonCardID,
         &Player::hasPurchasedDailyUncommon,
         &DailyDealItem::isUncommon},
        {"rare",
         CardType::Action,
         CardRarity::Rare,
         {},
         &M::item3Level,
         &M::rareCost,
         &LevelMultipliers::rareMultiplier,
         &M::rareCards,
         &Player::dailyRareCardID,
         &Player::hasPurchasedDailyRare,
         &DailyDealItem::isRare},
        {"epic",
         CardType::Action,
         CardRarity::Epic,
         {},
         &M::item4Level,
         &M::epicCost,
         &LevelMultipliers::epicMultiplier,
         &M::epicCards,
         &Player::dailyEpicCardID,
         &Player::hasPurchasedDailyEpic,
         &DailyDealItem::isEpic},
        {"trait",
         CardType::Trait,
         std::nullopt,
         {},
         &M::item5Level,
         &M::specialCost,
         &LevelMultipliers::specialMultiplier,
         &M::specialCards,
         &Player::dailySpecialCardID,
         &Player::hasPurchasedDailySpecial,
         &DailyDealItem::isSpecial},
    }};
    return slots;
}

constexpr size_t kTraitSlot = 4;
}  // namespace

// The old tiles must go first: GenerateDailyDealItems appends to dailyDeals, so without the
// clearing a second set would appear and the count label would include both.
void DailyDealsManager::ResetDailyDeals() {
    ClearDailyDeals();
    InitDailyDeals();
    GenerateDailyDealItems();
}

void DailyDealsManager::ClearDailyDeals() {
    for (auto& tile : dailyDeals)
        if (tile) engine::Destroy(tile.Get());
    dailyDeals.clear();
}

// Refills the slot's candidate list from the card table, then stores the id of a randomly picked
// card in the player record. Cards tied to the Mk1 pack are removed before the pick, so they
// cannot be drawn by a player who lacks it.
void DailyDealsManager::Draw(size_t slot) {
    const DealSlot& s = Slots()[slot];
    Player* player = Player::Instance();
    const CardDatabase* cards = CardDatabase::Instance();
    if (!player || !cards) return;
    auto& pool = this->*s.candidates;
    pool = s.rarity ? cards->GetCardsByTypeAndRarity(s.type, *s.rarity) : cards->GetCardsByType(s.type);
    if (!player->hasPurchasedMK1Pack)
        std::erase_if(pool, [&s](const auto& card) {
            return std::find(s.removedWithoutMk1.begin(), s.removedWithoutMk1.end(), card->id) !=
                   s.removedWithoutMk1.end();
        });
    // A new draw opens the deal for sale again, so drawing twice in a day would allow a second
    // purchase.
    player->*s.purchased = false;
    if (pool.empty()) {
        engine::Log::Error(std::string("DailyDealsManager: the card table has no card for the ") + s.name +
                           " deal; it offers nothing today");
        // Id 0 marks a slot without a deal, and the tile build does not log an error for it.
        player->*s.cardID = 0;
        return;
    }
    player->*s.cardID =
        pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]->id;
}

void DailyDealsManager::InitDailyDeals() {
    Player* player = Player::Instance();
    if (!player) return;
    if (!ClockSetBack::DayHasChanged(player->hasSetDailyDealDate, kDealsDrawnAt, "the daily deals' day")) {
        // On an unchanged day the stored deals stand. Only a trait deal whose id is still 0 is
        // drawn, which also retries an earlier draw that found no card.
        if (player->dailySpecialCardID == 0) Draw(kTraitSlot);
        return;
    }
    for (size_t slot = 0; slot < Slots().size(); ++slot) Draw(slot);
    // Recording the day and its moment ends the draw. Without this the next resume would find the
    // day changed again, replace the cards and clear the purchase flags.
    player->SetDailyDealStartDate();
    ClockSetBack::MarkDay(kDealsDrawnAt);
}

int DailyDealsManager::GetCardAmount(int cardType) const {
    const Player* player = Player::Instance();
    if (cardType < 0 || cardType >= static_cast<int>(Slots().size()) || !player) return 0;
    // The first row at or above the player's level decides, so the rows need ascending levels.
    // With rows for 5, 10 and 20, a player at level 7 gets the row for 10, and one at level 21
    // gets 0 copies.
    for (const LevelMultipliers& row : levelMultipliers)
        if (row.level >= player->level) return row.*Slots()[static_cast<size_t>(cardType)].multiplier;
    return 0;
}

void DailyDealsManager::GenerateDailyDealItems() {
    const Player* player = Player::Instance();
    const CardDatabase* cards = CardDatabase::Instance();
    if (!player || !cards || !dailyDealPrefab) return;
    for (size_t slot = 0; slot < Slots().size(); ++slot) {
        const DealSlot& s = Slots()[slot];
        auto card = cards->FindByID(player->*s.cardID);
        if (!card) {
            // Nothing to offer on this tile today (a card table without such cards, or a saved id that
            // is no longer in it).
            if (player->*s.cardID != 0)
                engine::Log::Error("DailyDealsManager: the " + std::string(s.name) + " deal's card " +
                                   std::to_string(player->*s.cardID) +
                                   " is not in the card table; no tile for it");
            continue;
        }
        engine::GameObject* object = engine::Instantiate(dailyDealPrefab.Get(), scrollRectContent.TryGet());
        DailyDealItem* tile = object ? object->GetComponent<DailyDealItem>() : nullptr;
        if (!tile) {
            engine::Log::Error("DailyDealsManager: the deal template holds no DailyDealItem");
            if (object) engine::Destroy(object);
            // Every slot uses the same template, so the remaining ones would fail too. Leaving
            // here also skips the count label.
            return;
        }
        object->SetActive(true);
        tile->manager = shopManager;
        tile->unlocksAtLevel = this->*s.unlockLevel;
        tile->item = card;
        tile->cardAmount = GetCardAmount(static_cast<int>(slot));
        tile->*s.flag = true;
        // The price covers all copies: 5 copies at 20 Eagles each cost 100. An amount of 0 gives a
        // price of 0, and PurchaseItem refuses such a tile.
        tile->itemCost = this->*s.costPerCopy * tile->cardAmount;
        tile->currencyType = CurrencyType::Eagles;
        tile->hasPurchased = player->*s.purchased;
        // StyleItem reads the fields set above, so it has to follow them.
        tile->StyleItem();
        dailyDeals.emplace_back(object);
    }
    // The deals on offer, as many as there are tiles.
    if (dailyDealsCountText) dailyDealsCountText->SetText(std::to_string(dailyDeals.size()));
}

// If a resume and a return of focus both arrive, the second run finds the day already marked and
// normally just rebuilds the tiles.
void DailyDealsManager::OnApplicationPause(bool paused) {
    if (!paused) ResetDailyDeals();
}

void DailyDealsManager::OnApplicationFocus(bool focused) {
    if (focused) ResetDailyDeals();
}

}  // namespace game
