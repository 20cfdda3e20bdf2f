/*
 * Checks which of the creator's two sprites an armoury entry's artwork goes to, and what happens
 * when there is nothing to show or no sprite to show it on. A table of weapon kinds drives the
 * main part, with a fresh creator and two transparent sprites per case. The calls after the table
 * cover the incomplete inputs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/core/ArmouryCreator.h"

using namespace engine;
using namespace game;

namespace {

TEST(ArmouryCreator, ShowsThrownAndTwoHandedArtOnTheirOwnSprite) {
    Engine e;
    struct Case {
        std::vector<WeaponType> cards;  // kinds of the entry's weapon cards, first one decides
        bool oneHandedShows;
        bool twoHandedShows;
    };
    // Order matters in the mixed rows: Thrown before TwoHandedGun picks the one-handed sprite, and
    // TwoHandedStabbing before Thrown picks the other. OneHandedGun and TwoHandedBashing show
    // nothing, even when Thrown follows.
    const Case cases[] = {
        {{WeaponType::Thrown, WeaponType::TwoHandedGun}, true, false},
        {{WeaponType::TwoHandedGun}, false, true},
        {{WeaponType::TwoHandedSlashing}, false, true},
        {{WeaponType::TwoHandedStabbing, WeaponType::Thrown}, false, true},
        {{WeaponType::OneHandedGun, WeaponType::Thrown}, false, false},
        {{WeaponType::TwoHandedBashing}, false, false},
        {{}, false, false},
    };
    for (const Case& c : cases) {
        auto* creator = GameObject::Create("creator")->AddComponent<ArmouryCreator>();
        auto* one = GameObject::Create("one")->AddComponent<SpriteRenderer>();
        auto* two = GameObject::Create("two")->AddComponent<SpriteRenderer>();
        // Starts fully transparent with three different colour values, so the test can tell that
        // showing a sprite raises alpha to 1 and leaves the tint alone.
        one->color = two->color = Color{0.2f, 0.4f, 0.6f, 0};
        one->sprite = two->sprite = "Empty";
        creator->oneHanded = one;
        creator->twoHanded = two;
        BaseArmoury entry;
        entry.artwork = "WeaponMolotov";
        // Makes the optional list present but empty. The last case thus tests an empty list, which
        // differs from the missing list tested after the loop.
        entry.weaponCards.emplace();
        for (WeaponType t : c.cards) entry.weaponCards->push_back(WeaponCard{t, "Attack", 3, {}, {}});
        creator->GenerateItem(entry);
        // Both sprites are checked in each case, so artwork put on the wrong one fails as well.
        for (auto [renderer, shows] : {std::pair{one, c.oneHandedShows}, std::pair{two, c.twoHandedShows}}) {
            EXPECT_EQ(renderer->sprite, shows ? "WeaponMolotov" : "Empty");
            EXPECT_EQ(renderer->color, (Color{0.2f, 0.4f, 0.6f, shows ? 1.0f : 0.0f}));
        }
    }
    // An entry without weapon cards, and an unassigned sprite, change nothing and do not fail.
    auto* creator = GameObject::Create("bare")->AddComponent<ArmouryCreator>();
    creator->GenerateItem(BaseArmoury{});
    BaseArmoury thrown;
    thrown.weaponCards = std::vector{WeaponCard{WeaponType::Thrown, "Throw", 3, {}, {}}};
    // Starts capturing after the entry without cards has been handled, so the message belongs to
    // the thrown entry.
    LogCapture log;
    creator->GenerateItem(thrown);
    EXPECT_TRUE(log.Contains("No one-handed SpriteRenderer assigned"));
}

}  // namespace
