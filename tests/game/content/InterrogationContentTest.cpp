// Every interrogation card of the shipped table played in an interrogation of the shipped game: a story
// chapter whose perp carries a clue card is fought to its end, the clue icon is tapped, and the card
// played on the perp speaks the hero's line, gets the perp's answer and lights a lamp, with nothing
// falling back or complaining on the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/GameTypes.h"
#include "game/combat/PerpManager.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/SaveAndLoad.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/encounter/EncounterManager.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/MainMenuController.h"
#include "game/presentation/PerpClueIcon.h"
#include "tests/support/FightPolicy.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace game;

namespace {

constexpr double k2026Mar05At1200 = 1772712000;
constexpr int kTheFence = 7;  // its runner carries a clue card

// The lines of that level, for a failure to show.
std::string LinesOf(const LogCapture& log, LogLevel level) {
    std::string text;
    for (const LogLine& line : log.Lines())
        if (line.level == level) text += line.text + "\n";
    return text;
}

struct InterrogationContent : ::testing::Test {
    testsupport::TempFolder data;
    void SetUp() override {
        DeviceClock::Set(std::make_shared<FakeClock>(k2026Mar05At1200));
        Settings::OpenDefaults();
        RegisterEngineTypes();
        RegisterGameTypes();
        MainMenuController::firstBoot = false;
    }
    void TearDown() override {
        Application::SetPersistentDataPath("");
        Settings::Reset();
        DeviceClock::Set(nullptr);
    }
};

TEST_F(InterrogationContent, EveryInterrogationCardIsPlayedThroughTheShippedInterrogation) {
    std::vector<int> ids;
    {
        Preferences::OpenInMemory();
        Engine e;
        ASSERT_TRUE(e.Scenes().LoadScene("Data"));
        for (const auto& card : CardDatabase::Instance()->cards)
            if (card->cardType == CardType::Interrogation) ids.push_back(card->id);
    }
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        SCOPED_TRACE("card " + std::to_string(id));
        Preferences::OpenInMemory();
        Preferences::SetInt("Tutorial", 1);
        Random::Seed(17);
        SaveAndLoad::savedData = {};
        SaveAndLoad::hasLoaded = false;
        Application::SetPersistentDataPath(data.Path().string());
        Engine engine;
        ASSERT_TRUE(engine.Scenes().LoadScene("Init"));
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().GetSceneByName("Init"); }, 30));
        testsupport::StartStoryChapter(EncounterDatabase::Instance()->FindByID(kTheFence), 0);
        testsupport::FightPolicy policy(3);
        PerpClueIcon* icon = nullptr;
        ASSERT_TRUE(policy.PlayUntil(
            [&] {
                for (PerpClueIcon* c : FindObjectsOfType<PerpClueIcon>())
                    if (c->coll && c->coll->IsEnabled()) icon = c;
                return icon != nullptr;
            },
            900));

        DebugManager::Instance()->debug = true;
        LogCapture log;
        icon->OnPointerTapped();
        EncounterManager& manager = *EncounterManager::Instance();
        KorvanDeckManager& decks = *KorvanDeckManager::Instance();
        ASSERT_TRUE(manager.isInterrogating);
        PerpManager* perp = manager.interrogationPerp.TryGet();
        ASSERT_NE(perp, nullptr);
        perp->currentCourageCount = perp->maxCourageCount = 1000;  // the card fails: a lamp goes red
        const auto card = CardDatabase::Instance()->FindByID(id);
        card->quantityInInventory = 2;
        CardManager* slot = decks.interrogationPool[0].TryGet();
        ASSERT_NE(slot, nullptr);
        slot->StyleCard(card);
        decks.UseInterrogationCard(slot);
        PlayerCharacterManager::Instance()->PlayCard(card, perp, std::nullopt);
        ASSERT_TRUE(engine.RunUntil([&] { return decks.interrogationChanceIndex == 1; }, 20))
            << "no lamp was lit";
        EXPECT_FALSE(manager.korvanInterrogationText->text.empty()) << "the hero said nothing";
        EXPECT_FALSE(manager.perpInterrogationText->text.empty()) << "the perp answered nothing";
        ASSERT_TRUE(engine.RunUntil([&] { return !manager.readyForPerpAnswer; }, 10));
        EXPECT_EQ(LinesOf(log, LogLevel::Warning), "");
        EXPECT_EQ(LinesOf(log, LogLevel::Error), "");
    }
}

}  // namespace
