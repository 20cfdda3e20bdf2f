// Every screen of the shipped game as the terminal shows it, at 80 x 24 and at 120 x 40: nothing drawn
// over anything else, no word cut, no bare value and no touchable thing without a name. The game is
// played from a first start the way a player plays it, by keys and by the fight policy, and each screen
// is looked at as it comes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/CommandRunner.h"
#include "app/ScreenCollector.h"
#include "app/ScreenLayout.h"
#include "app/ScreenListing.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/core/CardDatabase.h"
#include "game/core/GameTimeManager.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoad.h"
#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/encounter/CodeDatabase.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/menus/DailyDealsManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/PostTutorialManager.h"
#include "game/menus/ScreenCollider.h"
#include "game/menus/ShopManager.h"
#include "game/menus/TarvosMap.h"
#include "game/results/UnlockPatrols.h"
#include "tests/support/FightPolicy.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

constexpr double k2026Mar05At1200 = 1772712000;
constexpr int kFirstChapter = 6;

struct Size {
    int cols, rows;
};
// The terminal's sizes; the curses screen keeps two rows for the notice and the input line.
constexpr Size kSizes[] = {{80, 24 - 2}, {120, 40 - 2}};

bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// What a player sees looked at: at each size it fits, nothing meets, no word is cut; the listing has
// no line that is only a value and no touchable thing without a name.
std::string Problems(const app::ScreenSnapshot& s) {
    std::string out;
    for (const Size size : kSizes) {
        const app::Layout l = app::ScreenLayout::LayOut(s, size.cols, size.rows);
        const std::string at = " at " + std::to_string(size.cols) + "x" + std::to_string(size.rows + 2);
        if (!l.fits)
            out += "does not fit" + at + " (needs " + std::to_string(l.rowsNeeded) + " rows):\n" +
                   app::ScreenLayout::LayOut(s, size.cols, l.rowsNeeded).grid.Text();
        if (l.cutWords > 0) out += std::to_string(l.cutWords) + " words cut" + at + ":\n" + l.grid.Text();
        for (size_t i = 0; i < l.boxes.size(); ++i)
            for (size_t j = i + 1; j < l.boxes.size(); ++j) {
                const app::PlacedBox &a = l.boxes[i], &b = l.boxes[j];
                if (a.row < b.row + b.height && b.row < a.row + a.height && a.col < b.col + b.width &&
                    b.col < a.col + a.width)
                    out += "two things meet" + at + "\n";
            }
    }
    // A value with no word: digits and the marks between them, nothing else.
    auto bare = [](const std::string& line) {
        return line.find_first_of("0123456789") != std::string::npos &&
               line.find_first_not_of("0123456789 /:%.,+-") == std::string::npos;
    };
    const std::string listing = app::ScreenListing::Render(s, {});
    size_t from = 0;
    while (from < listing.size()) {
        const size_t eol = listing.find('\n', from);
        const std::string line = listing.substr(from, eol - from);
        from = eol + 1;
        if (bare(line)) out += "a bare value: '" + line + "'\n";
        if (line.find("(unnamed)") != std::string::npos) out += "a touchable without a name: '" + line + "'\n";
    }
    return out.empty() ? out : out + "in\n" + listing;
}

struct ScreenFit : ::testing::Test {
    testsupport::TempFolder data;
    std::unique_ptr<Engine> engine;
    app::ScreenCollector collector;
    std::unique_ptr<app::CommandRunner> runner;
    std::map<std::string, std::function<bool()>> wanted;  // the screens the test must have seen
    std::set<std::string> seen;
    std::string lastListing;
    int frames = 0;

    void SetUp() override {
        DeviceClock::Set(std::make_shared<FakeClock>(k2026Mar05At1200));
        Preferences::OpenInMemory();
        Random::Seed(23);
        game::SaveAndLoad::savedData = {};
        game::SaveAndLoad::hasLoaded = false;
        Application::SetPersistentDataPath(data.Path().string());
        Settings::OpenDefaults();
        RegisterEngineTypes();
        game::RegisterGameTypes();
        game::MainMenuController::firstBoot = true;  // as the program starts
        engine = std::make_unique<Engine>();
        runner = std::make_unique<app::CommandRunner>(collector);
    }
    void TearDown() override {
        engine.reset();
        Application::SetPersistentDataPath("");
        Settings::Reset();
        DeviceClock::Set(nullptr);
    }

