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
#include "game/data/LocalizedTextHandler.h"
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

// One start of the shipped game on the data folder, the chapter fought to its end by the policy, the clue
// icon over its downed perp tapped: the interrogation is open on that perp.
struct OpenInterrogation {
    std::unique_ptr<Engine> engine;
    PerpManager* perp = nullptr;

    explicit OpenInterrogation(const testsupport::TempFolder& data) {
        Preferences::OpenInMemory();
        Preferences::SetInt("Tutorial", 1);
        Random::Seed(17);
        SaveAndLoad::savedData = {};
        SaveAndLoad::hasLoaded = false;
        Application::SetPersistentDataPath(data.Path().string());
        engine = std::make_unique<Engine>();
        if (!engine->Scenes().LoadScene("Init") ||
            !engine->RunUntil([&] { return !engine->Scenes().GetSceneByName("Init"); }, 30))
            return;
        testsupport::StartStoryChapter(EncounterDatabase::Instance()->FindByID(kTheFence), 0);
        testsupport::FightPolicy policy(3);
        PerpClueIcon* icon = nullptr;
        if (!policy.PlayUntil(
                [&] {
                    for (PerpClueIcon* c : FindObjectsOfType<PerpClueIcon>())
                        if (c->coll && c->coll->IsEnabled()) icon = c;
                    return icon != nullptr;
                },
                900))
            return;
        icon->OnPointerTapped();
        if (EncounterManager::Instance()->isInterrogating)
            perp = EncounterManager::Instance()->interrogationPerp.TryGet();
        // Every card fails, so each lights the next lamp red.
        if (perp) perp->currentCourageCount = perp->maxCourageCount = 1000;
    }

    // The card put in the first interrogation slot and played on the perp, as a release over it plays it.
    void Play(const std::shared_ptr<BaseCard>& card) const {
        card->quantityInInventory = 2;
        KorvanDeckManager& decks = *KorvanDeckManager::Instance();
        CardManager* slot = decks.interrogationPool[0].TryGet();
        slot->StyleCard(card);
        decks.UseInterrogationCard(slot);
        PlayerCharacterManager::Instance()->PlayCard(card, perp, std::nullopt);
    }
};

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
        OpenInterrogation open(data);
        ASSERT_NE(open.perp, nullptr);
        Engine& engine = *open.engine;
        DebugManager::Instance()->debug = true;
        LogCapture log;
        EncounterManager& manager = *EncounterManager::Instance();
        KorvanDeckManager& decks = *KorvanDeckManager::Instance();
        open.Play(CardDatabase::Instance()->FindByID(id));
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

// Phrases missing from the text tables: the hero's line for a stance and the perp's answers. Each is
// told once; every card still lights its lamp and the third failure closes the interrogation.
TEST_F(InterrogationContent, MissingPhrasesAreToldOnceAndTheInterrogationGoesOn) {
    OpenInterrogation open(data);
    ASSERT_NE(open.perp, nullptr);
    LocalizedTextHandler& text = *LocalizedTextHandler::Instance();
    text.interrogationPools.Fill(ParsedTable{}, "English", "no phrases");
    const auto card = CardDatabase::Instance()->GetCoreCardsByType(CardType::Interrogation).front();
    LogCapture log;
    KorvanDeckManager& decks = *KorvanDeckManager::Instance();
    for (int lamp = 1; lamp <= 3; ++lamp) {
        open.Play(card);
        ASSERT_TRUE(open.engine->RunUntil([&] { return decks.interrogationChanceIndex == lamp; }, 20))
            << lamp;
        ASSERT_TRUE(
            open.engine->RunUntil([&] { return !EncounterManager::Instance()->readyForPerpAnswer; }, 10));
    }
    open.engine->RunFor(1);
    EXPECT_FALSE(EncounterManager::Instance()->encounter->inInterrogation) << "the third failure closes it";
    EXPECT_EQ(log.Count(LogLevel::Warning, "no answer phrase"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no interrogation line for the stance"), 1);
}
