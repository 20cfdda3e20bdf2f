// The lifetime of an alert button on the shipped patrol board, counted on the fixed steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "engine/platform/services/LocalAds.h"
#include "tests/game/menus/PatrolWorld.h"

using namespace engine;
using namespace game;
using encountertest::Active;
using patroltest::PatrolWorld;

namespace {

int Count(const CodeAlertTimer& timer, const std::string& call) {
    const auto& calls = timer.anim->calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

bool OnBoard(const PatrolWorld& w, const GameObject* button) {
    return std::any_of(w.map->codeAlerts.begin(), w.map->codeAlerts.end(),
                       [button](const auto& b) { return b.Get() == button; });
}

}  // namespace

// From 35 seconds: the warning at 30, the final warning at 10, the advert offer gone in the last
// second, the death once when the time is up, and the map's replacement after the death animation.
TEST(CodeAlertTimer, TheCountdownWarnsTwiceAndExpiresOnce) {
    PatrolWorld w;
    CodeAlertTimer* timer = w.Timer(0);
    GameObject* button = w.map->codeAlerts[0].Get();
    EXPECT_EQ(Count(*timer, "SetTrigger Spawn"), 1);
    timer->setTimer = 35;
    w.engine->RunFor(5.5);
    EXPECT_EQ(Count(*timer, "SetTrigger Warning"), 1);
    EXPECT_EQ(Count(*timer, "SetTrigger FinalWarning"), 0);
    EXPECT_EQ(timer->timerText->text, "00m:29s");
    w.engine->RunFor(20);
    EXPECT_EQ(Count(*timer, "SetTrigger FinalWarning"), 1);
    EXPECT_GT(timer->codeAlertSetup->watchAddButton->onClick.ListenerCount(), 0u);
    w.engine->RunFor(9);
    EXPECT_EQ(timer->codeAlertSetup->watchAddButton->onClick.ListenerCount(), 0u);
    EXPECT_EQ(Count(*timer, "SetTrigger Death"), 0);
    w.engine->RunFor(0.6);
    EXPECT_EQ(Count(*timer, "SetTrigger Death"), 1);
    EXPECT_EQ(timer->timerText->text, "00m:00s");
    EXPECT_TRUE(OnBoard(w, button));
    w.engine->RunFor(timer->deathClip + 0.1);
    EXPECT_FALSE(OnBoard(w, button));
    EXPECT_EQ(w.map->codeAlerts.size(), 4u);
}

// A lifetime of ten seconds or less gives both warnings at the first step, the warning first.
TEST(CodeAlertTimer, AShortLifetimeWarnsTwiceAtOnce) {
    PatrolWorld w;
    CodeAlertTimer* timer = w.Timer(0);
    timer->setTimer = 8;
    w.engine->RunFrame();
    const auto& calls = timer->anim->calls();
    const auto warning = std::find(calls.begin(), calls.end(), "SetTrigger Warning");
    ASSERT_NE(warning, calls.end());
    EXPECT_NE(std::find(warning, calls.end(), "SetTrigger FinalWarning"), calls.end());
}

// Nothing counts before the tutorial is done, nor once the double-rewards advert has been asked for,
// even when it was skipped.
TEST(CodeAlertTimer, TheCountdownWaitsForTheTutorialAndStopsForTheAdvert) {
    PatrolWorld w({}, {0.5, 1, AdOutcome::Skip, false});
    CodeAlertTimer* timer = w.Timer(0);
    timer->setTimer = 50;
    timer->timerText->SetText("before");
    Preferences::SetInt("Tutorial", 0);
    w.engine->RunFor(2);
    EXPECT_EQ(timer->GetTimer(), 50);
    EXPECT_EQ(timer->timerText->text, "before");
    Preferences::SetInt("Tutorial", 1);
    timer->codeAlertSetup->watchAddButton->Press();
    EXPECT_TRUE(timer->selected);
    const float left = timer->GetTimer();
    w.engine->RunFor(3);
    EXPECT_EQ(timer->GetTimer(), left);
    EXPECT_EQ(w.map->codeAlerts[0]->GetComponent<CodeAlertTimer>(), timer);
}

TEST(CodeAlertTimer, TheTextShowsMinutesAndSeconds) {
    EXPECT_EQ(CodeAlertTimer::TimerText(125.4f), "02m:05s");
    EXPECT_EQ(CodeAlertTimer::TimerText(3599.9996f), "00m:00s");  // a whole hour is not shown
    EXPECT_EQ(CodeAlertTimer::TimerText(9.9995f), "00m:10s");
}