    // Looks at the screen now: its problems fail the test once per screen kind. A screen the same as the
    // last one looked at is not looked at again.
    void Look() {
        const app::ScreenSnapshot s = collector.Collect();
        std::string listing = app::ScreenListing::Render(s, {});
        if (listing == lastListing) return;
        lastListing = std::move(listing);
        for (const auto& [name, showing] : wanted)
            if (showing() && seen.insert(name).second) {
                const std::string problems = Problems(s);
                EXPECT_TRUE(problems.empty()) << name << ":\n" << problems;
            }
        if (const std::string problems = Problems(s); !problems.empty() && seen.insert("any:" + problems.substr(0, 40)).second)
            ADD_FAILURE() << "a screen:\n" << problems;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->RunFrame();
            if (++frames % 5 == 0) Look();
        }
    }
    bool Until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    void Run(const std::string& line) {
        const app::CommandResult r = runner->Run(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.error << " in\n" << app::ScreenListing::Render(collector.Collect(), {});
        Frames(15);
        Look();
    }
    // Waits for a button by its name, as a player waits to see it, and presses it.
    void Press(const std::string& name) {
        const bool there = Until(
            [&] {
                for (const app::ScreenElement& e : collector.Collect().elements)
                    if (e.kind == app::ScreenElement::Kind::Button && e.enabled && e.name == name) return true;
                return false;
            },
            20);
        ASSERT_TRUE(there) << "no " << name << " in\n" << app::ScreenListing::Render(collector.Collect(), {});
        Run("press " + name);
    }
    // Presses the button on an object by its key, as a player presses what shows it.
    void PressThing(const GameObject* object) {
        const app::ScreenSnapshot s = collector.Collect();
        for (const app::ScreenElement& e : s.elements)
            if (e.object == object && !e.key.empty()) return Run(e.key);
        ADD_FAILURE() << "no key for " << object->name << " in\n" << app::ScreenListing::Render(s, {});
    }
    // Presses the first button whose name begins so.
    void PressStarting(const std::string& start) {
        const app::ScreenSnapshot s = collector.Collect();
        for (const app::ScreenElement& e : s.elements)
            if (e.kind == app::ScreenElement::Kind::Button && e.enabled && e.name.rfind(start, 0) == 0) return Run(e.key);
        ADD_FAILURE() << "no " << start << " in\n" << app::ScreenListing::Render(s, {});
    }
    // Taps the tap catcher while it waits, as a player taps each card of an opened pack away.
    void TapThroughPackResults() {
        const auto open = [] {
            const game::MainMenuCanvas* menu = game::MainMenuCanvas::Instance();
            return menu && Shown(menu->packResultAnimObj);
        };
        for (int i = 0; i < 40 && open(); ++i) {
            if (Showing("Tap to continue")) Run("press Tap to continue");
            Frames(10);
        }
        EXPECT_FALSE(open());
    }
    bool Showing(const std::string& text) {
        return app::ScreenListing::Render(collector.Collect(), {}).find(text) != std::string::npos;
    }
    void Play(testsupport::FightPolicy& policy, const std::function<bool()>& done, double seconds) {
        ASSERT_TRUE(policy.PlayUntil(
            [&] {
                if (++frames % 5 == 0) Look();
                return done();
            },
            seconds))
            << app::ScreenListing::Render(collector.Collect(), {});
    }
};

