/*
 * Finds catalogue items across the loaded containers and judges whether an item can be offered.
 * The static lookups go through list(), which searches the scenes again only after a container was
 * enabled or disabled, so they share one cached list of references. A 32-bit shop id is split into
 * a container number and an item id, and both are then found by linear search. The check of an
 * item is separate from the lookups: it gives the first reason against the item as text, or an
 * empty string.
 */
#include "game/menus/ShopDatabase.h"

#include <cmath>

#include "engine/scene/World.h"
#include "game/core/CardDatabase.h"

namespace game {

std::vector<engine::Ref<ShopDatabase>> ShopDatabase::mList;
bool ShopDatabase::mIsDirty = true;

const std::vector<engine::Ref<ShopDatabase>>& ShopDatabase::list() {
    if (mIsDirty) {
        mIsDirty = false;
        mList.clear();
        for (ShopDatabase* db : engine::FindObjectsOfType<ShopDatabase>()) mList.emplace_back(db);
    }
    return mList;
}

void ShopDatabase::OnEnable() {
    mIsDirty = true;
}

void ShopDatabase::OnDisable() {
    mIsDirty = true;
}

std::shared_ptr<BaseShop> ShopDatabase::GetItem(int32_t id16) const {
    for (const auto& item : baseShop)
        if (item && item->id == id16) return item;
    return nullptr;
}

ShopDatabase* ShopDatabase::GetDatabase(int32_t dbID) {
    // The cached references are resolved anew on each call, and one that no longer leads to a
    // container is passed over.
    for (const auto& db : list())
        if (ShopDatabase* live = db.TryGet(); live && live->databaseID == dbID) return live;
    return nullptr;
}

std::shared_ptr<BaseShop> ShopDatabase::FindByID(int32_t id32) {
    const ShopDatabase* db = GetDatabase(id32 >> 16);  // arithmetic: -1 names container -1
    // The mask keeps the lower 16 bits: 0x00020005 asks container 2 for item 5, and -1 asks
    // container -1 for item 65535.
    return db ? db->GetItem(id32 & 0xFFFF) : nullptr;
}

std::vector<std::shared_ptr<BaseShop>> ShopDatabase::GetItemsByType(ShopType shopType) {
    std::vector<std::shared_ptr<BaseShop>> items;
    for (const auto& db : list())
        if (const ShopDatabase* live = db.TryGet())
            for (const auto& item : live->baseShop)
                if (item && item->shopType == shopType) items.push_back(item);
    return items;
}

namespace {
bool KnownShopType(ShopType t) {
    return t >= ShopType::NotSet && t <= ShopType::Credits;
}
bool KnownCurrency(CurrencyType c) {
    return c >= CurrencyType::NotSet && c <= CurrencyType::Eagles;
}
bool KnownRarity(CardRarity r) {
    return r >= CardRarity::Common && r <= CardRarity::Legendary;
}
bool KnownCardType(CardType t) {
    return t > CardType::NotSet && t <= CardType::Interrogation;
}
// A price that can be paid from a 32-bit balance.
bool KnownPrice(double price) {
    // The upper bound is the largest 32-bit int, so Buy can cut the price to an int without
    // overflow; isfinite also refuses NaN.
    return std::isfinite(price) && price >= 0 && price <= 2147483647.0;
}

std::string WhyNotInPack(const CardPack& pack) {
    for (const RandomPacks& roll : pack.randomCards) {
        if (!KnownCardType(roll.cardType))
            return "a rolled card of kind " + std::to_string(static_cast<int>(roll.cardType)) +
                   ", which is no kind";
        for (const ChancePerRarity& chance : roll.chancePerRarity) {
            if (!KnownRarity(chance.cardRarity))
                return "rarity " + std::to_string(static_cast<int>(chance.cardRarity)) +
                       ", which is no rarity";
            // A range of 2 to 2 passes; 3 to 2, or a negative start, is refused.
            if (chance.minAmount < 0 || chance.maxAmount < chance.minAmount)
                return "copies from " + std::to_string(chance.minAmount) + " to below " +
                       std::to_string(chance.maxAmount);
        }
    }
    // OpenCardPacks reads a pack's fixed card ids only when it has no rolls, so the ids are
    // checked only in that case.
    if (!pack.randomCards.empty()) return "";
    const CardDatabase* cards = CardDatabase::Instance();
    for (int32_t id : pack.cardID)
        if (!cards || !cards->FindByID(id))
            return "card " + std::to_string(id) + ", which is not in the card table";
    return "";
}
}  // namespace

std::string ShopDatabase::WhyNotOffered(const BaseShop& item) {
    if (!KnownShopType(item.shopType) || item.shopType == ShopType::NotSet ||
        item.shopType == ShopType::PremiumTime)
        return "its kind " + engine::EnumName(item.shopType) + " gives nothing";
    if (!KnownCurrency(item.currencyType))
        return "its currency " + std::to_string(static_cast<int>(item.currencyType)) + " is no currency";
    if (!KnownPrice(item.cost)) return "its price " + std::to_string(item.cost) + " is no price";
    if (item.specialOffer && !KnownPrice(item.specialOfferCost.discountCost))
        return "its offer price " + std::to_string(item.specialOfferCost.discountCost) + " is no price";
    // OnYesButtonPressed gives an item without a currency away and charges nothing, so a price on
    // it would be ignored.
    if (item.currencyType == CurrencyType::NotSet && item.Price() > 0)
        return "it has a price but no currency to pay it in";
    if (item.cardPacks)
        for (const CardPack& pack : *item.cardPacks)
            if (std::string why = WhyNotInPack(pack); !why.empty()) return "it holds " + why;
    return "";
}

}  // namespace game
