// The home screen's advert drone through the local advert service: the day's Eagles, then credits, the
// rest after three credit adverts, and nothing for an advert closed early.
#include "game/menus/AdDroneController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/services/LocalAds.h"
#include "engine/scene/World.h"
#include "game/core/GameTimeManager.h"
#include "tests/game/menus/ShopWorld.h"

using namespace game;
using shoptest::ShopWorld;

namespace {
struct Drone : ShopWorld {
    AdDroneController* drone = engine::FindObjectOfType<AdDroneController>();
    engine::LocalAds& ads = dynamic_cast<engine::LocalAds&>(engine::Ads::Current());

    std::string Text() const { return TextOf(drone->droneText); }
    // The drone's button once an advert is ready, then the advert to its end.
    bool Watch() {
        if (!engine->RunUntil([&] { return drone->adAvailable; }, 10)) return false;
        drone->WatchDroneAdvert();
        engine->RunFor(6);
        return true;
    }
};
}  // namespace

TEST(AdDrone, TheDaysFirstAdvertPaysEaglesThenCreditsUntilTheDroneRests) {
    Drone w;
    ASSERT_TRUE(w.drone);
    w.Funds(0, 0);
    w.drone->InitDrone();
    EXPECT_EQ(w.Text(), "For 5 ");
    ASSERT_TRUE(w.Watch());
    EXPECT_EQ(w.player->judgeJewels, 5);
    EXPECT_TRUE(w.player->hasClaimedDailyDroneEagle);
    EXPECT_EQ(w.Text(), "For 80 ");  // once the drone has come to rest
    for (int advert = 1; advert <= 3; ++advert) ASSERT_TRUE(w.Watch()) << advert;
    EXPECT_EQ(w.player->credits, 240);
    EXPECT_EQ(w.player->GetDroneTimerStartTime(), GameTimeManager::GetEpochTime());
    EXPECT_TRUE(w.Shows(w.drone->adDroneButtonNoAdTimer));
    EXPECT_EQ(w.Text().substr(0, 3), "19:");
    w.engine->RunFor(1200);
    EXPECT_EQ(w.Text(), "For 80 ");
    EXPECT_EQ(w.player->numberOfCreditAds, 0);
    EXPECT_EQ(w.player->GetDroneTimerStartTime(), 0);
}

TEST(AdDrone, AnAdvertPaysOnlyWhenItWasWatchedToTheEnd) {
    Drone w;
    w.Funds(0, 0);
    // The advert loaded at start plays to its end; the next one is closed early.
    w.ads.ScriptNext(engine::AdKind::Rewarded, {1, 5, engine::AdOutcome::Skip});
    w.drone->InitDrone();
    ASSERT_TRUE(w.Watch());
    EXPECT_EQ(w.player->judgeJewels, 5);
    ASSERT_TRUE(w.Watch());
    EXPECT_EQ(w.player->credits, 0);
    EXPECT_EQ(w.player->numberOfCreditAds, 0);
    ASSERT_EQ(w.ads.Shows().size(), 2u);
    EXPECT_EQ(w.ads.Shows()[1].outcome, engine::AdOutcome::Skip);
}

TEST(AdDrone, ARestCountsFromItsStoredStartAndAClockSetBackDoesNotLengthenIt) {
    Drone w;
    w.player->hasClaimedDailyDroneEagle = true;
    w.player->SetDroneAdvertStartDate();
    w.player->SetDroneTimerStartTime(GameTimeManager::GetEpochTime() - 600);  // closed 10 minutes ago
    w.drone->InitDrone();
    w.engine->RunFrame();
    EXPECT_NEAR(w.drone->packTimer, 600, 1);
    // A day back: the rest is counted from now, never longer than its length.
    w.clock->Advance(-86400);
    w.drone->OnApplicationPause(false);
    EXPECT_LE(w.drone->packTimer, 1200);
    EXPECT_EQ(w.player->hasClaimedDailyDroneEagle, true);  // no second Eagles for the same day
    w.drone->InitDrone();
    EXPECT_EQ(w.drone->droneSetting, DroneSetting::Credits);
    // The next day by the clock offers Eagles again.
    w.clock->Advance(2 * 86400);
    w.drone->InitDrone();
    EXPECT_EQ(w.drone->droneSetting, DroneSetting::Eagles);
    EXPECT_FALSE(w.player->hasClaimedDailyDroneEagle);
    EXPECT_EQ(w.player->GetDroneTimerStartTime(), 0);
}
