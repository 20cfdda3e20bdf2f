// A code alert on the shipped scenes: the wave plan, the perps drawn from the variant's pool without
// repeats across waves, the deck fallback, a pool short of perps, and the waves fought in turn.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Log.h"
#include "game/core/DebugManager.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using encountertest::EncounterWorld;

namespace {

CodeDetails Alert(std::vector<int> pool, std::vector<DeckLevelHash> decks = {{1, 0}}) {
    CodeDetails d;
    d.offence = "Test Riot";
    d.criminals = {"rioter"};
    d.perpIdPools = std::move(pool);
    d.possibleDecksToUse = std::move(decks);
    d.environmentIdentifiers = {1};
    d.minPerpAmount = 1;
    d.maxPerpAmount = 10;
    return d;
}

struct Alerts : EncounterWorld {
    // The map's start of an alert, through the loading screen and the arrival into the fight.
    void Arrive(int perps, const CodeDetails& details) {
        encounter->EncounterBegin();
        encounter->isPlayingScenario = false;
        encounter->perpsSetForCodeAlert.clear();
        loading->SetUpAndShowLoadingScreen("", "On my way.");
        encounter->SetupCodeAlert(perps, details, 1, 0, 2, nullptr);
        ASSERT_TRUE(engine->RunUntil([this] { return Active(loading->arrivedContinueButton); }, 10));
        loading->StartArriveRoutine();
        ASSERT_TRUE(engine->RunUntil([this] { return loading->perpsAndCivsLoaded; }, 10));
        loading->ContinueButtonPressed();
        engine->RunFor(2.5);  // the banner's two seconds
    }
    std::set<int> RecordIds() const {
        std::set<int> ids;
        for (PerpManager* p : Perps())
            if (!p->isCivilian && p->gameObject()->activeSelf()) ids.insert(p->perp->id);
        return ids;
    }
    // The won wave's end button.
    void WinWave() {
        ArrestAll();
        ASSERT_TRUE(Active(encounter->endButton));
        encounter->OnContinueButtonPressed();
    }
};

}  // namespace

// More than four perps come in waves: round-half-to-even of a quarter plus one waves, each taking the
// remaining perps over the waves left, all of them once fewer than four remain. Every set-up decides
// afresh, so an alert of three after one in waves has none.
TEST(CodeAlertWaves, ThePlanSplitsTheAlertIntoWaves) {
    const struct Case {
        int perps;
        std::vector<int> waves;
    } cases[] = {{4, {4}},
                 {5, {2, 3}},
                 {6, {2, 2, 2}},
                 {7, {2, 2, 3}},
                 {8, {2, 3, 3}},
                 {9, {3, 3, 3}},
                 {10, {3, 3, 4}},
                 {11, {2, 3, 3, 3}},
                 {12, {3, 3, 3, 3}},
                 {13, {3, 3, 3, 4}},
                 {14, {2, 3, 3, 3, 3}},
                 {18, {3, 3, 4, 4, 4}},
                 {3, {3}},
                 {1, {1}}};
    EncounterWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perps);
        w.encounter->SetupCodeAlert(c.perps, Alert({0}), 1, 0, 1, nullptr);
        EXPECT_EQ(w.encounter->waveMode, c.perps > 4);
        std::vector<int> sizes = {w.encounter->perpsThisWave};
        if (w.encounter->waveMode) {
            EXPECT_EQ(w.encounter->numberOfWaves, static_cast<int>(c.waves.size()));
            while (w.encounter->waveIndex < w.encounter->numberOfWaves - 1) {
                ++w.encounter->waveIndex;
                w.encounter->NumberOfPerpsThisWave();
                sizes.push_back(w.encounter->perpsThisWave);
            }
            EXPECT_EQ(w.encounter->perpsRemaining, 0);
        }
        EXPECT_EQ(sizes, c.waves);
    }
}

// Five perps from six distinct records: two waves of five different records, the banner and the wave
// line counting them; the hero's health carries from wave to wave; the last continue ends the alert
// with its outro and forgets the records used.
TEST(CodeAlertWaves, WavesAreFoughtInTurnWithNoRecordTwice) {
    Alerts w;
    w.Arrive(5, Alert({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(w.encounter->waveText->text, "1 / 2");
    EXPECT_EQ(w.encounter->onScreenWaveText->text, "Wave 1 / 2");
    EXPECT_FALSE(Active(w.encounter->waveScreen));
    const std::set<int> first = w.RecordIds();
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(w.manager->perpCount, 2);
    w.player->health = 7;

    w.WinWave();
    EXPECT_EQ(w.encounter->waveText->text, "2 / 2");
    EXPECT_TRUE(Active(w.encounter->waveScreen));
    w.engine->RunFor(2.5);
    EXPECT_EQ(w.encounter->onScreenWaveText->text, "Wave 2 / 2");
    const std::set<int> second = w.RecordIds();
    EXPECT_EQ(second.size(), 3u);
    EXPECT_EQ(w.manager->perpCount, 3);
    for (int id : second) EXPECT_EQ(first.count(id), 0u) << id;
    EXPECT_EQ(w.player->health, 7);

    w.WinWave();
    EXPECT_TRUE(Active(w.encounter->codeAlertOutroContinueButton));
    EXPECT_FALSE(w.encounter->waveMode);
    EXPECT_TRUE(w.encounter->perpsSetForCodeAlert.empty());
}

// A pool with fewer distinct records than the wave asks for gives the wave the ones it has and counts
// only those, so it can be won; an empty pool gives a wave that is won as it starts. A record listed
// twice may come twice in one wave; one that names no record is left out.
TEST(CodeAlertWaves, APoolShortOfPerpsGivesTheWaveWhatItHas) {
    const struct Case {
        std::vector<int> pool;
        int perps, spawned, records;
    } cases[] = {{{0, 1}, 3, 2, 2}, {{}, 2, 0, 0}, {{0, 0}, 2, 2, 1}, {{0, 99}, 2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool.size());
        Alerts w;
        LogCapture log;
        w.Arrive(c.perps, Alert(c.pool));
        EXPECT_EQ(static_cast<int>(w.RecordIds().size()), c.records);
        EXPECT_EQ(static_cast<int>(w.Perps().size()), c.spawned);
        EXPECT_EQ(w.manager->perpCount, c.spawned);
        EXPECT_EQ(log.Contains(LogLevel::Error, "Test Riot"), c.spawned < c.perps);
        EXPECT_EQ(Active(w.encounter->endButton), c.spawned == 0);
    }
}

// Perps use the decks open at the player's level; with none open, or none listed, the fist deck.
TEST(CodeAlertWaves, PerpsFallBackToTheFistDeck) {
    const struct Case {
        std::vector<DeckLevelHash> decks;
        const char* used;
    } cases[] = {{{{1, 3}}, "PERP DECK: 3"}, {{{50, 3}, {60, 5}}, "PERP DECK: 0"}, {{}, "PERP DECK: 0"}};
    for (const Case& c : cases) {
        Alerts w;
        DebugManager::Instance()->debug = true;
        LogCapture log;
        w.Arrive(2, Alert({0, 1, 2}, c.decks));
        EXPECT_EQ(log.Count(c.used), 2) << c.used;
        EXPECT_EQ(log.Contains("No applicable deck selected"), c.decks.size() == 2);
    }
}
