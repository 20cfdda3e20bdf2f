#pragma once
// One item of the shop's catalogue and the records it is made of. The values of the enumerations are
// stored in the catalogue and compared by number.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "game/core/CardEnums.h"

namespace game {

enum class ShopType : int32_t {
    NotSet = 0,
    CardPack = 1,
    JudgeJewels = 2,  // an Eagle bundle
    Consumables = 3,  // a kit of cards
    PremiumTime = 4,
    SpecialOffer = 5,  // cards, Eagles and credits at once
    Credits = 6,
};

// What a price is paid in; NotSet is free.
enum class CurrencyType : int32_t { NotSet = 0, Credits = 1, Eagles = 2 };

enum class SpecialOfferType : int32_t { NotSet = 0, Discount = 1 };

// One rarity a rolled card may have: a roll of 1 to 100 wins when it is not above the percentage, and
// gives minAmount to maxAmount - 1 copies.
struct ChancePerRarity {
    CardRarity cardRarity = CardRarity::Common;
    int32_t percentage = 0;
    int32_t minAmount = 0;
    int32_t maxAmount = 0;

    template <class V>
    void Reflect(V& v) {
        v("cardRarity", cardRarity);
        v("percentage", percentage);
        v("minAmount", minAmount);
        v("maxAmount", maxAmount);
    }
};

// One rolled card: its kind, and the rarities tried in order.
struct RandomPacks {
    CardType cardType = CardType::NotSet;
    std::vector<ChancePerRarity> chancePerRarity;

    template <class V>
    void Reflect(V& v) {
        v("cardType", cardType);
        v("chancePerRarity", chancePerRarity);
    }
};

// Rolled cards, or, when there are none, a fixed list of card ids (one copy per entry).
struct CardPack {
    std::vector<RandomPacks> randomCards;
    std::vector<int32_t> cardID;

    template <class V>
    void Reflect(V& v) {
        v("randomCards", randomCards);
        v("cardID", cardID);
    }
};

struct JudgeJewels {
    int32_t numberofJewels = 0;

    template <class V>
    void Reflect(V& v) {
        v("numberofJewels", numberofJewels);
    }
};

struct Credits {
    int32_t numberofCredits = 0;

    template <class V>
    void Reflect(V& v) {
        v("numberofCredits", numberofCredits);
    }
};

struct PremiumTime {
    int32_t numberOfDays = 0;

    template <class V>
    void Reflect(V& v) {
        v("numberOfDays", numberOfDays);
    }
};

struct SpecialOfferCost {
    int32_t discountCost = 0;  // whole currency units

    template <class V>
    void Reflect(V& v) {
        v("discountCost", discountCost);
    }
};

// A catalogue item. Shared: every lookup hands out the catalogue's own record, so the front-page deal's
// end, which takes an item off offer, is seen by every later reader.
struct BaseShop {
    int32_t id = 0;  // within its container; 0 to 65535 can be addressed
    std::string bundleName;
    std::string bundleDescription;
    float cost = 0;  // in the item's currency; not above 0 is free
    std::string artwork;
    int32_t shopOrder = 0;  // card-pack tiles ascending
    ShopType shopType = ShopType::NotSet;
    CurrencyType currencyType = CurrencyType::NotSet;
    bool specialOffer = false;  // while set the price is specialOfferCost.discountCost
    SpecialOfferType specialOfferType = SpecialOfferType::NotSet;
    SpecialOfferCost specialOfferCost;
    std::optional<std::vector<CardPack>> cardPacks;
    JudgeJewels judgeJewels;
    PremiumTime premiumTime;
    Credits credits;

    // What the item costs now: the offer's price while it is on offer.
    float Price() const { return specialOffer ? static_cast<float>(specialOfferCost.discountCost) : cost; }

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("bundleName", bundleName);
        v("bundleDescription", bundleDescription);
        v("cost", cost);
        v("artwork", artwork);
        v("shopOrder", shopOrder);
        v("shopType", shopType);
        v("currencyType", currencyType);
        v("specialOffer", specialOffer);
        v("specialOfferType", specialOfferType);
        v("specialOfferCost", specialOfferCost);
        v("cardPacks", cardPacks);
        v("judgeJewels", judgeJewels);
        v("premiumTime", premiumTime);
        v("credits", credits);
    }
};

}  // namespace game

ENGINE_ENUM_NAMES(game::ShopType, {game::ShopType::NotSet, "NotSet"}, {game::ShopType::CardPack, "CardPack"},
                  {game::ShopType::JudgeJewels, "JudgeJewels"}, {game::ShopType::Consumables, "Consumables"},
                  {game::ShopType::PremiumTime, "PremiumTime"},
                  {game::ShopType::SpecialOffer, "SpecialOffer"}, {game::ShopType::Credits, "Credits"});
ENGINE_ENUM_NAMES(game::CurrencyType, {game::CurrencyType::NotSet, "NotSet"},
                  {game::CurrencyType::Credits, "Credits"}, {game::CurrencyType::Eagles, "Eagles"});
ENGINE_ENUM_NAMES(game::SpecialOfferType, {game::SpecialOfferType::NotSet, "NotSet"},
                  {game::SpecialOfferType::Discount, "Discount"});
