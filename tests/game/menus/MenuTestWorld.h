#pragma once
// The shipped scenes "Data" and "MainMenu", loaded as a later start loads them, on a fake clock and in a
// data folder of its own. The story chapters can be swapped for a small table of the test's own.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/menus/MainMenuController.h"
#include "game/core/Player.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/menus/ChapterButton.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/PurchaseScenario.h"
#include "game/menus/StoryButton.h"
#include "game/menus/TarvosMap.h"
#include "tests/support/TempFolder.h"

namespace menutest {

constexpr double k2026Mar05At1200 = 1772712000;  // a Thursday, the 5th of the month

// A story chapter: open on Easy or not, in a story, at a place in the display order.
inline std::shared_ptr<game::BaseEncounter> Chapter(int id, int order, const std::string& story,
                                                    bool openEasy, bool isFinal = false,
                                                    int unlockEncounterID = 0) {
    auto c = std::make_shared<game::BaseEncounter>();
    c->id = id;
    c->encounterType = game::EncounterType::Scenario;
    c->displayOrder = order;
    c->isStoryUnlockedEasy = openEasy;
    c->unlockDescription = "Open " + std::to_string(id);
    c->scenario.scenarioName = story;
    c->scenario.scenarioDescription = story + " story";
    c->scenario.chapterName = "Chapter " + std::to_string(id);
    c->scenario.isFinalChapter = isFinal;
    c->scenario.unlockEncounterID = unlockEncounterID;
    return c;
}

inline bool Active(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// A tap where the player sees the element, as the front end makes it; false when it cannot be reached.
inline bool TapOn(engine::Engine& engine, const engine::GameObject* element) {
    auto point = engine::EventSystem::Current().ScreenPointOf(*element);
    if (!point) return false;
    engine::Input::SetPointer(*point, true);
    engine.RunFrame();
    engine::Input::SetPointer(*point, false);
    engine.RunFrame();
    return true;
}

struct MenuWorld {
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(k2026Mar05At1200);
    testsupport::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    game::MainMenuCanvas* menu = nullptr;
    game::EncounterDatabase* encounters = nullptr;
    game::Player* player = nullptr;

    // title: this is the run's first menu, which opens on the title.
    explicit MenuWorld(int tutorialPreference = 1, bool title = false) {
        engine::DeviceClock::Set(clock);
        engine::Preferences::OpenInMemory();
        engine::Preferences::SetInt("Tutorial", tutorialPreference);
        // Sound on, as the first start leaves it.
        engine::Preferences::SetInt("SFXAudio", 1);
        engine::Preferences::SetFloat("SFXVolume", 100);
        engine::Settings::OpenDefaults();
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        game::MainMenuController::firstBoot = title;  // later starts of the menu skip the title
        engine = std::make_unique<engine::Engine>();
        engine->Scenes().LoadScene("Data");
        engine->Scenes().LoadScene("MainMenu", engine::LoadSceneMode::Additive);
        engine->RunFrame();
        menu = game::MainMenuCanvas::Instance();
        encounters = game::EncounterDatabase::Instance();
        player = game::Player::Instance();
        Recorder().Clear();
    }
    ~MenuWorld() {
        engine.reset();
        engine::Application::SetPersistentDataPath("");
        engine::Settings::Reset();
        engine::DeviceClock::Set(nullptr);
    }

    engine::AudioRecorder& Recorder() const { return engine->GetSystem<engine::AudioRecorder>(); }
    std::vector<std::string> Clips() const { return Recorder().ClipNames(); }
    game::TarvosMap* Map() const { return game::TarvosMap::Instance(); }

    // The story screen, its list built for a difficulty; the sounds heard so far are forgotten.
    game::TarvosMap* OpenStories(int difficulty = 0) {
        menu->ShowStoryDefault(true);
        game::TarvosMap* map = Map();
        map->ChangeDifficulty(difficulty);
        engine->RunFrame();
        Recorder().Clear();
        return map;
    }

    // The story list as it stands, top to bottom: "story NAME open|locked", "chapter NAME open|locked"
    // with "*" per star shown.
    static std::vector<std::string> RowsOf(game::TarvosMap* map) {
        std::vector<std::string> rows;
        if (!map) return rows;
        for (auto& child : map->storyScrollViewContent->gameObject()->children()) {
            if (child->IsDestroyPending()) continue;
            if (auto* story = child->GetComponent<game::StoryButton>()) {
                rows.push_back("story " + story->titleText->text +
                               (Active(story->unlockedObject) ? " open" : " locked"));
            } else if (auto* c = child->GetComponent<game::ChapterButton>()) {
                std::string row =
                    "chapter " + c->titleText->text + (Active(c->unlockedObject) ? " open" : " locked");
                for (auto* star : {&c->firstStar, &c->secondStar, &c->thirdStar})
                    if (Active(*star)) row += " *";
                rows.push_back(row);
            }
        }
        return rows;
    }
    std::vector<std::string> Rows() const { return RowsOf(Map()); }

    // The live entry of a chapter in the story list.
    static game::ChapterButton* EntryOf(game::TarvosMap* map, int id) {
        for (auto& object : map->chapterObjects)
            if (object && !object->IsDestroyPending())
                if (auto* c = object->GetComponent<game::ChapterButton>(); c->chapterEncounter->id == id)
                    return c;
        return nullptr;
    }
    game::ChapterButton* Entry(int id) const { return EntryOf(Map(), id); }
    static game::PurchaseScenario* Panel(game::ChapterButton* entry) {
        return entry->GetComponentInChildren<game::PurchaseScenario>(true);
    }

    bool Tap(const engine::GameObject* element) { return TapOn(*engine, element); }
};

}  // namespace menutest
