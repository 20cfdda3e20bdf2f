#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "game/core/DebugManager.h"
#include "game/core/ListExtensions.h"

using namespace engine;
using namespace game;

namespace {

struct Radio : MonoSingleton<Radio> {};

TEST(MonoSingleton, SearchesAgainWhileAbsentAndForgetsTheDestroyed) {
    Engine e;
    EXPECT_EQ(Radio::Instance(), nullptr);
    auto* first = GameObject::Create("first")->AddComponent<Radio>();
    EXPECT_EQ(Radio::Instance(), first);  // a failed search was not cached
    auto* second = GameObject::Create("second")->AddComponent<Radio>();
    EXPECT_EQ(Radio::Instance(), first);  // keeps the one it found
    Destroy(first->gameObject());
    EXPECT_EQ(Radio::Instance(), first);  // until the frame ends
    e.RunFrame();
    EXPECT_EQ(Radio::Instance(), second);
}

// A failed search is kept only while no Radio exists: switching one on changes no component, yet finds it.
TEST(MonoSingleton, FindsOneSwitchedOnAfterFailedSearches) {
    Engine e;
    EXPECT_EQ(Radio::Instance(), nullptr);
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* radio = off->AddComponent<Radio>();
    EXPECT_EQ(Radio::Instance(), nullptr);
    EXPECT_EQ(Radio::Instance(), nullptr);
    off->SetActive(true);
    EXPECT_EQ(Radio::Instance(), radio);
}

TEST(MonoSingleton, CacheDoesNotOutliveItsEngine) {
    {
        Engine e;
        GameObject::Create("r")->AddComponent<Radio>();
        ASSERT_NE(Radio::Instance(), nullptr);
    }
    Engine e;
    EXPECT_EQ(Radio::Instance(), nullptr);
}

// A manager asked for by another's clean-up while both go down with their engine is found, but not kept
// for the next engine.
struct Listener : Behaviour {
    static inline const Radio* heard = nullptr;
    void OnDestroy() override { heard = Radio::Instance(); }
};

TEST(MonoSingleton, ALookupDuringTheShutdownIsNotKept) {
    const Radio* radio = nullptr;
    {
        Engine e;
        radio = GameObject::Create("radio")->AddComponent<Radio>();
        GameObject::Create("listener")->AddComponent<Listener>();
        ASSERT_EQ(Radio::Instance(), radio);
    }
    EXPECT_EQ(Listener::heard, radio);
    Engine e;
    auto* next = GameObject::Create("next")->AddComponent<Radio>();
    EXPECT_EQ(Radio::Instance(), next);
}

TEST(DebugManager, OnWithoutAManagerElseItsFlag) {
    Engine e;
    EXPECT_TRUE(DebugManager::GetDebugState());
    auto* d = GameObject::Create("debug")->AddComponent<DebugManager>();
    EXPECT_FALSE(DebugManager::GetDebugState());
    d->debug = true;
    EXPECT_TRUE(DebugManager::GetDebugState());
}

TEST(ListExtensions, ShuffleDrawsOncePerItemButOne) {
    struct Case {
        std::vector<int> draws;
        std::vector<int> expected;
    };
    // Two items: a draw of 0 swaps them, 1 leaves them.
    for (const Case& c : {Case{{0}, {2, 1}}, Case{{1}, {1, 2}}}) {
        std::vector<int> list{1, 2};
        Random::ScriptInts(c.draws);
        ListExtensions::Shuffle(list);
        EXPECT_EQ(list, c.expected);
    }
    // Three items take two draws: k=0 of [0,3) then k=1 of [0,2).
    std::vector<int> three{1, 2, 3};
    Random::ScriptInts({0, 1, 99});
    ListExtensions::Shuffle(three);
    EXPECT_EQ(three, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Random::Range(0, 100), 99);  // the third draw was left alone
    std::vector<int> empty;
    ListExtensions::Shuffle(empty);
    Random::ClearScript();
}

}  // namespace
