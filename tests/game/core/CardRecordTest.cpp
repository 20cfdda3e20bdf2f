/*
 * Fixes the behaviour of the card record by itself, with no engine or table: its defaults, its
 * ordering, the choice of the current level row, the enum name tables and the JSON form. The enum
 * and JSON tests belong together, since content may give enum members by name while the writer
 * puts out their numbers. A renamed member can therefore break content, and a renumbered one can
 * change what written data means.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"
#include "game/core/BaseCard.h"

using namespace engine;
using namespace game;

namespace {

// Fills in the main effect without creating one, relying on a new CardLevel to come with its own.
// The value serves as a marker that tells rows apart in the tests below.
std::shared_ptr<CardLevel> Row(CardEffect::EffectType type, int value) {
    auto row = std::make_shared<CardLevel>();
    row->mainEffect->effectType = type;
    row->mainEffect->effectValue = value;
    return row;
}

TEST(BaseCard, NewRecordHasTheTableDefaults) {
    BaseCard c;
    EXPECT_EQ(c.quantityInInventory, 1);
    EXPECT_EQ(c.currentLevel, 1);
    // Compared as a number because -1 is what gets written for this field; the JSON test below
    // expects the same value.
    EXPECT_EQ(static_cast<int>(c.weaponSelectionState), -1);
    EXPECT_EQ(c.perpTarget, PerpTarget::Self);
    EXPECT_EQ(c.meleeWaits, (std::vector<float>{0, 0, 0}));
    // Asserted, not just expected, because the next line dereferences the list. Callers may push
    // rows onto a new card without creating the list first.
    ASSERT_TRUE(c.cardLevel.has_value());  // a fresh empty list, not an absent one
    EXPECT_TRUE(c.cardLevel->empty());
    EXPECT_EQ(c.areaOfEffect, AreaOfEffect::Single);
    EXPECT_EQ(c.cardType, CardType::NotSet);
    // Unlike meleeWaits, which starts with three zeros, this list starts absent and has to be
    // emplaced before use.
    EXPECT_FALSE(c.multiShotWait.has_value());
    EXPECT_EQ(c.consumableCardEffect, nullptr);

    CardEffect e;
    EXPECT_TRUE(e.isLethal);
    EXPECT_EQ(e.effectType, CardEffect::EffectType::Armour);
    EXPECT_FALSE(e.draggingDamage.has_value());
}

// The result is -1, 0 or 1 and depends on the id alone, so 0 means equal ids and not equal cards.
// Code that needs the same record must compare pointers.
TEST(BaseCard, CompareToOrdersByIdAndPutsAnAbsentCardFirst) {
    BaseCard a, b;
    a.id = 5;
    b.id = 5;
    b.cardName = "other";
    EXPECT_EQ(a.CompareTo(&b), 0);  // equal ids, different records
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    b.id = 9;
    EXPECT_EQ(a.CompareTo(&b), -1);
    EXPECT_EQ(b.CompareTo(&a), 1);

    std::vector<std::shared_ptr<BaseCard>> list;
    for (int id : {7, 2, 11, 2}) {
        list.push_back(std::make_shared<BaseCard>());
        list.back()->id = id;
    }
    // Testing for less than 0 gives the strict ordering that the sort requires; accepting 0 as
    // well would break it for the two cards with id 2. Only the ids are checked afterwards, so the
    // order between those two is left open.
    std::stable_sort(list.begin(), list.end(), [](auto& x, auto& y) { return x->CompareTo(y.get()) < 0; });
    std::vector<int> ids;
    for (auto& c : list) ids.push_back(c->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 2, 7, 11}));
}

// Levels count from 1, so level 1 reads the first row. A level outside the rows is brought to the
// nearest end: with two rows, level 3 reads 12 and level -4 reads 10. Null comes back when there
// are no rows, whether the list is empty or absent, so callers still need that check.
TEST(BaseCard, CurrentRowStaysWithinTheRows) {
    BaseCard c;
    EXPECT_EQ(c.CurrentLevelRow(), nullptr);
    c.cardLevel.reset();
    EXPECT_EQ(c.LevelCount(), 0);
    EXPECT_EQ(c.CurrentLevelRow(), nullptr);
    // The list was reset above, so it has to be emplaced again; pushing onto an absent list would
    // not be valid.
    c.cardLevel.emplace({Row(CardEffect::EffectType::Damage, 10), Row(CardEffect::EffectType::Damage, 12)});
    struct Case {
        int level;
        int expectedValue;
    };
    // A level from an old save or a table that has since lost rows reads the nearest row.
    for (const Case& k : {Case{1, 10}, Case{2, 12}, Case{3, 12}, Case{0, 10}, Case{-4, 10}}) {
        c.currentLevel = k.level;
        // Guards the dereference on the next line, so a null row ends the test instead of crashing
        // it.
        ASSERT_NE(c.CurrentLevelRow(), nullptr);
        EXPECT_EQ(c.CurrentLevelRow()->mainEffect->effectValue, k.expectedValue) << k.level;
    }
}

// Copying mainEffect out of a row copies a handle, not the effect. Setting 7 through the held copy
// replaces the 10 that the card reads, so whoever alters an effect for a while must put the old
// value back.
TEST(CardLevel, HoldersOfARowShareItsEffectWithTheCard) {
    auto card = std::make_shared<BaseCard>();
    card->cardLevel->push_back(Row(CardEffect::EffectType::Damage, 10));
    auto heldByAMove = (*card->cardLevel)[0]->mainEffect;
    heldByAMove->effectValue = 7;  // a weaken through the move
    EXPECT_EQ(card->CurrentLevelRow()->mainEffect->effectValue, 7);
}

// Zeroed memory or a missing number does not mean "not set" for the first three enums. The
// remaining numbers pin the far end of longer lists, where a member inserted in the middle would
// shift the ones after it.
TEST(CardEnums, UnsetValuesAreNotZero) {
    EXPECT_EQ(static_cast<int>(AreaOfEffect::NotSet), 8);
    EXPECT_EQ(static_cast<int>(SecondaryEffectType::NotSet), -1);
    EXPECT_EQ(static_cast<int>(WeaponSelectionState::NotSet), -1);
    EXPECT_EQ(static_cast<int>(CardType::Interrogation), 11);
    EXPECT_EQ(static_cast<int>(KorvanReadyStance::MK1), 25);
    EXPECT_EQ(static_cast<int>(SecondaryEffectType::PsiDaze), 28);
}

// Every member name reads back to its value and no two members share a name or a value.
template <class E>
void ExpectTableIsConsistent(const char* label, size_t expectedMembers) {
    // Sets drop repeats, so their sizes reach the expected count only if names and values are all
    // distinct. Two names for one value among ten entries would leave nine values.
    std::set<std::string> names;
    std::set<long long> values;
    for (const auto& entry : EnumNames<E>::kEntries) {
        names.insert(std::string(entry.name));
        values.insert(static_cast<long long>(entry.value));
        // Looks up in both directions, so a name has to lead to its value and the value back to
        // that same name.
        EXPECT_EQ(EnumFromName<E>(entry.name), entry.value) << label << " " << entry.name;
        EXPECT_EQ(EnumName(entry.value), entry.name) << label;
    }
    EXPECT_EQ(names.size(), expectedMembers) << label;
    EXPECT_EQ(values.size(), expectedMembers) << label;
}

// The loop in the helper visits just the entries that a table has, so a forgotten member shows up
// through these counts alone. Adding an enum member means raising its number here. For instance,
// 30 for SecondaryEffectType fits a run from -1 to 28.
TEST(CardEnums, NameTablesAreComplete) {
    ExpectTableIsConsistent<CardType>("CardType", 12);
    ExpectTableIsConsistent<CardRarity>("CardRarity", 5);
    ExpectTableIsConsistent<AreaOfEffect>("AreaOfEffect", 9);
    ExpectTableIsConsistent<EffectType>("EffectType", 14);
    // A different enum from the EffectType one line up, with 10 members against 14; the qualified
    // label tells them apart in a failure message.
    ExpectTableIsConsistent<CardEffect::EffectType>("CardEffect::EffectType", 10);
    ExpectTableIsConsistent<CharacterCardType>("CharacterCardType", 10);
    ExpectTableIsConsistent<PerpTarget>("PerpTarget", 5);
    ExpectTableIsConsistent<SpecialCardType>("SpecialCardType", 2);
    ExpectTableIsConsistent<TraitType>("TraitType", 2);
    ExpectTableIsConsistent<BoosterType>("BoosterType", 2);
    ExpectTableIsConsistent<SpecificBoosterType>("SpecificBoosterType", 5);
    ExpectTableIsConsistent<SecondaryEffectType>("SecondaryEffectType", 30);
    ExpectTableIsConsistent<KorvanReadyStance>("KorvanReadyStance", 26);
    ExpectTableIsConsistent<ModelAnimationState>("ModelAnimationState", 7);
    ExpectTableIsConsistent<WeaponSelectionState>("WeaponSelectionState", 8);
    ExpectTableIsConsistent<ConsumableCardEffect::ConsumableEffectType>("ConsumableEffectType", 3);
    ExpectTableIsConsistent<ConsumableCardEffect::OnConsumeEffect>("OnConsumeEffect", 2);
    ExpectTableIsConsistent<StreetJudge::StreetJudgeType>("StreetJudgeType", 5);
}

// Saves and content name the fields: their names and order are part of the file formats.
TEST(BaseCard, FieldsAreWrittenByNameInDeclarationOrder) {
    BaseCard c;
    // These three optional lists are given empty values so that their keys are sure to be written.
    // A null pointer needs no such help: consumableCardEffect is null on a new card and its key is
    // still expected.
    c.multiShotWait.emplace();
    c.originalDraggingDamage.emplace();
    c.draggingDamageAttackUpFromSecondary.emplace();
    // The ordered variant keeps keys as they appear in the text. The default nlohmann::json object
    // sorts them by name, which would hide a change in field order.
    const auto doc = nlohmann::ordered_json::parse(ToJson(c));
    std::vector<std::string> keys;
    for (auto& [key, value] : doc.items()) keys.push_back(key);
    // Adding, renaming or moving a field of the record must be matched here, at the same position.
    // Treat a mismatch as a change of file format, not merely as a test to update.
    const std::vector<std::string> expected = {"id",
                                               "cardName",
                                               "cardDescription",
                                               "artwork",
                                               "maxNumberInDeck",
                                               "isCoreCard",
                                               "isUnlocked",
                                               "isInDeck",
                                               "workThroughCover",
                                               "cardType",
                                               "quantityInInventory",
                                               "korvanVOClip",
                                               "isProjectile",
                                               "meleeWaits",
                                               "projectileWait",
                                               "multiShotWait",
                                               "moveCost",
                                               "reducedMoveCost",
                                               "hasReducedMoveCost",
                                               "increasedDamage",
                                               "originalDamage",
                                               "originalDraggingDamage",
                                               "hasIncreasedDamage",
                                               "hasAttackUpFromSecondary",
                                               "attackUpFromSecondaryAmount",
                                               "draggingDamageAttackUpFromSecondary",
                                               "areaOfEffect",
                                               "effectType",
                                               "cardRarity",
                                               "korvanReadyStance",
                                               "modelAnimState",
                                               "weaponSelectionState",
                                               "consumableCardEffect",
                                               "isAutoConsumed",
                                               "streetJudge",
                                               "costAmount",
                                               "purchaseCooldown",
                                               "specialCardType",
                                               "numberOfUses",
                                               "boosterType",
                                               "specificBoosterType",
                                               "boosterXp",
                                               "chanceOfGetting",
                                               "perpTarget",
                                               "displayOrder",
                                               "unlockAtLevel",
                                               "unlockCost",
                                               "traitType",
                                               "canLevel",
                                               "cardLevel",
                                               "currentLevel",
                                               "currentXpCount"};
    EXPECT_EQ(keys, expected);
    // Enums are written as numbers, though the reader below also takes member names.
    EXPECT_EQ(doc["weaponSelectionState"], -1);
    EXPECT_EQ(doc["perpTarget"], 1);
}

TEST(BaseCard, ContentReadsMemberNamesAndTellsAbsentRowsFromNone) {
    // Names must match the members letter for letter, including AmourPack as it is spelt in the
    // enum. Fields left out of this text are as much part of the test as those given.
    const std::string text = R"({"id": 3, "cardType": "Action", "areaOfEffect": "Drag",
        "korvanReadyStance": "AmourPack", "weaponSelectionState": "SixthSetting",
        "cardLevel": [{"level": "1", "mainEffect": {"effectType": "Health", "effectValue": 9, "draggingDamage": [4, 4]},
                       "secondaryEffects": [{"secondaryEffectType": "Bleed", "effectPercentage": 30}]}]})";
    JsonReadContext ctx;
    ctx.strict = true;
    BaseCard c;
    // The message reads the first error only if there is one, so a failure without details does
    // not index an empty list.
    ASSERT_TRUE(FromJson(text, c, &ctx)) << (ctx.errors.empty() ? "" : ctx.errors[0]);
    EXPECT_EQ(c.areaOfEffect, AreaOfEffect::Drag);
    EXPECT_EQ(c.korvanReadyStance, KorvanReadyStance::AmourPack);
    EXPECT_EQ(c.weaponSelectionState, WeaponSelectionState::SixthSetting);
    ASSERT_EQ(c.LevelCount(), 1);
    const auto& row = *(*c.cardLevel)[0];
    EXPECT_EQ(row.mainEffect->effectType, CardEffect::EffectType::Health);
    // The text does not mention isLethal, so the default of true has to survive the read. The same
    // goes for turnEffectCount below, which stays 0.
    EXPECT_TRUE(row.mainEffect->isLethal);
    EXPECT_EQ(row.mainEffect->draggingDamage, (std::vector<int32_t>{4, 4}));
    ASSERT_EQ(row.secondaryEffects.size(), 1u);
    EXPECT_EQ(row.secondaryEffects[0].secondaryEffectType, SecondaryEffectType::Bleed);
    EXPECT_EQ(row.secondaryEffects[0].turnEffectCount, 0);

    // A new card begins with an empty list, so an explicit null has to clear it. LevelCount gives
    // 0 for both states; has_value is what tells them apart.
    BaseCard none;
    ASSERT_TRUE(FromJson(R"({"cardLevel": null})", none, &ctx));
    EXPECT_FALSE(none.cardLevel.has_value());

    // A separate context keeps errors from the earlier reads out of the check on the first error.
    JsonReadContext bad;
    bad.strict = true;
    BaseCard misspelt;
    // In strict mode an unknown member name fails the whole read instead of leaving the default in
    // place unnoticed.
    EXPECT_FALSE(FromJson(R"({"cardType": "Actoin"})", misspelt, &bad));
    ASSERT_FALSE(bad.errors.empty());
    // The error has to name the field, so that a slip in a large content file can be found.
    EXPECT_NE(bad.errors[0].find("cardType"), std::string::npos) << bad.errors[0];
}

}  // namespace
