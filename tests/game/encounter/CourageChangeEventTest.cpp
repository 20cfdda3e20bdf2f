#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "game/encounter/CourageChangeEvent.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::PerpAttackCard;

namespace {

MovePtr HeroMoveOn(FightWorld& w, PerpManager* target, AreaOfEffect area = AreaOfEffect::Single) {
    auto move = std::make_shared<Move>();
    move->originPlayer = engine::Ref<PlayerCharacterManager>(w.hero);
    move->targetPerp = engine::Ref<PerpManager>(target);
    move->areaOfEffect = area;
    return move;
}

std::vector<int> Courage(const std::vector<PerpManager*>& perps) {
    std::vector<int> out;
    for (auto* p : perps) out.push_back(p->currentCourageCount);
    return out;
}

}  // namespace

// A change reaches the perps the move concerns, each at most once per move; a change for all, a move
// that hits all, and a trait reach the others. Every raise goes to every listener.
TEST(CourageChangeEvent, ReachesTheConcernedPerpsOncePerMove) {
    FightWorld w;
    std::vector<PerpManager*> perps;
    for (int i = 0; i < 3; ++i) perps.push_back(w.AddPerp(50, 0, {PerpAttackCard(1, 1)}));
    const MovePtr onFirst = HeroMoveOn(w, perps[0]);
    CourageChangeEvent::CourageHasChanged(-10, onFirst, AreaOfEffect::Single, false);
    CourageChangeEvent::CourageHasChanged(-10, onFirst, AreaOfEffect::Single, false);
    EXPECT_EQ(Courage(perps), (std::vector<int>{90, 100, 100}));
    CourageChangeEvent::CourageHasChanged(-5, onFirst, AreaOfEffect::All, false);
    EXPECT_EQ(Courage(perps), (std::vector<int>{90, 95, 95}));

    const MovePtr onAll = HeroMoveOn(w, perps[1], AreaOfEffect::AllNonSubdued);
    CourageChangeEvent::CourageHasChanged(-15, onAll, AreaOfEffect::Single, false);
    CourageChangeEvent::CourageHasChanged(-15, onAll, AreaOfEffect::Single, false);
    EXPECT_EQ(Courage(perps), (std::vector<int>{75, 80, 80}));

    CourageChangeEvent::CourageHasChanged(20, onAll, AreaOfEffect::All, true);
    CourageChangeEvent::CourageHasChanged(20, onAll, AreaOfEffect::All, true);
    EXPECT_EQ(Courage(perps), (std::vector<int>{100, 100, 100}));  // capped at the maximum
}

// A perp set up twice listens once; a perp that goes (disabled or destroyed) no longer listens.
TEST(CourageChangeEvent, EachPerpListensOnceWhileItIsThere) {
    const size_t before = CourageChangeEvent::CourageChangeTriggered.Count();
    {
        FightWorld w;
        auto* kept = w.AddPerp(50, 0, {PerpAttackCard(1, 1)});
        auto* disabled = w.AddPerp(50, 0, {PerpAttackCard(1, 1)});
        auto* destroyed = w.AddPerp(50, 0, {PerpAttackCard(1, 1)});
        kept->SetUpPerpConfig(50, 0, 100, false);
        EXPECT_EQ(CourageChangeEvent::CourageChangeTriggered.Count(), before + 3);
        disabled->gameObject()->SetActive(false);
        engine::Destroy(destroyed->gameObject());
        w.engine->RunFrame();
        EXPECT_EQ(CourageChangeEvent::CourageChangeTriggered.Count(), before + 1);
        CourageChangeEvent::CourageHasChanged(-10, HeroMoveOn(w, kept), AreaOfEffect::All, false);
        EXPECT_EQ(kept->currentCourageCount, 90);
        EXPECT_EQ(disabled->currentCourageCount, 100);
    }
    EXPECT_EQ(CourageChangeEvent::CourageChangeTriggered.Count(), before);
}

// Courage at 0 with health left surrenders the perp: subdued, counted as arrested, its move dropped
// from then on. At 0 health it does not surrender.
TEST(CourageChangeEvent, BrokenCourageSurrenders) {
    FightWorld w;
    auto* brave = w.AddPerp(50, 0, {PerpAttackCard(1, 1)}, 20);
    auto* downed = w.AddPerp(50, 0, {PerpAttackCard(1, 1)}, 20);
    w.AddPerp(50, 0, {PerpAttackCard(1, 1)});  // keeps the fight going
    downed->nameplate->healthCount = 0;
    CourageChangeEvent::CourageHasChanged(-23, HeroMoveOn(w, brave), AreaOfEffect::All, false);
    EXPECT_TRUE(brave->isSubdued);
    EXPECT_EQ(brave->currentCourageCount, 0);
    EXPECT_FALSE(downed->isSubdued);
    EXPECT_EQ(w.manager->perpCount, 2);
    ASSERT_EQ(w.manager->arrestedPerps.size(), 1u);
    EXPECT_EQ(w.manager->arrestedPerps[0].TryGet(), brave);
    EXPECT_EQ(w.Log().back(), "Perp 0 has surrendered");
}
