#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using testsupport::HeroCard;
using testsupport::PerpAttackCard;
using Type = SecondaryEffectType;
using Effect = CardEffect::EffectType;

namespace {

// A whole fight of three perps against the hero, cards played in turn on the first perp still
// standing, until it is won or lost; the battle log it wrote.
std::vector<std::string> PlayFight(uint64_t seed) {
    FightWorld w(seed, 120, 40);
    for (int i = 0; i < 3; ++i)
        w.AddPerp(40 + 5 * i, 10 * i,
                  {PerpAttackCard(1, 6, 20, {{Type::Blind, 30, 0, 1}}),
                   PerpAttackCard(2, 9, 10, {{Type::Bleed, 40, 2, 1}}), PerpAttackCard(0, 4, 5)})
            ->PickCard(true);
    auto pistol = HeroCard(1, 2, Effect::Damage, 12, EffectType::Bullet, AreaOfEffect::Single,
                           {{Type::Ricochet, 60, 20, 0}, {Type::Bleed, 50, 3, 2}});
    pistol->isProjectile = true;
    auto fists = HeroCard(2, 1, Effect::Damage, 8, EffectType::Melee, AreaOfEffect::Single,
                          {{Type::CriticalHit, 10, 0, 0}});
    fists->CurrentLevelRow()->mainEffect->isLethal = false;
    auto grenade =
        HeroCard(3, 3, Effect::Damage, 5, EffectType::Grenade, AreaOfEffect::All, {{Type::Daze, 50, 2, 0}});
    auto dodge = HeroCard(4, 1, Effect::Dodge, 6, EffectType::NotSet, AreaOfEffect::Single,
                          {{Type::AttackUp, 50, 25, 0}});
    const std::vector<std::shared_ptr<BaseCard>> hand = {pistol, fists, grenade, dodge};

    size_t play = 0;
    for (int frame = 0; frame < 30 * 600 && w.manager->isPlaying; ++frame) {
        if (!w.manager->korvanPlayedCard) {
            const auto& card = hand[play++ % hand.size()];
            PerpManager* target = nullptr;
            for (const auto& ref : w.manager->generatedPerps)
                if (ref && !ref->isDead && !ref->isSubdued && !ref->isKnockedOut) {
                    target = ref.Get();
                    break;
                }
            w.PlayHeroCard(card, card == dodge ? nullptr : target);
        }
        w.engine->RunFrame();
    }
    EXPECT_TRUE(w.manager->gameEnded || w.encounter->hasLost) << "the fight did not end";
    return w.Log();
}

}  // namespace

// One seed and one sequence of plays give the same fight, line for line; another seed another one.
TEST(Fight, SameSeedAndPlaysGiveTheSameBattleLog) {
    const std::vector<std::string> first = PlayFight(2024);
    const std::vector<std::string> second = PlayFight(2024);
    EXPECT_GT(first.size(), 200u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, PlayFight(99));
}
