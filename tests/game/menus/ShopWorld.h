#pragma once
// The shipped menu with its shop, as a later start has it: the catalogue of the shipped scene, a player
// whose funds the test sets, and test items added to the catalogue where a case needs its own.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "game/core/CardDatabase.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/menus/ScreenCollider.h"
#include "game/menus/ShopDatabase.h"
#include "game/menus/ShopItem.h"
#include "game/menus/ShopManager.h"
#include "tests/game/menus/MenuTestWorld.h"

namespace shoptest {

// A catalogue item of the test's own: `copies` copies of fixed card ids, or what the test fills in.
inline std::shared_ptr<game::BaseShop> Item(int id, game::ShopType type, float cost,
                                            game::CurrencyType currency, std::vector<int32_t> cards = {}) {
    auto item = std::make_shared<game::BaseShop>();
    item->id = id;
    item->bundleName = "Test item " + std::to_string(id);
    item->shopType = type;
    item->cost = cost;
    item->currencyType = currency;
    game::CardPack pack;
    pack.cardID = std::move(cards);
    item->cardPacks = std::vector<game::CardPack>{pack};
    return item;
}

// One rolled card of a kind: each chance a rarity, a percentage and copies from `min` to `max` - 1.
inline game::RandomPacks Roll(game::CardType type, std::vector<game::ChancePerRarity> chances) {
    game::RandomPacks roll;
    roll.cardType = type;
    roll.chancePerRarity = std::move(chances);
    return roll;
}

struct ShopWorld : menutest::MenuWorld {
    game::ShopManager* shop = nullptr;
    game::ShopDatabase* catalogue = nullptr;
    game::CardDatabase* cards = nullptr;

    ShopWorld() {
        shop = menu->shopManager.TryGet();
        catalogue = game::ShopDatabase::GetDatabase(0);
        cards = game::CardDatabase::Instance();
        game::SaveAndLoadManager::Instance()->hasLoaded = true;
        engine::Random::Seed(5);
    }
    ~ShopWorld() { engine::Random::ClearScript(); }

    void Funds(int credits, int eagles) {
        player->credits = credits;
        player->judgeJewels = eagles;
    }
    std::shared_ptr<game::BaseShop> Add(std::shared_ptr<game::BaseShop> item) {
        catalogue->baseShop.push_back(item);
        return item;
    }

    // The shop screen, its tiles built.
    void Open() {
        menu->ShowShop(false);
        engine->RunFrame();
        Recorder().Clear();
    }
    // The live tile of a catalogue item; null when it has none.
    game::ShopItem* Tile(int id) const {
        for (const auto& object : shop->shopItems)
            if (object && !object->IsDestroyPending())
                if (auto* tile = object->GetComponent<game::ShopItem>(); tile->id == id) return tile;
        return nullptr;
    }
    static bool Pressable(const game::ShopItem& tile) {
        const auto* button = tile.GetComponent<engine::Button>();
        return tile.gameObject()->activeInHierarchy() && button && button->interactable;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : ""; }
    // A tile pressed, then the purchase window's yes, as a player buys a priced item.
    void Buy(int id) {
        Tile(id)->OnItemToPurchaseButtonPressed();
        shop->OnYesButtonPressed();
    }
    bool Shows(const engine::Ref<engine::GameObject>& object) const { return menutest::Active(object); }
    // The pack results tapped through as a player taps each card away, on the tap catcher each stage
    // arms; the number of taps it took.
    int TapThroughPackResults(double seconds = 30) {
        int taps = 0;
        for (int frame = 0; frame < seconds * 30 && Shows(menu->packResultAnimObj); ++frame) {
            engine->RunFrame();
            game::ScreenCollider* catcher = game::ScreenCollider::Current();
            if (catcher && catcher->gameObject()->activeSelf() &&
                catcher->currentState == game::ScreenColliderState::PackResultsAnim) {
                catcher->OnPointerTapped();
                ++taps;
            }
        }
        return taps;
    }
};

}  // namespace shoptest
