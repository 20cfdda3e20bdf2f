#pragma once
// The shipped scenes "Data" and "MainMenu" as a later start loads them, with the local services of a
// data folder of its own: adverts simulated as the test says, events written to events.jsonl, and a
// settings file when the test gives one.
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services/LocalAds.h"
#include "engine/platform/services/Services.h"
#include "game/presentation/AudioManager.h"
#include "game/results/ResultHandler.h"
#include "game/services/FyberInitialization.h"
#include "tests/game/menus/MenuTestWorld.h"

namespace servicetest {

using Json = nlohmann::ordered_json;

// An advert that is ready half a second after it is asked for and plays for one.
inline engine::AdSimulation Advert(engine::AdOutcome outcome) {
    return {0.5, 1, outcome, false};
}

struct ServiceWorld {
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(menutest::k2026Mar05At1200);
    testsupport::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    engine::LocalAds* ads = nullptr;
    game::MainMenuCanvas* menu = nullptr;
    game::Player* player = nullptr;
    game::AudioManager* audio = nullptr;

    explicit ServiceWorld(engine::AdSimulation adverts = Advert(engine::AdOutcome::Reward),
                          const std::string& settings = "") {
        engine::DeviceClock::Set(clock);
        engine::Preferences::OpenInMemory();
        engine::Preferences::SetInt("Tutorial", 1);
        engine::Preferences::SetInt("PostTutorial", 1);
        for (const char* channel : {"MusicAudio", "SFXAudio"}) engine::Preferences::SetInt(channel, 1);
        for (const char* volume : {"MusicVolume", "SFXVolume"}) engine::Preferences::SetFloat(volume, 100);
        engine::Application::SetPersistentDataPath(folder.Path().string());
        if (settings.empty()) {
            engine::Settings::OpenDefaults();
        } else {
            std::ofstream(folder.Path() / "settings.json") << settings;
            engine::Settings::Open((folder.Path() / "settings.json").string());
        }
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        game::MainMenuController::firstBoot = false;
        engine = std::make_unique<engine::Engine>();
        engine::LocalAds::Config config;
        config.simulation = adverts;
        ads = &engine::Services::Current().Install<engine::LocalAds>(
            std::make_unique<engine::LocalAds>(*engine, config));
        engine->Scenes().LoadScene("Data");
        engine->Scenes().LoadScene("MainMenu", engine::LoadSceneMode::Additive);
        engine->RunFrame();
        menu = game::MainMenuCanvas::Instance();
        player = game::Player::Instance();
        audio = game::AudioManager::Instance();
    }
    ~ServiceWorld() {
        engine.reset();
        engine::Application::SetPersistentDataPath("");
        engine::Settings::Reset();
        engine::DeviceClock::Set(nullptr);
    }
    ServiceWorld(const ServiceWorld&) = delete;
    ServiceWorld& operator=(const ServiceWorld&) = delete;

    game::FyberInitialization* Rewarded() const { return game::FyberInitialization::Instance(); }
    game::ResultHandler* Results() const { return game::ResultHandler::Instance(); }

    // The story list on Easy, as the player opens it.
    game::TarvosMap* OpenStories() {
        menu->ShowStoryDefault(true);
        engine->RunFrame();
        return game::TarvosMap::Instance();
    }

    // The event log, line by line; a line that does not parse is an empty object.
    std::vector<Json> Events() const {
        std::vector<Json> lines;
        std::ifstream in(folder.Path() / "events.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line, nullptr, false));
        return lines;
    }
    // The events of one name, in order.
    std::vector<Json> Events(const std::string& name) const {
        std::vector<Json> named;
        for (const Json& e : Events())
            if (e["name"] == name) named.push_back(e);
        return named;
    }
};

}  // namespace servicetest
