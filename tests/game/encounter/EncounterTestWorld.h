#pragma once
// The shipped scenes "Data" and "MainMenu" as a later start leaves them, on a fake clock, seeded, in a
// data folder of its own. A story chapter is
// started as the city map starts one; the chapter records are the shipped ones or a test's own.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/Attribution.h"
#include "engine/platform/services/LocalAds.h"
#include "engine/platform/services/Services.h"
#include "engine/platform/services/Social.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"
#include "game/menus/MainMenuController.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/core/Player.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/results/VarnelsRewardsHandler.h"
#include "tests/support/TempFolder.h"

namespace encountertest {

constexpr double k2026Mar05At1200 = 1772712000;

// The analytics, social and attribution events the game sends, in order.
struct RecordedEvents : engine::Analytics {
    std::vector<std::pair<std::string, engine::EventParameters>> events;
    void CustomEvent(const std::string& name, const engine::EventParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    // The parameters of the last event of that name; empty when none was sent.
    engine::EventParameters Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->first == name) return it->second;
        return {};
    }
};
struct RecordedSocial : engine::Social {
    std::vector<std::pair<std::string, engine::StringParameters>> events;
    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void()> done) override { done(); }
    void ActivateApp() override {}
    void LogAppEvent(const std::string& name, const engine::StringParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
};
struct RecordedAttribution : engine::Attribution {
    std::vector<std::pair<std::string, engine::StringParameters>> events;
    void Start(const std::string&, const std::string&) override {}
    bool IsStarted() const override { return true; }
    void SendRichEvent(const std::string& name, const engine::StringParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
};

inline bool Active(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}
template <class T>
bool Active(const engine::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return ref && ref->activeInHierarchy();
    else
        return ref && ref->gameObject()->activeInHierarchy();
}

// One story perp of a test chapter: a shipped perp record, on deck 0.
inline game::NumberOfPerps StoryPerp(int record, int health, int armour = 0, int courage = 30) {
    game::NumberOfPerps perp;
    perp.perpCustomizedId = record;
    perp.perpType = game::PerpType::StandardGeneric;
    perp.perpName = "Perp " + std::to_string(record);
    perp.perpHealthCountIndex = health;
    perp.perpArmourCountIndex = armour;
    perp.perpMaxCourageCount = courage;
    return perp;
}

// A chapter of fights, each with these perps, and `pages` cutscene pages per stage.
inline std::shared_ptr<game::BaseEncounter> TestChapter(int id,
                                                        std::vector<std::vector<game::NumberOfPerps>> fights,
                                                        int pages = 1) {
    auto chapter = std::make_shared<game::BaseEncounter>();
    chapter->id = id;
    chapter->encounterType = game::EncounterType::Scenario;
    chapter->isStoryUnlockedEasy = true;
    chapter->scenario.scenarioName = "TEST STORY";
    chapter->scenario.chapterName = "Test " + std::to_string(id);
    chapter->scenario.chapterNumber = 1;
    chapter->scenario.scenarioDescriptionNarration = "Control to Korvan.";
    chapter->scenario.scenarioDescription = "A test chapter.";
    chapter->scenario.baseStoryID = id;
    // Bought on every difficulty, so that the map's story screen has nothing to open (and save) for it.
    chapter->scenario.hasPurchasedStoryEasy = chapter->scenario.hasPurchasedStoryMedium =
        chapter->scenario.hasPurchasedStoryHard = true;
    for (auto& perps : fights) {
        game::Chapters fight;
        fight.numberOfPerps = std::move(perps);
        fight.environmentID = 1;
        chapter->scenario.chapters.push_back(std::move(fight));
    }
    for (size_t s = 0; s <= chapter->scenario.chapters.size(); ++s) {
        game::Stage stage;
        for (int p = 0; p < pages; ++p) {
            game::Cutscene page;
            page.characterFocus = game::CharacterFocus::Korvan;
            game::Narration line;
            line.narration = "Stage " + std::to_string(s) + " page " + std::to_string(p);
            line.narrationPosition = game::NarrationPosition::TopLeft;
            page.dialogue.narration.push_back(line);
            stage.cutscene.push_back(std::move(page));
        }
        chapter->stages.push_back(std::move(stage));
    }
    for (auto* rewards :
         {&chapter->encounterRewards, &chapter->mediumEncounterRewards, &chapter->hardEncounterRewards}) {
        rewards->firstRewardOption = game::EncounterRewardOption::CompleteChapter;
        rewards->difficultyRating = 1;
    }
    return chapter;
}

struct EncounterWorld {
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(k2026Mar05At1200);
    testsupport::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    game::Player* player = nullptr;
    game::EncounterManager* manager = nullptr;
    game::Encounter* encounter = nullptr;
    game::LoadingScreenManager* loading = nullptr;
    game::EncounterDatabase* chapters = nullptr;
    game::PlayerCharacterManager* hero = nullptr;
    game::NameplateManager* heroPlate = nullptr;
    RecordedEvents* analytics = nullptr;
    RecordedSocial* social = nullptr;
    RecordedAttribution* attribution = nullptr;

