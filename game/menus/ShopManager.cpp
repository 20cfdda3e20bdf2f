// The shop controller. Sections:
//   1. The tiles: building, taking down and refreshing them, with the free gifts' tiles.
//   2. The purchase window and the confirmation.
//   3. Opening what was bought: the card draws by rarity and the crediting of copies.
//   4. Application pause, resume and focus.
#include "game/menus/ShopManager.h"

#include <algorithm>
#include <string>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/menus/ClockSetBack.h"
#include "game/menus/DailyDealsManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ScreenCollider.h"
#include "game/menus/ShopDatabase.h"
#include "game/menus/ShopItem.h"
#include "game/services/MobileNotificationManagerAndroid.h"
#include "game/services/ServiceEvents.h"

namespace game {

namespace {
// In seconds. ShopItem::fourHourTimer has the same default and feeds the visible countdown, so a
// change to one needs the other, or the countdown ends at a different time than the wait.
constexpr float kFourHours = 14400;
// The chapter whose completion opens the free daily pack.
constexpr int kDailyPackChapter = 6;
// The kit items that take turns as the four-hour gift.
constexpr int32_t kFourHourGiftFirst = 0, kFourHourGiftSecond = 31, kFourHourGiftThird = 32;
// Card packs that count for the purchase commendation when bought with Eagles; the last is the Mk1 pack.
constexpr int32_t kCommendedPacks[] = {2, 3, 4, 27};
constexpr int32_t kMk1PackID = 27;
// The Mk1 pack's own cards, which no other roll gives before it is bought.
constexpr int32_t kMk1CardIDs[] = {93, 94, 95, 96, 97, 98};
// Kept with the daily pack's day, so that a clock set back does not give it twice.
constexpr const char* kDailyPackTakenAt = "DailyPackTakenAt";

// Read from the preferences at each call. Once it holds, the first card pack and the first kit
// item are treated as the free gifts.
bool TutorialDone() {
    return engine::Preferences::GetInt("Tutorial") == 1;
}

// A reference that is not set is passed over, so callers need no check of their own.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetInteractable(ShopItem& tile, bool interactable) {
    if (auto* button = tile.GetComponent<engine::Button>()) button->interactable = interactable;
}

// Callers pass the sprite the tile shows now, so the picture stays as it is when the card table or
// the card is missing.
std::string ArtworkOfCard(int32_t cardID, const std::string& otherwise) {
    const CardDatabase* cards = CardDatabase::Instance();
    const auto card = cards ? cards->FindByID(cardID) : nullptr;
    return card ? card->artwork : otherwise;
}

// Without a saver the change stays in memory and only the error tells of it.
void Save() {
    if (SaveAndLoadManager* saver = SaveAndLoadManager::Instance())
        saver->SaveKorvanDeck();
    else
        engine::Log::Error("ShopManager: no SaveAndLoadManager is loaded; the purchase was not saved");
}

bool IsMk1Card(int32_t id) {
    return std::find(std::begin(kMk1CardIDs), std::end(kMk1CardIDs), id) != std::end(kMk1CardIDs);
}

std::string ItemName(const BaseShop& item) {
    return "item " + std::to_string(item.id) + " (" + item.bundleName + ")";
}
}  // namespace

// ---- 1. The tiles -------------------------------------------------------------------------------------

void ShopManager::ResetShop() {
    // Taking the tiles down empties shopItems, so the positions that TileAt reads start from 0
    // again.
    UnpopulateShop();
    PopulateShop();
}

// Orders 1 and 4 give -1, 4 and 1 give 1. Equal orders give 0, and the stable sort then keeps
// those items in their catalogue order.
int ShopManager::SortByShopOrder(const BaseShop& p1, const BaseShop& p2) {
    return p1.shopOrder < p2.shopOrder ? -1 : p1.shopOrder > p2.shopOrder ? 1 : 0;
}

bool ShopManager::Offerable(const BaseShop& item, bool logIt) {
    const std::string why = ShopDatabase::WhyNotOffered(item);
    if (why.empty()) return true;
    // The insert succeeds only the first time an id is seen, so an item refused at every rebuild
    // of the shop is logged once. The confirmation passes false for logIt and writes its own
    // message.
    if (logIt && reported_.insert(item.id).second)
        engine::Log::Error("ShopManager: " + ItemName(item) + " is not offered: " + why);
    return false;
}

std::vector<std::shared_ptr<BaseShop>> ShopManager::OfferedItems(ShopType type) {
    std::vector<std::shared_ptr<BaseShop>> items = ShopDatabase::GetItemsByType(type);
    // The list is this call's own copy, so the catalogue keeps the refused items. Dereferencing is
    // sound here because GetItemsByType leaves out empty entries.
    std::erase_if(items, [this](const auto& item) { return !Offerable(*item, true); });
    return items;
}

