/*
 * Tests lookups across several armoury tables and the tool that turns an armoury entry's weapon
 * cards into perp cards. The lookups are static and search the tables that exist in the running
 * engine, so the tests only have to create them. For the tool, the fixture sets up one pistol
 * entry and an empty card table. Enabling the tool's component then makes it read the entry and
 * append to that table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/core/ArmouryDatabase.h"
#include "game/core/CreatePerpCardFromArmouryEntry.h"
#include "game/core/PerpCardDatabase.h"

using namespace engine;
using namespace game;

namespace {

// Ids need to be unique only within one table, which is why the lookup test can use 0 in two
// tables.
std::shared_ptr<BaseArmoury> Entry(int id, WeaponName name, ArmouryType type = ArmouryType::Weapon) {
    auto a = std::make_shared<BaseArmoury>();
    a->id = id;
    a->name = name;
    a->armouryType = type;
    return a;
}

// Creates the table as a component in the current world, so an Engine must exist first. The
// entries are shared pointers, which lets a test compare a lookup's result with the very entry it
// put in.
ArmouryDatabase* ArmouryTable(const std::string& name, int databaseId,
                              std::vector<std::shared_ptr<BaseArmoury>> entries) {
    auto* t = GameObject::Create(name)->AddComponent<ArmouryDatabase>();
    t->databaseID = databaseId;
    t->baseArmoury = std::move(entries);
    return t;
}

TEST(ArmouryDatabase, GetWeaponByNameTakesTheFirstWeaponEntryAndIgnoresArmour) {
    Engine e;
    // Has the knife's name and stands first in the table, so a lookup that ignored the entry's
    // type would return it.
    auto vestNamedKnife = Entry(0, WeaponName::Knife, ArmouryType::Armour);
    auto knife = Entry(1, WeaponName::Knife);
    auto otherKnife = Entry(0, WeaponName::Knife);
    auto bat = Entry(2, WeaponName::Bat);
    ArmouryTable("main", 0, {vestNamedKnife, knife, bat});
    ArmouryTable("extra", 1, {otherKnife});

    // Two weapons share this name. The one in the main table wins over the one in the extra table.
    EXPECT_EQ(ArmouryDatabase::GetWeaponByName(WeaponName::Knife), knife);
    EXPECT_EQ(ArmouryDatabase::GetWeaponByName(WeaponName::Shotgun), nullptr);
    // Results come table by table, with the entries in their stored order.
    EXPECT_EQ(ArmouryDatabase::GetItemsByType(ArmouryType::Weapon), (std::vector{knife, bat, otherKnife}));
    EXPECT_EQ(ArmouryDatabase::GetItemsByType(ArmouryType::Armour), (std::vector{vestNamedKnife}));
    // A full id holds the table's databaseID above the low 16 bits and the entry's own id within
    // them: table 1, entry 0 is 65536. The bat in table 0 has the full id 2, equal to its own.
    EXPECT_EQ(ArmouryDatabase::FindByID((1 << 16) | 0), otherKnife);
    EXPECT_EQ(ArmouryDatabase::FindItemID(bat), 2);
}

// A secondary effect as its four numbers, so lists compare field by field.
std::vector<std::vector<int>> Numbers(const std::vector<SecondaryEffects>& effects) {
    std::vector<std::vector<int>> out;
    for (const auto& s : effects)
        out.push_back({static_cast<int>(s.secondaryEffectType), s.effectPercentage, s.damageOverTime,
                       s.turnEffectCount});
    return out;
}

// A weapon card with one Damage effect per level value and the given secondary effects.
WeaponCard Attack(const char* name, WeaponType type, int moveCost, std::vector<int> values,
                  std::vector<SecondaryEffects> secondaries = {}) {
    WeaponCard w;
    w.actionName = name;
    w.weaponType = type;
    w.moveCost = moveCost;
    // Gives every level an effect object of its own. Values 6, 7, 8 and 9 make four levels, while
    // the secondary effects are stored once for the whole card.
    for (int v : values) {
        auto effect = std::make_shared<CardEffect>();
        effect->effectType = CardEffect::EffectType::Damage;
        effect->effectValue = v;
        w.level.push_back(effect);
    }
    w.secondaryEffects = std::move(secondaries);
    return w;
}

struct CreatePerpCardFromArmouryEntryTest : ::testing::Test {
    Engine e;
    ArmouryDatabase* armoury = nullptr;
    PerpCardDatabase* cards = nullptr;

    void SetUp() override {
        auto pistol = Entry(0, WeaponName::Handgun);
        pistol->weaponMissChance = 15;
        // Set to true so that a test can show the flag is not copied to the new cards.
        pistol->isTech = true;
        pistol->weaponCards = std::vector{
            Attack("Pistol Whip", WeaponType::OneHandedBashing, 3, {4, 5}),
            Attack("Snap Shot", WeaponType::OneHandedGun, 4, {6, 7, 8, 9},
                   {{SecondaryEffectType::Bleed, 25, 2, 2}, {SecondaryEffectType::Daze, 10, 1, 1}}),
            Attack("Double Tap", WeaponType::OneHandedGun, 6, {10}),
        };
        armoury = ArmouryTable("armoury", 0, {pistol});
        cards = GameObject::Create("cards")->AddComponent<PerpCardDatabase>();
    }
    // Fills the table with ids 0 to count - 1, so the largest id is one less than the number of
    // cards.
    void AddCards(int count) {
        for (int i = 0; i < count; ++i) {
            auto c = std::make_shared<BasePerpCard>();
            c->id = i;
            cards->cards.push_back(c);
        }
    }
    // Enabling the tool is what runs it.
    CreatePerpCardFromArmouryEntry* RunTool(int armouryId) {
        auto* holder = GameObject::Create("tool");
        // The object is switched off before the component is added. On an active object the tool
        // would run at once, before its armoury id and request flag were set.
        holder->SetActive(false);
        auto* tool = holder->AddComponent<CreatePerpCardFromArmouryEntry>();
        tool->armouryId = armouryId;
        tool->createCards = true;
        holder->SetActive(true);
        return tool;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (auto& c : cards->cards) ids.push_back(c->id);
        return ids;
    }
};

TEST_F(CreatePerpCardFromArmouryEntryTest, NewCardsTakeIdsAfterTheLargestInTheTable) {
    struct Case {
        int existing;
        std::vector<int> expected;
    };
    // With one card already there the new ids still follow it rather than repeating 0.
    const Case cases[] = {{0, {0, 1, 2}}, {5, {0, 1, 2, 3, 4, 5, 6, 7}}, {1, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        // The table is shared by the cases, so it is emptied before each one.
        cards->cards.clear();
        AddCards(c.existing);
        // The pistol has three weapon cards, so each run adds three ids. With five cards present
        // the largest id is 4 and the new ones are 5, 6 and 7; with none they start at 0.
        CreatePerpCardFromArmouryEntry* tool = RunTool(0);
        EXPECT_EQ(Ids(), c.expected) << c.existing;
        // The tool clears its request once the cards are made.
        EXPECT_FALSE(tool->createCards);
    }
    cards->cards = {std::make_shared<BasePerpCard>(), std::make_shared<BasePerpCard>()};
    // The largest id stands first and is far above the card count. Numbering from the count or
    // from the last card would give other ids than 41, 42 and 43.
    cards->cards[0]->id = 40;
    cards->cards[1]->id = 2;
    RunTool(0);
    EXPECT_EQ(Ids(), (std::vector{40, 2, 41, 42, 43}));
}

TEST_F(CreatePerpCardFromArmouryEntryTest, EachWeaponCardBecomesAnActionCardWithOneRowPerLevel) {
    CreatePerpCardFromArmouryEntry* tool = RunTool(0);
    ASSERT_EQ(cards->cards.size(), 3u);
    // The second weapon card is examined, because it has several levels and two secondary effects.
    const BasePerpCard& snap = *cards->cards[1];
    // After the run the tool still refers to the last card it made and to the entry it read.
    EXPECT_EQ(tool->newPerpCard, cards->cards[2]);
    EXPECT_EQ(tool->ba, armoury->baseArmoury[0]);
    EXPECT_EQ(snap.cardName, "Snap Shot");
    EXPECT_EQ(snap.cardType, CardType::Action);
    EXPECT_EQ(snap.equippedWeapon, WeaponName::Handgun);
    EXPECT_EQ(snap.weaponType, WeaponType::OneHandedGun);
    EXPECT_EQ(snap.moveCost, 4);
    EXPECT_EQ(snap.missChance, 15);
    EXPECT_FALSE(snap.isTech);  // the entry's isTech is not carried over
    EXPECT_EQ(snap.target, PerpTarget::None);
    EXPECT_EQ(snap.quantity, 0);
    ASSERT_TRUE(snap.level.has_value());
    ASSERT_EQ(snap.level->size(), 4u);
    // The first number is the effect's enum value, followed by percentage, damage over time and
    // turn count, in the order Numbers writes them.
    const std::vector<std::vector<int>> both{{1, 25, 2, 2}, {3, 10, 1, 1}};  // Bleed, Daze
    // Row 0 is labelled "1" and has value 6; row 3 is labelled "4" and has value 9. The card's two
    // secondary effects are repeated in all four rows.
    for (size_t j = 0; j < 4; ++j) {
        const CardLevel& row = *snap.level->at(j);
        EXPECT_EQ(row.level, std::to_string(j + 1));
        EXPECT_EQ(row.mainEffect->effectType, CardEffect::EffectType::Damage);
        EXPECT_EQ(row.mainEffect->effectValue, static_cast<int>(6 + j));
        EXPECT_EQ(Numbers(row.secondaryEffects), both);
        EXPECT_EQ(row.xpNeededForNextLevel, 0);
    }
    // The cards are the tool's own: changing one leaves the armoury as it was.
    snap.level->at(0)->mainEffect->effectValue = 50;
    // Still 6 after the new card's value was set to 50, so the effect object was copied and is not
    // shared.
    EXPECT_EQ(armoury->baseArmoury[0]->weaponCards->at(1).level[0]->effectValue, 6);
    EXPECT_TRUE(cards->cards[2]->level->at(0)->secondaryEffects.empty());
}

TEST_F(CreatePerpCardFromArmouryEntryTest, AnIdTheArmouryDoesNotHoldCreatesNothing) {
    LogCapture log;
    // Equal to the entry count: reported, and the request stays set.
    CreatePerpCardFromArmouryEntry* tool = RunTool(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ID is not contained in the Armoury"));
    EXPECT_TRUE(tool->createCards);
    EXPECT_TRUE(cards->cards.empty());

    // In range but no entry has that id: nothing, silently.
    armoury->baseArmoury[0]->id = 5;
    armoury->baseArmoury.push_back(Entry(6, WeaponName::Bat));
    // Removes the error from the first run, which would otherwise make the next check fail.
    log.Clear();
    tool = RunTool(1);
    EXPECT_FALSE(log.Contains("ID is not contained"));
    EXPECT_TRUE(tool->createCards);
    EXPECT_TRUE(cards->cards.empty());

    // Not requested: nothing.
    armoury->baseArmoury[0]->id = 0;
    auto* holder = GameObject::Create("idle");
    // The object is active, so adding the component enables it right away with its default fields
    // and no request set.
    holder->AddComponent<CreatePerpCardFromArmouryEntry>();
    EXPECT_TRUE(cards->cards.empty());
}

}  // namespace