    // ads: how the local adverts behave from the first one the game requests at start.
    explicit EncounterWorld(uint64_t seed = 11,
                            engine::AdSimulation ads = {0.5, 1, engine::AdOutcome::Reward, false}) {
        engine::DeviceClock::Set(clock);
        engine::Preferences::OpenInMemory();
        engine::Preferences::SetInt("Tutorial", 1);
        engine::Settings::OpenDefaults();
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Random::ClearScript();
        engine::Random::Seed(seed);
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        game::MainMenuController::firstBoot = false;  // later starts of the menu skip the title
        engine = std::make_unique<engine::Engine>();
        auto& services = engine::Services::Current();
        analytics = Install<engine::Analytics, RecordedEvents>(services);
        social = Install<engine::Social, RecordedSocial>(services);
        attribution = Install<engine::Attribution, RecordedAttribution>(services);
        engine::LocalAds::Config adConfig;
        adConfig.simulation = ads;
        services.Install<engine::Ads>(std::make_unique<engine::LocalAds>(*engine, adConfig));
        engine->Scenes().LoadScene("Data");
        engine->Scenes().LoadScene("MainMenu", engine::LoadSceneMode::Additive);
        engine->RunFrame();
        player = game::Player::Instance();
        manager = game::EncounterManager::Instance();
        encounter = game::Encounter::instance.TryGet();
        loading = game::LoadingScreenManager::Instance();
        chapters = game::EncounterDatabase::Instance();
        hero = game::PlayerCharacterManager::Instance();
        heroPlate = hero ? hero->nameplate.TryGet() : nullptr;
        engine->RunFrame();
    }
    ~EncounterWorld() {
        engine.reset();
        engine::Random::ClearScript();
        engine::Application::SetPersistentDataPath("");
        engine::Settings::Reset();
        engine::DeviceClock::Set(nullptr);
    }
    EncounterWorld(const EncounterWorld&) = delete;
    EncounterWorld& operator=(const EncounterWorld&) = delete;

    template <class Service, class Recorder>
    static Recorder* Install(engine::Services& services) {
        auto recorder = std::make_unique<Recorder>();
        Recorder* raw = recorder.get();
        services.Install<Service>(std::move(recorder));
        return raw;
    }
    engine::LocalAds& Ads() const {
        return static_cast<engine::LocalAds&>(engine::Services::Current().Get<engine::Ads>());
    }
    engine::AudioRecorder& Recorder() const { return engine->GetSystem<engine::AudioRecorder>(); }

    // A test chapter at the end of the table, so the shipped ones keep their places.
    std::shared_ptr<game::BaseEncounter> Add(std::shared_ptr<game::BaseEncounter> chapter) {
        chapters->encounters.push_back(chapter);
        return chapter;
    }
    // The city map's start of a chapter: difficulty 0 Easy, 1 Medium, 2 Hard, other values none.
    void Start(const std::shared_ptr<game::BaseEncounter>& chapter, int difficulty = 0) {
        encounter->EncounterBegin();
        encounter->isPlayingScenario = true;
        encounter->playingOnEasy = difficulty == 0;
        encounter->playingOnMedium = difficulty == 1;
        encounter->playingOnHard = difficulty == 2;
        loading->SetUpAndShowLoadingScreen(chapter->scenario.scenarioDescriptionNarration,
                                           chapter->scenario.scenarioDescription);
        encounter->ScenarioSelected(chapter);
    }
    bool LoadingDone(double seconds = 10) {
        return engine->RunUntil([this] { return Active(loading->continueButton); }, seconds);
    }
    // Loaded and past the loading screen: the first stage's cutscene is showing.
    void Arrive(const std::shared_ptr<game::BaseEncounter>& chapter, int difficulty = 0) {
        Start(chapter, difficulty);
        LoadingDone();
        loading->ContinueButtonPressed();
        engine->RunFrame();
    }
    // Pages on through the stage's cutscene into its fight (or the chapter's closing).
    void EndCutscene() {
        encounter->SkipCutscene();
        engine->RunFrames(2);
    }
    std::vector<game::PerpManager*> Perps() const {
        std::vector<game::PerpManager*> perps;
        for (const auto& ref : manager->generatedPerps)
            if (auto* p = ref.TryGet()) perps.push_back(p);
        return perps;
    }
    // Takes every perp of the fight out by arrest, as a successful arrest card would.
    void ArrestAll() {
        for (game::PerpManager* perp : Perps()) {
            if (perp->isSubdued || perp->isCivilian) continue;
            perp->isSubdued = true;
            manager->ArrestPerp(perp, perp->isKnockedOut);
            encounter->CheckForEnd();
        }
    }
};

}  // namespace encountertest
