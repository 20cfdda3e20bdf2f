// The interrogation room's slot machine in the shipped Data scene.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/encounter/ChanceCard.h"
#include "game/encounter/InterrogationManager.h"
#include "tests/game/encounter/EncounterTestWorld.h"

using namespace game;

namespace {

bool Shown(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeSelf();
}

// The price must be less than the credits held: holding exactly the price, or a method that does not
// exist, pays nothing, deals nothing and leaves the buttons up.
TEST(InterrogationManager, AMethodNotPaidForDoesNotSpin) {
    encountertest::EncounterWorld w;
    DebugManager::Instance()->debug = true;
    InterrogationManager& machine = *InterrogationManager::Instance();
    struct Row {
        int method, credits;
    } rows[] = {{0, 100}, {3, 1000}, {4, 5000}, {-1, 5000}};
    for (const Row& r : rows) {
        engine::LogCapture log;
        w.player->credits = r.credits;
        machine.Interrogate(r.method);
        EXPECT_EQ(w.player->credits, r.credits) << r.method;
        EXPECT_FALSE(machine.isSpinning) << r.method;
        EXPECT_TRUE(Shown(machine.buttons.front())) << r.method;
        EXPECT_EQ(log.Contains("Not Enough Credits!"), r.method == 0 || r.method == 3) << r.method;
    }
}

// The cube deals clue cards only: the three columns slow down and stop one after the other, column 3
// last, and three clue cards on the pay line win one clue card into the table.
TEST(InterrogationManager, TheCubeAlwaysWinsAClueCardOnceTheReelsStop) {
    encountertest::EncounterWorld w;
    InterrogationManager& machine = *InterrogationManager::Instance();
    const auto clue = CardDatabase::Instance()->FindByID(machine.clueCardId);
    ASSERT_NE(clue, nullptr);
    const int before = clue->quantityInInventory;
    machine.interrogationUI->SetActive(true);  // the room's panel, as its button opens it
    w.player->credits = 1500;
    machine.Interrogate(3);
    EXPECT_EQ(w.player->credits, 500);
    EXPECT_TRUE(machine.isSpinning);
    EXPECT_FALSE(Shown(machine.buttons.front()));
    ASSERT_TRUE(w.engine->RunUntil([&] { return !machine.isSpinning; }, 20));
    EXPECT_TRUE(machine.winningCard->gameObject()->activeSelf());
    EXPECT_EQ(machine.winningCard->cardName->text, clue->cardName);
    EXPECT_EQ(clue->quantityInInventory, before + 1);

    machine.Skip();
    EXPECT_EQ(machine.numberOfPerps, 0);
    EXPECT_TRUE(Shown(machine.buttons.front()));
    EXPECT_FALSE(machine.winningCard->gameObject()->activeSelf());
    EXPECT_EQ(machine.winningCard->cardName->text, "");
}

}  // namespace
