#include <benchmark/benchmark.h>

#include "tests/support/FightWorld.h"
#include "tests/support/PerpTables.h"

namespace {

using E = game::CardEffect::EffectType;
using game::SecondaryEffectType;
using namespace testsupport;

// A perp dealt a full deck from the tables: eight action cards of ten levels, the last with a bleed, and
// a heal, a repair and two special cards to test the rules against.
game::PerpManager* FullDeckPerp(FightWorld& w, PerpTables& tables) {
    for (int id = 1; id <= 8; ++id)
        tables.Card(PerpCard(id, E::Damage,
                             {id, id + 1, id + 2, id + 3, id + 4, id + 5, id + 6, id + 7, id + 8, id + 9}, 2,
                             game::PerpTarget::Korvan,
                             id == 8 ? std::vector{Secondary(SecondaryEffectType::Bleed, 25, 2, 2)}
                                     : std::vector<game::SecondaryEffects>{}));
    tables.Card(PerpCard(100, E::Health, {15}, 3, game::PerpTarget::Self));
    tables.Card(PerpCard(101, E::Armour, {10}, 3, game::PerpTarget::Self));
    tables.Card(PerpCard(102, E::Special, {0}, 3, game::PerpTarget::Self,
                         {Secondary(SecondaryEffectType::AttackUp)}));
    tables.Card(PerpCard(103, E::Special, {0}, 3, game::PerpTarget::Self,
                         {Secondary(SecondaryEffectType::StunImmune)}));
    tables.Deck(0, {1, 2, 3, 4, 5, 6, 7, 8}, {{100, 1}, {101, 1}, {102, 1}, {103, 1}});
    game::PerpManager* perp = w.AddPerp(80, 40);
    perp->SetUpDeck(0);
    return perp;
}

// A choice after a resolved move: the four rules read against the plate (none holds at full health), a
// random hand card at the player's level, the timed effects counted and a card drawn from a shuffled pile.
// The queue and the battle log are emptied after each choice.
void BM_PerpHandChoiceFromAFullDeck(benchmark::State& state) {
    FightWorld w;
    PerpTables tables;
    w.player->level = 5;
    game::PerpManager* perp = FullDeckPerp(w, tables);
    perp->ImmuneToStun(1 << 30);
    for (auto _ : state) {
        perp->PickCard(false);
        w.manager->moves.clear();
        w.output->encounterLogList.clear();
    }
}
BENCHMARK(BM_PerpHandChoiceFromAFullDeck);

// The first choice at spawn: the strongest of the four hand cards, with a draw on each tie.
void BM_PerpFirstChoiceFromAFullDeck(benchmark::State& state) {
    FightWorld w;
    PerpTables tables;
    game::PerpManager* perp = FullDeckPerp(w, tables);
    for (auto _ : state) {
        perp->PickCard(true);
        w.manager->moves.clear();
        w.output->encounterLogList.clear();
    }
}
BENCHMARK(BM_PerpFirstChoiceFromAFullDeck);

}  // namespace
