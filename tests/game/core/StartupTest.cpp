/*
 * Runs the game's start from the Init scene until that scene is gone, then checks what was shown,
 * what stayed loaded and which commendation table is in use. Start drives one such run: a hook in
 * the draw phase records scene names and label texts into a StartupRun, which the Startup tests
 * compare with what a first or a later start should give. The last two tests load no scene; they
 * build a few objects by hand to check what outlives an unload and how the tutorial's table gives
 * way to the main one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/core/CardDatabase.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/core/EnableMainDatabases.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/results/CommendationDatabase.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace game;

namespace {

// One start of the game on the shipped scenes, watched frame by frame.
struct StartupRun {
    std::vector<std::string> sceneOrder;  // scenes in the order they first appear
    std::vector<std::string> labels;      // the percentage label, each frame it changed
    std::vector<std::string> finalScenes;
    int frames = 0;
};

// Preferences are opened anew in each run, so a later run gets from an earlier one only what is in
// the data folder. The checks inside use EXPECT because an ASSERT needs a function that returns
// void.
StartupRun Start(int tutorialPreference, const std::string& dataFolder) {
    Preferences::OpenInMemory();
    Preferences::SetInt("Tutorial", tutorialPreference);
    Application::SetPersistentDataPath(dataFolder);
    Settings::OpenDefaults();
    RegisterEngineTypes();
    RegisterGameTypes();
    StartupRun run;
    Engine e;
    // Both locals are captured by reference; run is declared before e and so outlives the engine
    // that holds the hook.
    auto note = [&run, &e] {
        // Searching before adding lists a scene once, at its first appearance, however many frames
        // it stays. A scene that comes and goes between two draws is not seen.
        for (auto& s : e.Scenes().LoadedScenes())
            if (std::find(run.sceneOrder.begin(), run.sceneOrder.end(), s->name) == run.sceneOrder.end())
                run.sceneOrder.push_back(s->name);
        if (GameObject* label = GameObject::Find("LoadingText")) {
            const std::string& t = label->GetComponent<Text>()->text;
            if (run.labels.empty() || run.labels.back() != t) run.labels.push_back(t);
        }
    };
    e.AddHook(FramePhase::Draw, note);
    EXPECT_TRUE(e.Scenes().LoadScene("Init"));
    // The unloading of Init marks the end of the start, and the limit makes a start that hangs
    // fail here.
    EXPECT_TRUE(e.RunUntil([&e] { return !e.Scenes().GetSceneByName("Init"); }, 30));
    run.frames = e.GetTime().frameCount;
    for (auto& s : e.Scenes().LoadedScenes()) run.finalScenes.push_back(s->name);
    // What survives the unloads is what the rest of the game reaches.
    EXPECT_NE(Player::Instance(), nullptr);
    EXPECT_NE(CardDatabase::Instance(), nullptr);
    EXPECT_NE(SaveAndLoadManager::Instance(), nullptr);
    EXPECT_TRUE(Player::Instance()->hasLoadedPlayerData);
    // The tutorial's tables stand in until the tutorial is done; then the main ones are switched on.
    CommendationDatabase* commendations = CommendationDatabase::Instance();
    EXPECT_NE(commendations, nullptr);
    // The null check comes first, so a missing table gives false. A parent named TutorialDatabases
    // tells the tutorial's table from the main one.
    bool tutorialTable = commendations && commendations->gameObject()->parent() &&
                         commendations->gameObject()->parent()->name == "TutorialDatabases";
    EXPECT_EQ(tutorialTable, tutorialPreference == 0);
    return run;
}

TEST(Startup, FirstStartLoadsTheTutorialAndLaterStartsTheMenu) {
    testsupport::TempFolder data;
    struct Case {
        int tutorial;
        std::vector<std::string> scenes;  // after the menu scene
    };
    // A first start goes on into the tutorial's first fight, in the encounter's scene.
    for (const Case& c : {Case{0, {"Tutorial", "Models", "Encounter"}}, Case{1, {"MainMenu", "Models"}}}) {
        // Both cases use the same data folder, the first start going first, so the later start
        // meets whatever that one left there.
        StartupRun run = Start(c.tutorial, data.Path().string());
        std::vector<std::string> order{"Init", "Data", "DontDestroyOnLoad"};
        order.insert(order.end(), c.scenes.begin(), c.scenes.end());
        EXPECT_EQ(run.sceneOrder, order) << c.scenes.front();
        // Models appears during both starts but is not kept. The first scene of the case stays,
        // and Encounter stays only after a tutorial start.
        std::vector<std::string> kept{c.scenes.front(), "DontDestroyOnLoad"};
        if (c.tutorial == 0) kept.push_back("Encounter");
        // Unlike sceneOrder, the remaining scenes are compared without regard to order, so both
        // lists are sorted.
        std::sort(run.finalScenes.begin(), run.finalScenes.end());
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(run.finalScenes, kept);
    }
}

TEST(Startup, BarFillsByQuartersAndShowsAFullBarOnlyAtTheEnd) {
    testsupport::TempFolder data;
    StartupRun run = Start(1, data.Path().string());
    // Stops the test when labels are missing, since front and back need at least one.
    ASSERT_GE(run.labels.size(), 3u);
    EXPECT_EQ(run.labels.front(), "0%");
    EXPECT_EQ(run.labels.back(), "100%");
    // The bound leaves out the last label, the only one that may read 100%.
    for (size_t i = 0; i + 1 < run.labels.size(); ++i) {
        EXPECT_EQ(run.labels[i].find('.'), std::string::npos) << run.labels[i];
        EXPECT_NE(run.labels[i], "100%") << "full before the end, at label " << i;
        // stoi stops at the percent sign, so 25% compares as 25; compared as text, 100% would come
        // before 25%.
        EXPECT_LE(std::stoi(run.labels[i]), std::stoi(run.labels[i + 1]));  // never goes back
    }
    // The one-second hold at 100% is part of the start: about 30 frames of 1/30 s.
    EXPECT_GE(run.frames, 30);
}

}  // namespace

namespace {

TEST(DontDestroyOnLoad, OnlyARootIsKeptAndAStrayMarkerWarns) {
    Engine e;
    RegisterEngineTypes();
    RegisterGameTypes();
    LogCapture log;
    auto* root = GameObject::Create("Root");
    root->AddComponent<game::DontDestroyOnLoad>();
    GameObject::Create("UnderMarked", root->transform())->AddComponent<game::DontDestroyOnLoad>();
    auto* plain = GameObject::Create("Plain");
    // A Ref turns false once its object is destroyed, which a plain pointer cannot show.
    Ref<GameObject> stray(GameObject::Create("Stray", plain->transform()));
    stray->AddComponent<game::DontDestroyOnLoad>();
    // The markers need a frame to act before the scene is unloaded.
    e.RunFrame();
    EXPECT_EQ(log.Count("DontDestroyOnLoad: used on non-root gameObject: Stray, could be destroyed!"), 1);
    EXPECT_EQ(log.Count("UnderMarked"), 0);
    auto unload = e.Scenes().UnloadSceneAsync("Untitled");
    e.RunFrame();
    EXPECT_FALSE(stray);
    // It survives along with its marked root, which is why its own marker gives no warning.
    EXPECT_NE(GameObject::Find("UnderMarked"), nullptr);
}

TEST(EnableMainDatabases, ASearchRightAfterTheSwitchFindsTheMainTable) {
    Engine e;
    auto* tutorial = GameObject::Create("TutorialDatabases");
    GameObject::Create("T", tutorial->transform())->AddComponent<CommendationDatabase>();
    auto* main = GameObject::Create("Main");
    // Switched off before the table is added, so a search cannot find the table until
    // EnableDatabases turns the object on.
    main->SetActive(false);
    auto* mainTable = main->AddComponent<CommendationDatabase>();
    auto* switcher = GameObject::Create("Databases")->AddComponent<EnableMainDatabases>();
    switcher->tutorialDatabases = tutorial;
    switcher->commendationDatabase = main;
    switcher->EnableDatabases();
    EXPECT_EQ(FindObjectOfType<CommendationDatabase>(), mainTable);  // in the same frame
    // The tutorial's object is checked as gone only after another frame, so the search above must
    // find the main table without waiting for that.
    Ref<GameObject> gone(tutorial);
    e.RunFrame();
    EXPECT_FALSE(gone);
}

}  // namespace
