/*
 * Checks how weapon records are looked up across several tables, and that the weapon enum has a
 * name for each value in its range. The lookup test registers tables as components, then queries
 * them through static calls by type, by record and by packed ID. The enum test converts each value
 * to its name and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/World.h"
#include "game/presentation/PerpWeaponDatabase.h"
#include "game/presentation/WeaponName.h"

using namespace engine;
using namespace game;

namespace {

std::shared_ptr<BasePerpWeapon> Weapon(int id, WeaponName name, const char* idle) {
    auto w = std::make_shared<BasePerpWeapon>();
    w->id = id;
    w->weaponName = name;
    w->smallWeaponTypes = {{idle, std::string(idle) + "_attack"}};
    return w;
}

TEST(PerpWeaponDatabase, GetItemByTypeLetsALaterRecordOverrideAnEarlierOne) {
    Engine e;
    // Without a table, or without a record for the weapon, the weapon gets no art.
    EXPECT_TRUE(PerpWeaponDatabase::GetItemByType(WeaponName::Handgun)->smallWeaponTypes.empty());

    auto first = Weapon(0, WeaponName::Handgun, "PerpAtlasStandard/handgun_01");
    auto second = Weapon(1, WeaponName::Handgun, "PerpAtlasStandard/handgun_02");
    auto* main = GameObject::Create("weapons")->AddComponent<PerpWeaponDatabase>();
    // The knife sits between the two handguns to show that lookups match on the weapon name, not
    // on position.
    main->basePerpWeapons = {first, Weapon(2, WeaponName::Knife, "PerpAtlasStandard/knife_01"), second};
    auto* extra = GameObject::Create("extra")->AddComponent<PerpWeaponDatabase>();
    extra->databaseID = 1;
    auto third = Weapon(0, WeaponName::Handgun, "PerpAtlasStandard/handgun_03");
    extra->basePerpWeapons = {third};

    // The later handgun of this table wins, and the extra table's handgun is not considered; the
    // call below gathers matches from both tables in order.
    EXPECT_EQ(PerpWeaponDatabase::GetItemByType(WeaponName::Handgun), second);  // the instance table only
    EXPECT_EQ(PerpWeaponDatabase::GetItemsByType(WeaponName::Handgun), (std::vector{first, second, third}));

    // A missing weapon yields an empty record instead of null, and that record belongs to no
    // table, so its ID is -1.
    auto none = PerpWeaponDatabase::GetItemByType(WeaponName::Minigun);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->smallWeaponTypes.empty());
    EXPECT_TRUE(none->mediumWeaponTypes.empty());
    EXPECT_TRUE(none->largeWeaponTypes.empty());
    EXPECT_EQ(PerpWeaponDatabase::FindItemID(none), -1);
    // The table's ID goes in the bits above the low 16: table 1, record 0 gives 65536.
    EXPECT_EQ(PerpWeaponDatabase::FindItemID(third), 1 << 16);
    EXPECT_EQ(PerpWeaponDatabase::FindByID((7 << 16) | 0), nullptr);
}

TEST(WeaponName, EveryValueFromNotSetTo86HasItsOwnMemberName) {
    std::set<std::string> names;
    for (int v = -1; v <= 86; ++v) {
        const std::string name = EnumName(static_cast<WeaponName>(v));
        ASSERT_FALSE(name.empty());
        // A value without a member is named by its digits, so a gap in the enum shows up here.
        EXPECT_NE(name, std::to_string(v)) << "no member for " << v;
        EXPECT_EQ(EnumFromName<WeaponName>(name), static_cast<WeaponName>(v)) << name;
        names.insert(name);
    }
    // From -1 to 86 inclusive is 88 values, so a smaller set would mean two share a name.
    EXPECT_EQ(names.size(), 88u);
    // The values the rig, sound and flash tables count on by range.
    EXPECT_EQ(static_cast<int>(WeaponName::Bottle), 24);
    EXPECT_EQ(static_cast<int>(WeaponName::WalkingStick), 38);
    EXPECT_EQ(static_cast<int>(WeaponName::VintageShotgun), 44);
    EXPECT_EQ(static_cast<int>(WeaponName::PellatorMk2), 59);
    EXPECT_EQ(static_cast<int>(WeaponName::WAS_HEAVYGRENADELAUNCHER_DONT_USE), 73);
    EXPECT_EQ(EnumName(static_cast<WeaponName>(87)), "87");
}

}  // namespace