TEST_F(ScreenFit, EveryScreenFitsAt80x24And120x40) {
    using game::MainMenuCanvas;
    auto menu = [] { return MainMenuCanvas::Instance(); };
    auto perpsStanding = [](int n) {
        return [n] {
            const auto* m = game::EncounterManager::Instance();
            if (!m || !m->isPlaying) return false;
            int standing = 0;
            for (const auto& p : m->generatedPerps) standing += p && p->gameObject()->activeInHierarchy();
            return standing == n;
        };
    };
    auto encounter = [] { return game::Encounter::instance.TryGet(); };
    auto backOnTheMap = [&] {
        return engine->Scenes().GetSceneByName("Encounter") == nullptr && menu() && Shown(menu()->tarvos) &&
               !Showing("COMPLETE") && !Shown(menu()->levelUpObj);
    };
    auto fighting = [] {
        const auto* m = game::EncounterManager::Instance();
        return m && m->isPlaying;
    };
    wanted = {
        {"the first loading screen", [&] { return engine->Scenes().GetSceneByName("Init") != nullptr; }},
        {"the tutorial's first lesson", [&] { return Showing("Control to Korvan"); }},
        {"a cut-scene", [&] { return encounter() && Shown(encounter()->scenarioChapterUI); }},
        {"a fight with 1 perp", perpsStanding(1)},
        {"a fight with 2 perps", perpsStanding(2)},
        {"a fight with 3 perps", perpsStanding(3)},
        {"a fight with 4 perps", perpsStanding(4)},
        {"the support hand", [&] {
             const auto* d = game::KorvanDeckManager::Instance();
             return d && !d->altCardPool.empty() && d->altCardPool.front() &&
                    d->altCardPool.front()->gameObject()->activeInHierarchy() && fighting();
         }},
        {"the tutorial's map", [&] { return Showing("Skip tutorial"); }},
        {"the title", [&] { return Showing("Tap to start"); }},
        {"the new case on the menu", [&] { return menu() && Showing("A new case is waiting"); }},
        {"how to get clue cards", [&] { return Showing("Clue cards open locked chapters"); }},
        {"the menu", [&] { return menu() && Showing("Judge Korvan"); }},
        {"the city map", [&] { return menu() && Shown(menu()->tarvos) && !Showing("Skip tutorial"); }},
        {"a chapter's goals", [&] { return Showing("Complete Chapter"); }},
        {"the shop", [&] { return menu() && Showing("Shop") && !Showing("Judge Korvan") && !Shown(menu()->tarvos); }},
        {"the deck", [&] { return menu() && !menu()->deckBuilderObjects.empty() && Shown(menu()->deckBuilderObjects.front()); }},
        {"the settings", [&] { return Showing("Music volume") && !Showing("Profile"); }},
        {"the settings with music and effects off", [&] { return Showing("Music: off") && Showing("Sound effects: off"); }},
        {"the rating prompt", [&] { return Showing("Are you enjoying the game?"); }},
        {"the rating prompt's contact page", [&] { return Showing("Would you tell us"); }},
        {"the support hand's first hint", [&] { return Showing("Tip: swap hands for your support cards"); }},
        {"the support hand's second hint", [&] { return Showing("support cards are used up"); }},
        {"the patrol board's first hint", [&] { return Showing("Tip: accept an alert in time"); }},
        {"a patrol's guide", [&] { return Showing("Tip: arrest perps"); }},
        {"the deck's first-time hint", [&] { return Showing("Your four decks are here"); }},
        {"a card's detail screen", [&] {
             const auto* detail = game::UIUpgradeManager::Instance();
             return detail && Shown(detail->upgradeCardScreen);
         }},
        {"an upgrade refused", [&] { return Showing("Not enough credits, card experience or hero level"); }},
        {"the world-space deck builder", [&] { return Showing("Swap the action and support rows"); }},
        {"the upgrade panel with its boosters", [&] { return Showing("Boosters and spare copies"); }},
        {"the patrol board", [&] { return menu() && !menu()->patrolObjects.empty() && Shown(menu()->patrolObjects.front()); }},
        {"the encounter's loading screen", [&] { return Showing("Loading") && game::Encounter::instance; }},
        {"a wave's banner", [&] { return encounter() && Shown(encounter()->waveScreen); }},
        {"the lose screen", [&] { return encounter() && Shown(encounter()->loseScreen); }},
        {"a chapter's results", [&] { return Showing("CHAPTER COMPLETE"); }},
        {"a patrol's results", [&] { return Showing("PATROL COMPLETE"); }},
        {"the shop's daily area", [&] { return Showing("Daily deals on offer"); }},
        {"the shop's card packs", [&] { return Showing("Card packs on offer"); }},
        {"the shop's kit", [&] { return Showing("Kits and credit bundles on offer"); }},
        {"the shop's credits", [&] { return Showing("Credits: bought with Eagles"); }},
        {"the purchase window", [&] { return menu() && menu()->shopManager && Shown(menu()->shopManager->purchaseWindow); }},
        {"a daily deal's card", [&] {
             const auto* panel = game::UIUpgradeManager::Instance();
             return panel && Shown(panel->upgradeCardScreen);
         }},
        {"credits bought", [&] { return Showing("CREDITS ADDED"); }},
        {"a purchase refused", [&] { return Showing("Not enough"); }},
        {"the front-page deal", [&] { return menu() && Shown(menu()->frontPageDeal); }},
        {"the drone's pay", [&] { return Showing("The drone paid you"); }},
        {"the profile", [&] { return Showing("Manual traits") && Showing("UNLOCK AT LEVEL"); }},
        {"the profile's automatic traits", [&] { return Showing("Street Sense"); }},
        {"the commendations", [&] { return Showing("Commendations") && Showing("Eagles x"); }},
        {"the daily roster", [&] { return Showing("Tasks collected"); }},
        {"a reward collected", [&] { return menu() && Shown(menu()->commendationRewardObj); }},
        {"the level-up", [&] { return menu() && Shown(menu()->levelUpObj); }},
        {"a pack's cards", [&] { return menu() && Shown(menu()->packResultAnimObj); }},
        {"a card's info tab", [&] { return Showing("Level: 1/"); }},
        {"a perp's inspection", [&] { return Showing("RECYCLING BONUS"); }},
        {"a downed perp's clue icon", [&] { return Showing("Interrogate Kez the Rat"); }},
        {"an interrogation", [&] { return Showing("Interrogating: "); }},
        {"the clue card won", [&] { return Showing("CLUE CARD WON"); }},
    };

    // A first start: the loading screen, then the tutorial's first lesson.
    ASSERT_TRUE(engine->Scenes().LoadScene("Init"));
    Frames(2);
    ASSERT_TRUE(Until([&] { return Showing("Control to Korvan"); }, 30));
    Press("Continue");
    Press("Skip");
    ASSERT_TRUE(Until(perpsStanding(1), 10));
    Run("esc");
    Run("y");
    Press("Skip tutorial");
    ASSERT_TRUE(Until([&] { return Showing("Tap to start"); }, 10));
    Run("tap Tap to start");
    ASSERT_TRUE(Until([&] { return Showing("Judge Korvan"); }, 10));

    // The menu's screens, by their keys; on the deck screen a card's detail, and the world-space
    // builder with its upgrade panel.
    for (const char* line : {"s", "d"}) Run(line);
    Press("Got it");
    Press("More cards");  // the collection's second page
    Press("Earlier cards");
    Run("tap Jab");
    Press("Close");
    // Experience enough and no credits: the upgrade is refused with a notice.
    game::BaseCard& jab = *game::CardDatabase::Instance()->FindByID(0);
    const int jabXp = std::exchange(jab.currentXpCount, 5);
    game::CardDatabase::NoteCardsChanged();
    Run("tap Jab");
    Press("Upgrade · Credits 50");
    Press("OK");
    Press("Close");
    jab.currentXpCount = jabXp;
    game::CardDatabase::NoteCardsChanged();
    Press("Card pages");
    for (int32_t booster : {55, 56, 57, 58})  // a full booster panel
        game::CardDatabase::Instance()->FindByID(booster)->quantityInInventory = 2;
    Press("Boosters");
    Run("esc");
    Press("Deck screen");
    Run("h");
    Press("Settings");
    Press("Music: on");
    Press("Sound effects: on");
    Press("Music: off");
    Press("Sound effects: off");
    Press("Close");
    Press("Profile");
    Press("Automatic traits");
    Press("Manual traits");
    Run("m");
    Press("Goals");
    Press("Close");
    // How to get clue cards, as the commendations' story button shows it to a player without any.
    const int clueCards = game::Player::Instance()->varnels;
    game::Player::Instance()->varnels = 0;
    Run("h");
    Run("c");
    Run("1");  // the first story's Go
    ASSERT_TRUE(Until([&] { return Showing("Clue cards open locked chapters"); }, 2))
        << app::ScreenListing::Render(collector.Collect(), {});
    game::Player::Instance()->varnels = clueCards;

    // The progress screens by their keys; a goal met and collected plays the reward.
    game::Player::Instance()->arrestProgress = 10;
    Run("h");
    Run("c");
    Press("Collect");
    Frames(90);
    Run("esc");
    Run("r");
    Run("esc");

    // A story chapter, its fights played by the policy, the support hand shown once.
    testsupport::StartStoryChapter(game::EncounterDatabase::Instance()->FindByID(kFirstChapter), 0);
    testsupport::FightPolicy policy(3);
    Play(policy, [&] { return perpsStanding(2)() && collector.Collect().ByKey("s"); }, 60);
    Run("s");
    Frames(30);
    Run("s");  // back to the hand the policy plays from
    Play(policy, [&] { return Showing("CHAPTER COMPLETE"); }, 600);
    Play(policy, backOnTheMap, 120);


    // Lost on Hard, then given up.
    testsupport::StartStoryChapter(game::EncounterDatabase::Instance()->FindByID(kFirstChapter), 2);
    testsupport::FightPolicy losing(5);
    Play(losing, [&] { return encounter() && Shown(encounter()->loseScreen); }, 900);
    Play(losing, backOnTheMap, 120);

    // The shop after chapter 6: the free daily pack opened card by card, a daily deal's card, credits
    // bought with Eagles, a pack refused for want of them; then the home screen's deal and the drone.
    Preferences::SetInt("PostTutorial", 1);
    game::Player::Instance()->judgeJewels = 40;
    Run("s");
    Press("Daily");
    PressStarting("Daily Pack");
    TapThroughPackResults();
    PressThing(menu()->shopManager->dailyDealsManager->dailyDeals.front()->transform()->Find("Face")->gameObject());
    Press("Close");
    Press("Credits");
    PressStarting("Credit Chit");
    Press("Buy");
    Frames(60);
    Press("Card packs");
    PressStarting("Mk1 Pack");
    Press("Buy");
    Press("OK");
    Press("Kit");
    menu()->frontPageDeal->SetActive(true);  // as a later start shows it
    Run("h");
    Press("See the deal");
    Run("esc");
    Frames(30);
    PressStarting("Advert drone");
    Frames(30 * 7);

    // The patrol board once its chapter is done, and alerts of one to six perps (waves past four).
    game::EncounterDatabase::Instance()->FindByID(game::UnlockPatrols::kUnlockingChapter)->scenario.hasCompleted = true;
    if (auto* unlock = FindObjectOfType<game::UnlockPatrols>()) unlock->UnlockPatrol();
    Run("p");
    const game::CodeDatabase* codes = game::CodeDatabase::Instance();
    ASSERT_TRUE(codes && !codes->Records().empty() && !codes->Records().front()->code.codeDetails.empty());
    const game::CodeDetails alert = codes->Records().front()->code.codeDetails.front();
    for (int perps : {1, 3, 4, 6}) {
        game::TarvosMap::Instance()->StartCodeAlert(perps, alert, alert.environmentIdentifiers.front(), 0, 1, nullptr);
        Press("Arrive");
        testsupport::FightPolicy patrol(7 + perps);
        Play(patrol, [&] { return Showing("PATROL COMPLETE"); }, 900);
        Play(patrol, backOnTheMap, 120);
    }

    // The next chapter's runner carries a clue card: fought down, interrogated by keys, the card won.
    testsupport::StartStoryChapter(game::EncounterDatabase::Instance()->FindByID(kFirstChapter + 1), 0);
    testsupport::FightPolicy questioning(4);
    Play(questioning, [&] { return fighting() && collector.Collect().ByKey("s"); }, 60);
    Run("tap 1");  // the card's info tab, closed by a second tap
    Run("tap 1");
    Run("a");  // the perp's inspection through the body cam, closed by a second tap
    Run("a");
    Play(questioning, [&] { return Showing("Interrogate Kez the Rat") && !fighting(); }, 600);
    Look();
    Run("tap Interrogate Kez the Rat");
    Run("drag Polygraph to Kez the Rat");
    Until([&] { return Showing("Tap to continue"); }, 20);
    Press("Tap to continue");
    Play(questioning, backOnTheMap, 300);

    // A level-up announced on the menu, and the cards of a pack, each tapped through.
    game::Player* player = game::Player::Instance();
    player->experience = player->xpNextLevel;
    Frames(2);
    menu()->CheckAndPlayLevelUpAnim();
    Press("Tap to continue");
    ASSERT_TRUE(Until([&] { return !Shown(menu()->levelUpObj); }, 5));
    const game::CardDatabase* cards = game::CardDatabase::Instance();
    menu()->StartCardPackAnim({{cards->FindByID(0), 2}, {cards->FindByID(64), 1}, {cards->FindByID(32), 3}});
    for (int stage = 0; stage < 3; ++stage) Press("Tap to continue");
    ASSERT_TRUE(Until([&] { return !Shown(menu()->packResultAnimObj); }, 5));

    // The rating prompt on a return to the menu, past level 3 and half an hour of play; its second page.
    player->level = 4;
    player->SetRateAppStartTime(game::GameTimeManager::GetEpochTime() - 1801);
    menu()->ShowMainMenuCanvas();
    Frames(5);
    Press("Not really");
    Press("Contact us");

    for (const auto& [name, showing] : wanted) EXPECT_TRUE(seen.count(name)) << "never seen: " << name;
}

}  // namespace
