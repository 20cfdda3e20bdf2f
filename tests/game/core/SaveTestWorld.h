/*
 * Builds one complete small game per SaveWorld and takes it down again, so that tests can save and
 * load without scene files. The constructor points the process-wide clock, preferences, settings
 * and data path at this world, clears the static save state, and then fills an engine with
 * managers and tables. Because those services are shared, the world built last is the one in
 * force. Scalars and DistinctScalars are visitors for Reflect: one writes recognisable values into
 * a record, the other collects them by field name for comparison.
 */
#pragma once
// A small game for the save tests: the save manager, the player, the loadouts and the card, chapter,
// daily-task and commendation tables, each with a few entries, on a fake clock and in a folder of its own.
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/File.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/results/CommendationDatabase.h"
#include "game/results/DailyRoster.h"
#include "tests/support/TempFolder.h"

namespace savetest {

constexpr double k2026Mar05At1200 = 1772712000;  // the 5th of the month
// Must match the id list written out in SaveWorld's constructor. Id and position agree only up to
// 8; position 9 holds id 36.
constexpr int kCardCount = 12;                   // ids 0..8, then 36, 61, 64
constexpr int kEncounterCount = 4;
constexpr int kCommendationCount = 3;

inline std::shared_ptr<game::BaseCard> Card(int32_t id) {
    auto card = std::make_shared<game::BaseCard>();
    card->id = id;
    // Id 64 is the one trait card, and SaveWorld puts it in all four trait places.
    card->cardType = id == 64 ? game::CardType::Trait : game::CardType::Action;
    return card;
}

// Every int and bool of a record, by name.
struct Scalars {
    std::map<std::string, long long> values;
    template <class F>
    void operator()(const char* name, F& f) {
        // Arrays and other types are passed over at compile time, so one visitor fits different
        // records. A bool is stored as 0 or 1.
        if constexpr (std::is_same_v<F, int> || std::is_same_v<F, bool>) values[name] = f;
    }
};

// Gives every int and bool field a value of its own.
struct DistinctScalars {
    // One counter serves both kinds of field: an int visited first becomes 20, and a bool visited
    // second becomes true because 2 is even. Fields of other types do not advance it.
    int next = 1;
    template <class F>
    void operator()(const char*, F& f) {
        if constexpr (std::is_same_v<F, int>)
            f = next++ * 13 + 7;
        else if constexpr (std::is_same_v<F, bool>)
            f = next++ % 2 == 0;
    }
};

struct SaveWorld {
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(k2026Mar05At1200);
    testsupport::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    // The engine owns these objects. The pointers are valid until it is reset, or until Remove
    // takes the object away.
    game::DebugManager* debug = nullptr;
    game::SaveAndLoadManager* saver = nullptr;
    game::Player* player = nullptr;
    game::CardDatabase* cards = nullptr;
    game::EncounterDatabase* encounters = nullptr;
    game::DailyRoster* roster = nullptr;
    game::CommendationDatabase* commendations = nullptr;
    game::KorvanDeckManager* decks = nullptr;

    SaveWorld() {
        // The services are set before the engine and its components exist, so that anything read
        // during creation comes from this world.
        engine::DeviceClock::Set(clock);
        engine::Preferences::OpenInMemory();
        engine::Settings::OpenDefaults();
        engine::Application::SetPersistentDataPath(folder.Path().string());
        // Statics outlive a world, so a record loaded by an earlier test would otherwise still be
        // here.
        game::SaveAndLoad::savedData = {};
        game::SaveAndLoad::hasLoaded = false;
        engine = std::make_unique<engine::Engine>();
        using engine::GameObject;
        debug = GameObject::Create("DebugManager")->AddComponent<game::DebugManager>();
        saver = GameObject::Create("SaveData")->AddComponent<game::SaveAndLoadManager>();
        player = GameObject::Create("PlayerData")->AddComponent<game::Player>();
        player->korvanLevel = {{1, 100, 80, 100, 0}, {2, 120, 90, 150, 200}, {3, 140, 100, 0, 300}};
        roster = GameObject::Create("DailyRoster")->AddComponent<game::DailyRoster>();
        roster->dailyTasks.resize(game::DailyRoster::kTaskCount);
        for (auto& task : roster->dailyTasks) task.maxValue = 3;
        commendations =
            GameObject::Create("CommendationDatabase")->AddComponent<game::CommendationDatabase>();
        for (int i = 0; i < kCommendationCount; ++i) {
            commendations->commendations.push_back(std::make_shared<game::BaseCommendation>());
            commendations->commendations.back()->id = i;
        }
        cards = GameObject::Create("CardData")->AddComponent<game::CardDatabase>();
        for (int32_t id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 36, 61, 64}) cards->cards.push_back(Card(id));
        encounters = GameObject::Create("EncounterDatabase")->AddComponent<game::EncounterDatabase>();
        for (int i = 0; i < kEncounterCount; ++i) {
            encounters->encounters.push_back(std::make_shared<game::BaseEncounter>());
            // Ids 40 to 43 sit at positions 0 to 3, so an id cannot pass for a position.
            encounters->encounters.back()->id = 40 + i;
        }
        decks = GameObject::Create("KorvanDeckManager")->AddComponent<game::KorvanDeckManager>();
        // The scene defaults of a new game: a deck of eight, four cards in hand and four traits.
        auto c = [&](int position) { return cards->cards[position]; };
        // c takes a position, not an id: c(11) is the card with id 64. The lists share the table's
        // card objects, so a change to a card shows in each list holding it.
        decks->deck1 = {c(0), c(1), c(2), c(3), c(4), c(5), c(6), c(7)};
        decks->deck2 = decks->deck3 = decks->deck4 = decks->deck1;
        decks->cardsOnDisplay = {c(0), c(1), c(2), c(3)};
        decks->trait1 = decks->trait2 = decks->trait3 = decks->trait4 = c(11);
        debug->debug = false;
    }
    ~SaveWorld() {
        // Removed first, so that a fault set up by a test cannot reach the teardown or the next
        // world.
        engine::File::SetFaultInjector(nullptr);
        // The engine goes while the clock, settings and data path are still in place for
        // components being destroyed.
        engine.reset();
        engine::Application::SetPersistentDataPath("");
        engine::Settings::Reset();
        engine::DeviceClock::Set(nullptr);
        game::SaveAndLoad::savedData = {};
    }

    std::string Current() const { return folder / "savedData.qvd"; }
    std::string Backup() const { return folder / "savedData.bak"; }
    // Removes a manager's object, as a scene without it would be.
    void Remove(engine::Component* component) {
        // The frame run here completes the removal. It also updates the other objects, and
        // afterwards the caller's pointer must not be used.
        engine::Destroy(component->gameObject());
        engine->RunFrame();
    }
};

}  // namespace savetest
