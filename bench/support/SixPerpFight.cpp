/*
 * Builds an encounter world, starts a one-chapter fight in it and lets a policy play towards the
 * hero's first card, then hands the world to the caller.
 */
#include "bench/support/SixPerpFight.h"

#include <vector>

#include "tests/support/FightPolicy.h"

namespace benchsupport {

std::unique_ptr<encountertest::EncounterWorld> FightOfSixPerps() {
    auto w = std::make_unique<encountertest::EncounterWorld>();
    // Every row is raised, so the hero's level makes no difference.
    for (auto& row : w->player->korvanLevel) row.health = 1000000;
    std::vector<game::NumberOfPerps> perps;
    for (int record : {0, 1, 2, 3, 4, 5}) perps.push_back(encountertest::StoryPerp(record, 500, 50, 100));
    auto chapter = w->Add(encountertest::TestChapter(990, {perps}, 0));
    testsupport::StartStoryChapter(chapter, 2);
    testsupport::FightPolicy policy(7);
    policy.PlayUntil([&] { return w->manager->isPlaying && w->manager->korvanPlayedCard; }, 60);
    return w;
}

}  // namespace benchsupport