// Collects the kit items 0, 31 and 32, takes 31 and 32 out of the kit list and puts one random
// pick in the place of the first entry, which is where UpdateUI, TakeGift and RememberGiftCard
// look for the gift. The list is expected to begin with item 0: from 0, 5, 31, 32 a pick of 32
// leaves 32, 5. Candidates that were not picked get no tile in this build.
void ShopManager::DrawFourHourGift() {
    std::vector<std::shared_ptr<BaseShop>> pool;
    for (size_t i = 0; i < consumables.size(); ++i) {
        if (consumables[i]->id == kFourHourGiftFirst) pool.push_back(consumables[i]);
        if (consumables[i]->id == kFourHourGiftSecond) {
            pool.push_back(consumables[i]);
            consumables.erase(consumables.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Removing item 31 has moved the next entry to this index, so an item 32 right behind it
        // is caught here. The size test covers item 31 having been the last entry.
        if (i < consumables.size() && consumables[i]->id == kFourHourGiftThird) {
            pool.push_back(consumables[i]);
            consumables.erase(consumables.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // The second test matters when the list held just items 31 and 32: both are in the pool by
    // now, and the erase below needs an entry to remove.
    if (pool.empty() || consumables.empty()) {
        engine::Log::Error(
            "ShopManager: the catalogue has no kit item 0, 31 or 32 to give as the four-hour gift");
        return;
    }
    // Range leaves out its upper bound, so a pool of three gives an index from 0 to 2.
    const auto pick = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    consumables.erase(consumables.begin());
    consumables.insert(consumables.begin(), pick);
}

// Makes one tile from the template under the given parent, fills it and appends it to shopItems,
// so the order of the calls fixes the positions TileAt reads. A template without a ShopItem is
// logged, its object destroyed and null returned, so callers must test the result. showsOffer
// chooses between item.Price() and the plain cost for the label, and lets the offer mark appear.
ShopItem* ShopManager::BuildTile(const BaseShop& item, engine::Transform* parent, bool showsOffer) {
    engine::GameObject* object =
        shopButtonPrefab ? engine::Instantiate(shopButtonPrefab.Get(), parent) : nullptr;
    ShopItem* tile = object ? object->GetComponent<ShopItem>() : nullptr;
    if (!tile) {
        engine::Log::Error("ShopManager: the tile template holds no ShopItem; " + ItemName(item) +
                           " has no tile");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    object->SetActive(true);
    tile->manager = engine::Ref<ShopManager>(this);
    tile->id = item.id;
    tile->cost = item.cost;
    SetText(tile->itemName, item.bundleName);
    SetActive(tile->inGameCostObject, true);
    if (item.cost != 0) {
        // For a priced item in another currency both icons stay as the template has them.
        if (item.currencyType == CurrencyType::Credits || item.currencyType == CurrencyType::Eagles) {
            SetActive(tile->creditsIcon, item.currencyType == CurrencyType::Credits);
            SetActive(tile->eagleIcon, item.currencyType == CurrencyType::Eagles);
        }
        SetText(tile->inGameCostText, engine::NumberText(showsOffer ? item.Price() : item.cost));
        if (showsOffer) SetActive(tile->specialOfferObj, item.specialOffer);
    } else {
        SetActive(tile->creditsIcon, false);
        SetActive(tile->eagleIcon, false);
        SetText(tile->inGameCostText, "Free");
        SetActive(tile->freeOverlay, true);
    }
    if (tile->artwork) tile->artwork->SetSprite(item.artwork);
    // The window and its text belong to the controller and are shared by the tiles; a priced tile
    // reacts to a press only when it has the window.
    tile->purchaseWindow = purchaseWindow;
    tile->descriptionText = purchaseDescriptionText;
    // Adds up the random rolls only, so packs with 3 and 2 rolls count 5, while fixed card ids add
    // nothing. PopulateShop uses a count of 0 to recognise a bundle that shows its amount of
    // credits.
    if (item.cardPacks)
        for (const CardPack& pack : *item.cardPacks)
            tile->numberOfCards += static_cast<int32_t>(pack.randomCards.size());
    shopItems.emplace_back(object);
    return tile;
}

// Fills the three lists, then builds the tiles in the order card packs, kits, credits. UpdateUI
// depends on that order to find the gift tiles by position, and runs last because it needs the
// finished tiles. Expects an empty shopItems, which ResetShop provides through UnpopulateShop.
void ShopManager::PopulateShop() {
    cardPacks = OfferedItems(ShopType::CardPack);
    consumables = OfferedItems(ShopType::Consumables);
    const bool tutorialDone = TutorialDone();
    // Before any kit tile is built, so that the first kit tile shows the gift just drawn.
    if (tutorialDone) DrawFourHourGift();
    credits = OfferedItems(ShopType::Credits);

    for (size_t i = 0; i < cardPacks.size(); ++i) {
        const bool daily = i == 0;
        ShopItem* tile =
            BuildTile(*cardPacks[i], (daily ? dailyDealsContent : cardPacksContent).TryGet(), true);
        // Puts the tile ahead of the other children of its parent; its position in shopItems does
        // not change.
        if (tile && daily) tile->transform()->SetAsFirstSibling();
        // Sorted after the first tile is made: the free daily pack keeps its place whatever its order.
        if (tutorialDone)
            std::stable_sort(cardPacks.begin(), cardPacks.end(),
                             [](const auto& a, const auto& b) { return SortByShopOrder(*a, *b) < 0; });
    }
    for (const auto& item : consumables) BuildTile(*item, kitContent.TryGet(), false);
    // A bundle that also rolls cards shows no amount of credits.
    for (const auto& item : credits)
        if (ShopItem* tile = BuildTile(*item, creditsContent.TryGet(), false);
            tile && tile->numberOfCards == 0) {
            SetActive(tile->amountObject, true);
            tile->amount = item->credits.numberofCredits;
            SetText(tile->amountText, std::to_string(tile->amount));
        }
    if (DailyDealsManager* deals = dailyDealsManager.TryGet()) deals->ResetDailyDeals();
    UpdateUI();
}

void ShopManager::UnpopulateShop() {
    // A tile that is already gone is passed over; the list is emptied in any case, so no dead
    // entry shifts the positions of the next build.
    for (auto& tile : shopItems)
        if (tile) engine::Destroy(tile.Get());
    shopItems.clear();
}

// Counts in building order, not in the order of the scene hierarchy. Null when the position is
// past the end, the tile is gone or its object holds no ShopItem.
ShopItem* ShopManager::TileAt(size_t position) const {
    if (position >= shopItems.size() || !shopItems[position]) return nullptr;
    return shopItems[position]->GetComponent<ShopItem>();
}

// Before the tutorial is done, both counts are the plain sizes of the lists. Afterwards each
// gift's refresh returns false when it has hidden its tile, and one is taken off: 10 card packs
// with the daily pack still locked show 9. A gift already taken keeps its tile and still counts.
void ShopManager::UpdateUI() {
    int packs = static_cast<int>(cardPacks.size());
    // Credit bundles are counted together with the kits.
    int kits = static_cast<int>(consumables.size() + credits.size());
    if (TutorialDone()) {
        // The daily pack's tile is the first; the four-hour gift's is the first kit tile, after the
        // card packs' (position 10 with the shipped catalogue).
        if (ShopItem* daily = cardPacks.empty() ? nullptr : TileAt(0); daily && !RefreshDailyPackTile(*daily))
            --packs;
        if (ShopItem* gift = consumables.empty() ? nullptr : TileAt(cardPacks.size());
            gift && !RefreshFourHourTile(*gift))
            --kits;
    }
    SetText(cardPackAmountText, std::to_string(packs));
    SetText(creditsPackAmountText, std::to_string(kits));
}

// Brings the daily pack's tile into one of three states: hidden until the tutorial's follow-up is
// done and the chapter is completed, taken, or free to take. The result tells whether the tile
// counts in the shop's total, which it does in the last two.
bool ShopManager::RefreshDailyPackTile(ShopItem& tile) {
    const EncounterDatabase* encounters = EncounterDatabase::Instance();
    const auto chapter = encounters ? encounters->FindByID(kDailyPackChapter) : nullptr;
    Player* player = Player::Instance();
    if (!player || engine::Preferences::GetInt("PostTutorial") != 1 || !chapter ||
        !chapter->scenario.hasCompleted) {
        tile.gameObject()->SetActive(false);
        return false;
    }
    // The preference is 0 until a refresh first finds the pack taken. That refresh hides
    // firstTimeDaily and sets it to 1, and from then on this method leaves the object alone.
    const bool retired = engine::Preferences::GetInt("FirstTimeDaily") != 0;
    // The pack counts as taken as long as the day has not changed since the stored one, so it
    // follows days and not a wait of 24 hours.
    const bool taken = !ClockSetBack::DayHasChanged(player->hasPurchasedDayPackStartTime, kDailyPackTakenAt,
                                                    "the daily pack's day");
    if (taken) {
        if (!retired) {
            SetActive(firstTimeDaily, false);
            engine::Preferences::SetInt("FirstTimeDaily", 1);
        }
        SetActive(tile.inGameCostObject, false);
        SetActive(tile.purchasedTextObject, true);
        if (tile.artwork)
            tile.artwork->SetSprite(ArtworkOfCard(player->dailyPackItemCardID, tile.artwork->sprite));
        SetActive(tile.freeOverlay, false);
        // Shows the copies remembered from the opening; an amount without a badge of its own, such
        // as 1, hides them all.
        ShopItem::ShowMultiplier(tile.numberOfPacksMultipliers, player->dailyPackItemCardAmount);
        SetInteractable(tile, false);
        // OnApplicationPause reads this to leave out the reminder for an unopened gift.
        hasPurchasedDailyGift = true;
    } else {
        if (!retired) SetActive(firstTimeDaily, true);
        SetActive(tile.inGameCostObject, true);
        SetActive(tile.purchasedTextObject, false);
        // While the pack was taken the tile showed the won card, so the item's own picture is put
        // back. A tile's id has a zero upper half and therefore names container 0.
        if (const auto item = ShopDatabase::FindByID(tile.id); item && tile.artwork)
            tile.artwork->SetSprite(item->artwork);
        SetInteractable(tile, true);
        // An earlier refresh may have hidden the tile while the pack was still locked.
        tile.gameObject()->SetActive(true);
    }
    return true;
}

// Below level 2 the tile is hidden and false returned. Otherwise the gift is either free or taken,
// and the taken state starts the tile's countdown, whose end leads back here through
// ShopItem::RefreshUI and UpdateUI.
bool ShopManager::RefreshFourHourTile(ShopItem& tile) {
    Player* player = Player::Instance();
    if (!player || player->level < 2) {
        tile.gameObject()->SetActive(false);
        return false;
    }
    tile.gameObject()->SetActive(true);
    // The corrected start is stored before the wait is measured. GetPackTime reads the same stored
    // value, so the state of the tile and its countdown agree.
    player->HasPurchasedFourHourPackStartTime(
        ClockSetBack::NotAfterNow(player->GetPurchasedFourHourPackStartTime(), "the four-hour gift's wait"));
    const int elapsed = GameTimeManager::GetEpochTime() - player->GetPurchasedFourHourPackStartTime();
    const bool retired = engine::Preferences::GetInt("FirstTimeFourHour") != 0;
    // Strictly greater: after exactly 14400 seconds the gift still counts as taken, after 14401 it
    // is free.
    if (elapsed > kFourHours) {
        // This object stays hidden while the daily one is visible, so the two do not show
        // together. UpdateUI refreshes the daily tile first, which settles that question before it
        // is asked here.
        if (!retired) SetActive(firstTimeFourHour, !(firstTimeDaily && firstTimeDaily->activeInHierarchy()));
        SetActive(tile.inGameCostObject, true);
        SetActive(tile.purchasedTextObject, false);
        tile.showTimer = false;
        if (const auto item = ShopDatabase::FindByID(tile.id); item && tile.artwork)
            tile.artwork->SetSprite(item->artwork);
        SetInteractable(tile, true);
    } else {
        if (!retired) {
            SetActive(firstTimeFourHour, false);
            engine::Preferences::SetInt("FirstTimeFourHour", 1);
        }
        SetActive(tile.inGameCostObject, false);
        SetActive(tile.purchasedTextObject, true);
        // Fills packTimer, which Update counts down once showTimer is set. With packTimer left at
        // 0, Update would only schedule another refresh.
        tile.GetPackTime();
        tile.showTimer = true;
        if (tile.artwork)
            tile.artwork->SetSprite(ArtworkOfCard(player->fourHourPackCardID, tile.artwork->sprite));
        SetActive(tile.freeOverlay, false);
        SetInteractable(tile, false);
        hasPurchasedFourHourGift = true;
    }
    return true;
}

// ---- 2. The purchase window and the confirmation -------------------------------------------------------

void ShopManager::SetItemToPurchase(ShopItem* item) {
    // A mark left from a daily deal would keep this purchase from being reported and could set one
    // of the deals' flags in Buy.
    isDailyDeal = false;
    // When nothing is found the held item becomes null, so a later confirmation cannot buy the
    // item chosen before.
    itemToPurchase = item ? ShopDatabase::FindByID(item->id) : nullptr;
    if (!itemToPurchase) {
        engine::Log::Error("ShopManager: no catalogue item " + std::to_string(item ? item->id : -1) +
                           " in container 0; the purchase window stays closed");
        return;
    }
    if (purchaseItemImage) purchaseItemImage->SetSprite(itemToPurchase->artwork);
    SetText(purchaseHeadingText, itemToPurchase->bundleName);
    SetText(purchaseDescriptionText, itemToPurchase->bundleDescription);
    // All currency marks and count badges are cleared first, because CheckFunds only switches on
    // the mark of the item's own currency.
    SetActive(purchaseInGameCurrecnyObject, false);
    SetActive(purchaseEaglesObject, false);
    SetActive(purchaseCreditsObject, false);
    SetActive(purchaseMultiplierX1, false);
    for (const auto& badge : purchaseMultipliers) SetActive(badge, false);
    // Before the window is shown, so that it does not open with the price of the previous item.
    CheckFunds();
    SetActive(purchaseWindow, true);
    PlayMenuSound(&AudioManager::PlayPopupAppear);
}

// Prepares the price text, the currency mark and the colour, and decides nothing: Buy compares the
// balance again. An item in neither Credits nor Eagles shows its text without a look at a balance.
// Without a Player the balance counts as 0, so a positive price is shown as too high.
void ShopManager::CheckFunds() {
    if (!itemToPurchase) return;
    const BaseShop& item = *itemToPurchase;
    SetText(purchaseInGameCurrencyText,
            item.cost > 0 ? engine::NumberText(item.Price()) : std::string("FREE"));
    const Player* player = Player::Instance();
    int balance = 0;
    if (item.currencyType == CurrencyType::Credits) {
        SetActive(purchaseCreditsObject, true);
        balance = player ? player->credits : 0;
    } else if (item.currencyType == CurrencyType::Eagles) {
        SetActive(purchaseEaglesObject, true);
        balance = player ? player->judgeJewels : 0;
    } else {
        SetActive(purchaseInGameCurrecnyObject, true);
        return;
    }
    // A double holds every 32-bit balance exactly, whereas a float would turn 16777217 into
    // 16777216 and could colour the price wrongly.
    const bool shortOfFunds = static_cast<double>(item.Price()) > balance;
    if (purchaseInGameCurrencyText)
        purchaseInGameCurrencyText->color =
            shortOfFunds ? insufficientFundsColour : engine::Color{1, 1, 1, 1};
    SetActive(purchaseInGameCurrecnyObject, true);
}

// The common end of window purchases, free tiles, daily deals and collected rewards. The held item
// is checked once more, then given away when it has no currency or charged by Buy when it has one.
// EndSteps follows in each case, also after a refusal.
void ShopManager::OnYesButtonPressed() {
    // An own reference keeps the item alive for the whole call, even if itemToPurchase is replaced
    // meanwhile.
    const std::shared_ptr<BaseShop> item = itemToPurchase;
    if (!item) {
        engine::Log::Error("ShopManager: nothing to buy; the confirmation does nothing");
    } else if (!Offerable(*item, false)) {
        engine::Log::Error("ShopManager: " + ItemName(*item) +
                           " is not sold: " + ShopDatabase::WhyNotOffered(*item));
        TurnOffPurchaseWindow();
    } else if (item->currencyType == CurrencyType::NotSet) {
        // Marks the gift as taken before the rewards, since GenerateRewardsFromShopItem ends with
        // a save and EndSteps then refreshes the tiles from the new times.
        if (TutorialDone()) TakeGift(*item);
        WindowStepA(*item);
        GenerateRewardsFromShopItem();
    } else {
        Buy(*item);
    }
    // Has to follow Buy, which still needs isDailyDeal; EndSteps clears it.
    EndSteps();
}

// Starts the wait of a gift and schedules its reminder. An item that is neither the first kit item
// nor the first card pack, such as a reward from elsewhere, passes through without starting a
// wait.
void ShopManager::TakeGift(const BaseShop& item) {
    Player* player = Player::Instance();
    if (!player) return;
    MobileNotificationManagerAndroid* reminders = MobileNotificationManagerAndroid::Instance();
    // Compares objects, not ids. This works because the lists and FindByID hand out the same
    // shared catalogue items, and it needs the lists as they stood when the tile was built.
    if (!consumables.empty() && consumables.front().get() == &item) {
        player->HasPurchasedFourHourPackStartTime(GameTimeManager::GetEpochTime());
        if (reminders) reminders->FourHourGiftNotification();
    } else if (!cardPacks.empty() && cardPacks.front().get() == &item) {
        player->HasPurchasedDayPackStartTime();
        // Uses the key that RefreshDailyPackTile passes to DayHasChanged, so the two must change
        // together.
        ClockSetBack::MarkDay(kDailyPackTakenAt);
        if (reminders) reminders->DailyGiftNotification();
    }
}

// Takes the price from the player's balance, moves the window on, hands out the rewards and marks
// a daily deal as bought. When the balance is short it changes nothing and opens the result window
// instead. The caller has already checked the item with Offerable, which keeps the price within
// the range of an int.
void ShopManager::Buy(const BaseShop& item) {
    Player* player = Player::Instance();
    if (!player) {
        engine::Log::Error("ShopManager: no Player is loaded; " + ItemName(item) + " was not bought");
        return;
    }
    // A reference into the Player, so the subtraction below changes the player's own balance.
    // Whatever is not Credits is paid from judgeJewels.
    int& balance = item.currencyType == CurrencyType::Credits ? player->credits : player->judgeJewels;
    // Compared exactly, so that a large balance cannot pass by rounding; what is paid, the price cut to a
    // whole number, is then never more than the balance.
    const double price = item.Price();
    if (price > balance) {
        RefuseForFunds(item.currencyType);
        return;
    }
    // A price of 2.5 is refused at a balance of 2; at 3 it passes and takes 2.
    balance -= static_cast<int>(price);
    if (item.currencyType == CurrencyType::Credits)
        WindowStepA(item);
    else
        WindowStepB(item);
    PlayMenuSound(&AudioManager::PlayMainMenuPurchaseConfirmed);
    // After the payment, so that the credits reported with the purchase and the save at the end
    // already reflect it.
    GenerateRewardsFromShopItem();
    if (isDailyDeal) {
        // The order gives dailyCardTypeToPurchase its meaning: 0 is common, 1 uncommon, 2 rare, 3
        // epic and 4 special. A number outside 0 to 4 marks nothing.
        bool* bought[] = {&player->hasPurchasedDailyCommon, &player->hasPurchasedDailyUncommon,
                          &player->hasPurchasedDailyRare, &player->hasPurchasedDailyEpic,
                          &player->hasPurchasedDailySpecial};
        if (dailyCardTypeToPurchase >= 0 && dailyCardTypeToPurchase < 5)
            *bought[dailyCardTypeToPurchase] = true;
    }
    if (DailyDealsManager* deals = dailyDealsManager.TryGet()) deals->ResetDailyDeals();
}

// Reached before anything is paid. Just one of the two buttons is shown, the one for the missing
// currency.
void ShopManager::RefuseForFunds(CurrencyType currency) {
    const bool credit = currency == CurrencyType::Credits;
    SetActive(purchaseResultCreditsButton, credit);
    SetActive(purchaseResultEaglesButton, !credit);
    SetText(purchaseResultDescriptionText, credit
                                               ? "Not enough Credits!\nBuy Missing Credits?"
                                               : "Not enough Eagles!\nBuy an Eagle pack to get some more!");
    SetActive(purchaseResultWindow, true);
    PlayMenuSound(&AudioManager::PlayMainMenuError);
}

// The purchase window's two steps say the same of an item they cannot animate.
constexpr const char* kNoShopType =
    "Item(shop) type not set for this item, cannot play any relevant purchase window animation";
constexpr const char* kNoWindowAnimation =
    "No set animation for the purchase window to play for Premium Time or Special offer item(shop) types";

// The window's step for gifts and for purchases with Credits. It plays no animation: card packs,
// kits and jewels simply close the window, and a credit bundle also shows purchaseNoWindow. It
// gives nothing itself; the caller hands out the rewards afterwards.
void ShopManager::WindowStepA(const BaseShop& item) {
    switch (item.shopType) {
        case ShopType::NotSet:
            engine::Log::Error(kNoShopType);
            break;
        case ShopType::PremiumTime:
        case ShopType::SpecialOffer:
            engine::Log::Error(kNoWindowAnimation);
            break;
        case ShopType::Credits:
            SetActive(purchaseNoWindow, true);
            SetActive(purchaseWindow, false);
            break;
        case ShopType::CardPack:
        case ShopType::JudgeJewels:
        case ShopType::Consumables:
            SetActive(purchaseWindow, false);
            break;
    }
}

// The window's step for purchases paid from judgeJewels. Card packs and kits keep the window open
// for the bought animation, where WindowStepA would close it at once.
void ShopManager::WindowStepB(const BaseShop& item) {
    switch (item.shopType) {
        case ShopType::NotSet:
            engine::Log::Error(kNoShopType);
            break;
        case ShopType::CardPack:
        case ShopType::Consumables: {
            if (ScreenCollider* catcher = ScreenCollider::Current())
                catcher->EnableScreenCollider(ScreenColliderState::MainMenuCanvasPurchaseWindow);
            if (purchaseWindowAnimator) purchaseWindowAnimator->Play("pw_bought_card");
            // Purchases with Credits go through WindowStepA and never reach this test, so the
            // listed packs count only here.
            if (std::find(std::begin(kCommendedPacks), std::end(kCommendedPacks), item.id) !=
                std::end(kCommendedPacks))
                if (Player* player = Player::Instance()) {
                    player->purchaseProgress = 1;
                    // Buy runs this step before the rewards are rolled, so the Mk1 pack's own
                    // rolls can already give the Mk1 cards that Roll otherwise filters out.
                    if (item.id == kMk1PackID) player->hasPurchasedMK1Pack = true;
                }
            break;
        }
        case ShopType::JudgeJewels:
            SetActive(purchaseWindow, false);
            break;
        case ShopType::PremiumTime:
        case ShopType::SpecialOffer:
            engine::Log::Error(kNoWindowAnimation);
            break;
        case ShopType::Credits:
            SetActive(purchaseNoWindow, true);
            SetActive(purchaseWindow, false);
            break;
    }
}

// Puts the deal's state and panel back after a confirmation, whatever its outcome, and refreshes
// the tiles so that a gift just taken shows as taken.
void ShopManager::EndSteps() {
    isDailyDeal = false;
    SetActive(purchaseButtonUpgradePanelObject, false);
    SetActive(purchaseInGameCurrencyUpgradePanelObject, false);
    SetActive(uiUpgradeManagerObject, false);
    UpdateUI();
}

void ShopManager::OnNoButtonPressed() {
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralBack);
    PlayMenuSound(&AudioManager::PlayPopupDisappear);
    // Without an animator there is no dismissal to play, so the window is switched off directly.
    if (purchaseWindowAnimator)
        purchaseWindowAnimator->Play("purchaseWindow_dismiss");
    else
        TurnOffPurchaseWindow();
}

// Leaves the result window and the purchase window together. The held item stays set until another
// one is chosen.
void ShopManager::OnContinueButtonPressed() {
    SetActive(purchaseResultWindow, false);
    SetText(purchaseResultDescriptionText, "");
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
    TurnOffPurchaseWindow();
}

void ShopManager::TurnOffPurchaseWindow() {
    SetActive(purchaseWindow, false);
}

// After a purchase a priced item stays in the window and can be bought again, so CheckFunds first
// colours the price by the balance that is left. A free item, or none, dismisses the window.
void ShopManager::ReturnPurchaseWindowToIdle() {
    CheckFunds();
    if (itemToPurchase && itemToPurchase->cost > 0) {
        if (purchaseWindowAnimator) purchaseWindowAnimator->SetTrigger("BackToIdle");
    } else {
        if (purchaseWindowAnimator) purchaseWindowAnimator->Play("purchaseWindow_dismiss");
        PlayMenuSound(&AudioManager::PlayPopupDisappear);
    }
}

// Wraps a deal in a BaseShop of its own that is not part of the catalogue, so that
// OnYesButtonPressed can treat it like any other item. It is opened on the upgrade panel and not
// in the purchase window, and isDailyDeal stays set until EndSteps.
void ShopManager::SetItemToPurchaseDailyDeal(std::shared_ptr<BaseCard> card, int cost,
                                             CurrencyType currencyType, int cardType, int cardAmount) {
    isDailyDeal = true;
    SetText(purchaseInGameCurrencyUpgradePanelText, std::to_string(cost));
    SetActive(purchaseInGameCurrencyUpgradePanelObject, false);
    SetActive(purchaseEaglesUpgradePanelObject, false);
    SetActive(purchaseCreditsUpgradePanelObject, false);
    auto deal = std::make_shared<BaseShop>();
    deal->currencyType = currencyType;
    // This kind makes GenerateRewardsFromShopItem open the single pack made below.
    deal->shopType = ShopType::CardPack;
    deal->cost = static_cast<float>(cost);
    deal->cardPacks = std::vector<CardPack>(1);
    // Copies are stored as repeated ids: card 12 with an amount of 3 becomes 12, 12, 12, which
    // OpenCardPacks merges into one entry of 3. The max keeps a negative amount from turning into
    // a huge size; a null card leaves the pack empty.
    if (card) deal->cardPacks->front().cardID.assign(static_cast<size_t>(std::max(cardAmount, 0)), card->id);
    itemToPurchase = deal;
    dailyCardTypeToPurchase = cardType;
    CheckDailyDealFunds(cost, currencyType);
    SetActive(purchaseButtonUpgradePanelObject, true);
    SetActive(purchaseInGameCurrencyUpgradePanelObject, true);
    PlayMenuSound(&AudioManager::PlayPopupAppear);
}

// The counterpart of CheckFunds for the upgrade panel. The cost is a whole number here, so plain
// ints compare exactly, and a balance equal to the cost is enough.
void ShopManager::CheckDailyDealFunds(int cost, CurrencyType currencyType) {
    const Player* player = Player::Instance();
    int balance = 0;
    if (currencyType == CurrencyType::Eagles) {
        SetActive(purchaseEaglesUpgradePanelObject, true);
        balance = player ? player->judgeJewels : 0;
    } else if (currencyType == CurrencyType::Credits) {
        SetActive(purchaseCreditsUpgradePanelObject, true);
        balance = player ? player->credits : 0;
    } else {
        SetActive(purchaseInGameCurrencyUpgradePanelObject, true);
        return;
    }
    if (purchaseInGameCurrencyUpgradePanelText)
        purchaseInGameCurrencyUpgradePanelText->color =
            balance < cost ? insufficientFundsColour : engine::Color{1, 1, 1, 1};
    SetActive(purchaseInGameCurrencyUpgradePanelObject, true);
}

// Goes straight to the confirmation without opening a window. An item with a currency would be
// charged there like any other; a null item is only logged.
void ShopManager::CollectDailyReward(std::shared_ptr<BaseShop> item) {
    itemToPurchase = std::move(item);
    isDailyDeal = false;
    OnYesButtonPressed();
}

// ---- 3. Opening what was bought ------------------------------------------------------------------------

void ShopManager::GenerateRewardsFromShopItem() {
    const std::shared_ptr<BaseShop> item = itemToPurchase;
    Player* player = Player::Instance();
    if (!item || !player) return;
    // A daily deal is put together at run time and is given no catalogue id, so it is not
    // reported. The credits passed are those after payment and before the reward is added.
    if (!isDailyDeal) ServiceEvents::PurchaseInStore(item->id, player->credits);
    switch (item->shopType) {
        case ShopType::CardPack:
        case ShopType::Consumables:
            OpenCardPacks(*item);
            break;
        case ShopType::JudgeJewels:
            player->judgeJewels += item->judgeJewels.numberofJewels;
            break;
        // The one kind that gives cards, jewels and credits together.
        case ShopType::SpecialOffer:
            OpenCardPacks(*item);
            player->judgeJewels += item->judgeJewels.numberofJewels;
            player->credits += item->credits.numberofCredits;
            break;
        case ShopType::Credits:
            player->credits += item->credits.numberofCredits;
            break;
        case ShopType::NotSet:
        case ShopType::PremiumTime:
            break;
    }
    // Covers the whole reward with one save at the end; opening a gift may already have saved the
    // remembered card before this.
    Save();
}

namespace {
// Adds copies to the list's entry for the card, or a new entry; the total for the card.
int Merge(std::vector<CardDuplicates>& list, const std::shared_ptr<BaseCard>& card, int copies) {
    for (CardDuplicates& entry : list)
        if (entry.duplicateSelected && entry.duplicateSelected->id == card->id) {
            entry.amountOfDuplicatesGiven += copies;
            entry.duplicateSelected = card;
            return entry.amountOfDuplicatesGiven;
        }
    list.push_back({card, copies});
    return copies;
}

// Only a locked card is changed, so an unlocked one keeps its count. The copies won are credited
// separately at the end of OpenCardPacks.
void Unlock(BaseCard& card) {
    if (card.isUnlocked) return;
    card.quantityInInventory = 1;
    card.isUnlocked = true;
}

// One rolled card: the rarities tried in order, each with a roll of its own; none when all miss.
std::shared_ptr<BaseCard> Roll(const RandomPacks& roll, const CardDatabase& cards, bool mk1Bought,
                               int& copies, const std::string& itemName) {
    // A rarity is rolled only after those before it gave nothing, so the order matters: with
    // chances of 10 and then 100, the first is taken in 10 of 100 cases and the second in the
    // other 90.
    for (const ChancePerRarity& chance : roll.chancePerRarity) {
        // Gives 1 to 100, as the upper bound is left out. A chance of 30 passes for 1 to 30, a
        // chance of 100 for each number and a chance of 0 for none.
        const int percent = engine::Random::Range(1, 101);
        DebugLog("PERCENTAGE CHECK: " + std::to_string(percent));
        if (percent > chance.percentage) continue;
        auto candidates = cards.GetCardsByTypeAndRarity(roll.cardType, chance.cardRarity);
        // Filtered before the draw, so that the remaining cards share the chance equally and no
        // draw is lost on a card that may not be given.
        if (!mk1Bought) std::erase_if(candidates, [](const auto& c) { return IsMk1Card(c->id); });
        if (candidates.empty()) {
            engine::Log::Warning("ShopManager: no " + engine::EnumName(chance.cardRarity) + " " +
                                 engine::EnumName(roll.cardType) + " card to give from " + itemName +
                                 "; the next rarity is tried");
            continue;
        }
        auto card =
            candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        Unlock(*card);
        // The maximum itself is left out: 1 to 4 gives 1, 2 or 3 copies.
        copies = engine::Random::Range(chance.minAmount, chance.maxAmount);
        DebugLog(card->cardName + ": rewarded! ID: " + std::to_string(card->id));
        return card;
    }
    return nullptr;
}
}  // namespace

// Stores which card a gift gave, for the tile to show while the gift is taken. It uses the same
// front-of-list tests as TakeGift, so the lists must not be rebuilt between the two. When a gift
// gives several cards, the last one stays. copies is null for a fixed card, and the daily amount
// is then left as it was.
void ShopManager::RememberGiftCard(const BaseShop& item, const BaseCard& card, const int* copies) {
    if (!TutorialDone()) return;
    Player* player = Player::Instance();
    if (!player) return;
    if (!consumables.empty() && consumables.front().get() == &item) {
        player->fourHourPackCardID = card.id;
    } else if (!cardPacks.empty() && cardPacks.front().get() == &item) {
        player->dailyPackItemCardID = card.id;
        if (copies) player->dailyPackItemCardAmount = *copies;
    } else {
        return;
    }
    Save();
}

// Works in two passes. The first rolls or looks up the cards, unlocks them and merges equal ones
// in won; the second credits the merged copies by card type. The animation starts after that, with
// one entry for each card.
void ShopManager::OpenCardPacks(const BaseShop& item) {
    CardDatabase* cards = CardDatabase::Instance();
    const Player* player = Player::Instance();
    if (!cards || !player) {
        engine::Log::Error("ShopManager: no card table or Player is loaded; " + ItemName(item) +
                           " gives no cards");
        return;
    }
    std::vector<CardDuplicates> won;
    // The conditional yields a copy of the packs that lives as long as the loop; an item without
    // packs gives an empty list.
    for (const CardPack& pack : item.cardPacks ? *item.cardPacks : std::vector<CardPack>{}) {
        if (!pack.randomCards.empty()) {
            for (const RandomPacks& roll : pack.randomCards) {
                int copies = 0;
                const auto card = Roll(roll, *cards, player->hasPurchasedMK1Pack, copies, ItemName(item));
                if (!card) continue;
                const int total = Merge(won, card, copies);
                // Passes the merged total and not this roll's copies, so that the daily tile's
                // badge counts a card drawn twice in full.
                RememberGiftCard(item, *card, &total);
            }
            // A pack with rolls gives nothing from its fixed ids.
            continue;
        }
        for (int32_t id : pack.cardID) {
            const auto card = cards->FindByID(id);
            if (!card) continue;
            Unlock(*card);
            RememberGiftCard(item, *card, nullptr);
            Merge(won, card, 1);
            DebugLog("Card Reward at index " + std::to_string(id) + " " + card->cardName + ": rewarded!");
        }
    }
    DebugLog("Cards Awarded Count: " + std::to_string(won.size()));
    // Can happen when each roll missed all its rarities. No card was unlocked then, so the cards'
    // marks and the animation are left out.
    if (won.empty()) {
        engine::Log::Error("No cards awarded, something happened!");
        return;
    }
    for (const CardDuplicates& entry : won) {
        // The copies are credited to the card found in the table by id, not through the pointer
        // kept in won.
        const auto card = cards->FindByID(entry.duplicateSelected->id);
        if (!card) continue;
        switch (card->cardType) {
            case CardType::Action:
            case CardType::Trait:
                // For these two types copies are experience, while the types below collect them in
                // the inventory.
                card->currentXpCount += entry.amountOfDuplicatesGiven;
                break;
            case CardType::SpecialAction:
            case CardType::Interrogation:
                card->quantityInInventory += entry.amountOfDuplicatesGiven;
                break;
            default:
                break;
        }
    }
    cards->CardsChanged();  // the cards' marks look at them again
    if (MainMenuCanvas* menu = MainMenuCanvas::Instance()) menu->StartCardPackAnim(won);
}

// ---- 4. Application pause, resume and focus ------------------------------------------------------------

void ShopManager::OnApplicationPause(bool paused) {
    if (!paused) {
        // The day may have changed or the four-hour wait ended while the application was paused,
        // so the tiles are built anew. After the tutorial this also draws the four-hour gift
        // again.
        ResetShop();
        return;
    }
    if (!TutorialDone()) return;
    MobileNotificationManagerAndroid* reminders = MobileNotificationManagerAndroid::Instance();
    if (!reminders) return;
    // The flags are set when a refresh finds a gift taken, so a reminder is left only for a gift
    // not seen as taken. The level test below matches RefreshFourHourTile, which hides that gift
    // below level 2.
    if (!hasPurchasedDailyGift) reminders->GiftNotOpenedNotification();
    const Player* player = Player::Instance();
    if (player && player->level > 1 && !hasPurchasedFourHourGift) reminders->GiftNotOpenedNotification();
}

void ShopManager::OnApplicationFocus(bool focused) {
    // A return to the application can bring this call and the resume above. ResetShop clears the
    // tiles first, so a second call repeats the work without doubling them.
    if (focused) ResetShop();
}

}  // namespace game
