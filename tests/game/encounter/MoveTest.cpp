#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/encounter/Move.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;

namespace {

struct MoveShape {
    int count;
    char origin;  // 'h' hero, 'p' perp, '-' none
    bool dodge;
};

MovePtr Make(FightWorld& w, PerpManager* perp, const MoveShape& s) {
    auto m = std::make_shared<Move>();
    m->moveCount = s.count;
    if (s.origin == 'h') m->originPlayer = engine::Ref<PlayerCharacterManager>(w.hero);
    if (s.origin == 'p') m->originPerp = engine::Ref<PerpManager>(perp);
    if (s.dodge) m->moveEffect->effectType = CardEffect::EffectType::Dodge;
    return m;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

// Higher counts first; on equal counts a dodge after, then the hero's move after a perp's. The scan from
// the end therefore meets the lowest count, a dodge and the hero first. Pairs without an order give 0
// both ways, so that a sort sees one consistent order.
TEST(Move, OrdersByCountThenDodgeThenHero) {
    FightWorld w;
    auto* perp = w.AddPerp(10, 0);
    struct Case {
        MoveShape a, b;
        int expected;
    } cases[] = {
        {{1, 'p', false}, {2, 'p', false}, 1}, {{3, 'h', false}, {2, 'p', false}, -1},
        {{2, 'p', true}, {2, 'p', false}, 1},  {{2, 'p', false}, {2, 'h', true}, -1},
        {{2, 'h', false}, {2, 'p', false}, 1}, {{2, 'p', false}, {2, 'h', false}, -1},
        {{2, 'h', true}, {2, 'p', true}, 0},   {{2, 'h', false}, {2, 'h', false}, 0},
        {{2, 'p', false}, {2, 'p', false}, 0}, {{2, '-', false}, {2, 'h', false}, 0},
    };
    for (const Case& c : cases) {
        const MovePtr a = Make(w, perp, c.a), b = Make(w, perp, c.b);
        EXPECT_EQ(Sign(a->CompareTo(*b)), c.expected)
            << c.a.count << c.a.origin << c.a.dodge << " vs " << c.b.count << c.b.origin << c.b.dodge;
        EXPECT_EQ(Sign(b->CompareTo(*a)), -c.expected);
    }
}

// Queued 2 hero, 2 perp, 1 perp dodge, 2 perp dodge, 5 perp: the core routine's sort gives 5, perp 2,
// hero 2, dodge 2, dodge 1, so that the scan from the end meets the dodge of count 2 before the hero.
TEST(Move, QueueSortsForTheScanFromTheEnd) {
    FightWorld w;
    auto* perp = w.AddPerp(10, 0);
    const std::vector<MoveShape> queued = {
        {2, 'h', false}, {2, 'p', false}, {1, 'p', true}, {2, 'p', true}, {5, 'p', false}};
    for (const MoveShape& s : queued) w.manager->moves.push_back(Make(w, perp, s));
    w.core->StartCoreRoutine(true);
    std::vector<std::string> order;
    for (const auto& m : w.manager->moves)
        order.push_back(std::to_string(m->moveCount) + (m->FromHero() ? "h" : "p") +
                        (m->IsDodge() ? "d" : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"5p", "2p", "2h", "2pd", "1pd"}));
}
