/*
 * Checks card records and the table that holds them. The copy tests fill one card, copy it with
 * SetUpCard and then change the copy at several depths, to prove that levels, effects and their
 * lists are not shared with the source. The table test covers the opposite case: lookups hand out
 * the very objects held in the table, so a card is recognised there by identity and not by its
 * fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/scene/World.h"
#include "game/core/BasePerpCard.h"
#include "game/core/PerpCardDatabase.h"

using namespace engine;
using namespace game;

namespace {

// A secondary effect as its four numbers, so lists compare field by field.
std::vector<std::vector<int>> Numbers(const std::vector<SecondaryEffects>& effects) {
    // The enum becomes its underlying number, so a Bleed effect with 30, 2 and 3 turns into {1,
    // 30, 2, 3}.
    std::vector<std::vector<int>> out;
    for (const auto& s : effects)
        out.push_back({static_cast<int>(s.secondaryEffectType), s.effectPercentage, s.damageOverTime,
                       s.turnEffectCount});
    return out;
}

// Makes a new row and a new main effect on each call, so two rows never share an effect. The value
// is the damage of the main effect; the amounts needed for the next level are the same for all
// rows.
std::shared_ptr<CardLevel> Row(const char* label, int value, std::vector<SecondaryEffects> secondaries = {}) {
    auto row = std::make_shared<CardLevel>();
    row->level = label;
    row->mainEffect = std::make_shared<CardEffect>();
    row->mainEffect->effectType = CardEffect::EffectType::Damage;
    row->mainEffect->effectValue = value;
    row->secondaryEffects = std::move(secondaries);
    row->xpNeededForNextLevel = 3;
    row->costNeededForNextLevel = 50;
    return row;
}

// The source for the copy tests. Its fields get recognisable values, so that one left out by
// SetUpCard shows up as a mismatch. The first of the two rows has a secondary effect and dragging
// damage, the second has neither.
BasePerpCard KnifeCard() {
    BasePerpCard c;
    c.id = 12;
    c.cardName = "Slash";
    c.cardType = CardType::Action;
    c.unlocksAtLevel = 2;
    c.equippedWeapon = WeaponName::Knife;
    c.weaponType = WeaponType::OneHandedSlashing;
    c.isTech = true;
    c.moveCost = 4;
    c.missChance = 10;
    c.level = std::vector{Row("1", 6, {{SecondaryEffectType::Bleed, 30, 2, 3}}), Row("2", 9)};
    c.level->at(0)->mainEffect->isLethal = false;
    c.level->at(0)->mainEffect->characterCardType = CharacterCardType::RobotJudge;
    c.level->at(0)->mainEffect->draggingDamage = std::vector{5, 4};
    c.level->at(0)->mainEffect->originalDraggingDamage = std::vector{5, 4};
    c.hasAttackUpFromSecondary = true;
    c.attackUpFromSecondaryAmount = 2;
    c.target = PerpTarget::Korvan;
    c.quantity = 3;
    return c;
}

TEST(BasePerpCard, NewCardHasNoLevelsAndAimsAtNobody) {
    BasePerpCard c;
    EXPECT_EQ(c.equippedWeapon, WeaponName::NotSet);
    EXPECT_EQ(c.weaponType, WeaponType::NotSet);
    EXPECT_EQ(c.target, PerpTarget::None);
    EXPECT_FALSE(c.level.has_value());
}

TEST(BasePerpCard, CompareToOrdersByIdAndPutsAnAbsentCardFirst) {
    BasePerpCard a, b;
    a.id = 3;
    struct Case {
        int other;
        int expected;
    };
    for (const Case& c : {Case{2, 1}, Case{3, 0}, Case{4, -1}}) {
        b.id = c.other;
        EXPECT_EQ(a.CompareTo(&b), c.expected) << c.other;
    }
    EXPECT_EQ(a.CompareTo(nullptr), 1);
}

TEST(BasePerpCard, SetUpCardCopiesEveryFieldAndSharesNothing) {
    const BasePerpCard source = KnifeCard();
    BasePerpCard copy;
    copy.SetUpCard(source);

    EXPECT_EQ(copy.id, 12);
    EXPECT_EQ(copy.cardName, "Slash");
    EXPECT_EQ(copy.cardType, CardType::Action);
    EXPECT_EQ(copy.unlocksAtLevel, 2);
    EXPECT_EQ(copy.equippedWeapon, WeaponName::Knife);
    EXPECT_EQ(copy.weaponType, WeaponType::OneHandedSlashing);
    EXPECT_TRUE(copy.isTech);
    EXPECT_EQ(copy.moveCost, 4);
    EXPECT_EQ(copy.missChance, 10);
    EXPECT_TRUE(copy.hasAttackUpFromSecondary);
    EXPECT_EQ(copy.attackUpFromSecondaryAmount, 2);
    EXPECT_EQ(copy.target, PerpTarget::Korvan);
    EXPECT_EQ(copy.quantity, 3);
    ASSERT_TRUE(copy.level.has_value());
    ASSERT_EQ(copy.level->size(), 2u);
    const CardLevel& row = *copy.level->at(0);
    EXPECT_EQ(row.level, "1");
    EXPECT_EQ(row.xpNeededForNextLevel, 3);
    EXPECT_EQ(row.costNeededForNextLevel, 50);
    EXPECT_EQ(row.mainEffect->effectType, CardEffect::EffectType::Damage);
    EXPECT_EQ(row.mainEffect->effectValue, 6);
    EXPECT_FALSE(row.mainEffect->isLethal);
    EXPECT_EQ(row.mainEffect->characterCardType, CharacterCardType::RobotJudge);
    EXPECT_EQ(row.mainEffect->draggingDamage, (std::vector{5, 4}));
    EXPECT_EQ(Numbers(row.secondaryEffects), (std::vector<std::vector<int>>{{1, 30, 2, 3}}));  // Bleed

    // What a perp does to its copy stays with the copy.
    EXPECT_NE(copy.level->at(0), source.level->at(0));
    // Different row objects could still point at one effect, so the inner pointer is compared as
    // well.
    EXPECT_NE(row.mainEffect, source.level->at(0)->mainEffect);
    // The changes hit separate places: a number in the effect, the list of secondary effects, an
    // element of one damage list, the length of the other, and a field of the card itself. The
    // checks on the source then tell which of them leaked.
    copy.level->at(0)->mainEffect->effectValue = 99;
    copy.level->at(0)->secondaryEffects.push_back({SecondaryEffectType::Daze, 100, 1, 1});
    copy.level->at(0)->mainEffect->draggingDamage->at(0) = 1;
    copy.level->at(0)->mainEffect->originalDraggingDamage->push_back(7);
    copy.quantity = 0;
    const CardLevel& original = *source.level->at(0);
    EXPECT_EQ(original.mainEffect->effectValue, 6);
    EXPECT_EQ(original.secondaryEffects.size(), 1u);
    EXPECT_EQ(original.mainEffect->draggingDamage, (std::vector{5, 4}));
    EXPECT_EQ(original.mainEffect->originalDraggingDamage, (std::vector{5, 4}));
    EXPECT_EQ(source.quantity, 3);
}

TEST(BasePerpCard, SetUpCardReplacesWhatTheCardHeldBefore) {
    BasePerpCard copy = KnifeCard();
    BasePerpCard bare;
    bare.id = 1;
    copy.SetUpCard(bare);  // a source without rows gives a copy without rows
    EXPECT_EQ(copy.id, 1);
    EXPECT_FALSE(copy.level.has_value());
    EXPECT_EQ(copy.target, PerpTarget::None);

    // emplace() creates an empty vector inside the optional. The copy must keep the difference
    // between this and no vector at all.
    bare.level.emplace();  // empty, not absent
    copy.SetUpCard(bare);
    ASSERT_TRUE(copy.level.has_value());
    EXPECT_TRUE(copy.level->empty());

    BasePerpCard self = KnifeCard();
    // Source and target are the same object here. Clearing the target's rows before reading the
    // source's would lose both rows.
    self.SetUpCard(self);
    EXPECT_EQ(self.level->size(), 2u);
}

TEST(PerpCardDatabase, LookupsReturnTheTablesOwnCards) {
    Engine e;
    auto* table = GameObject::Create("cards")->AddComponent<PerpCardDatabase>();
    auto card = [](int id, CardType type) {
        auto c = std::make_shared<BasePerpCard>();
        c->id = id;
        c->cardType = type;
        return c;
    };
    auto punch = card(0, CardType::Action);
    auto heal = card(1, CardType::PerpSpecialAction);
    auto punchAgain = card(0, CardType::Action);
    auto kick = card(2, CardType::Action);
    // Two cards share id 0. Lookup by id stops at the first of them, while lookup by type returns
    // both in table order.
    table->cards = {punch, heal, punchAgain, kick};

    EXPECT_EQ(PerpCardDatabase::Instance()->FindByID(0), punch);  // the first of two
    EXPECT_EQ(table->FindByID(5), nullptr);
    EXPECT_EQ(table->FindCardID(kick), 2);
    auto copy = std::make_shared<BasePerpCard>();
    copy->SetUpCard(*kick);
    // The copy has the id of a card in the table, but it is a different object, so the result is
    // -1 and not 2.
    EXPECT_EQ(table->FindCardID(copy), -1);
    EXPECT_EQ(table->FindCardID(nullptr), -1);
    EXPECT_EQ(table->GetCardsByType(CardType::Action), (std::vector{punch, punchAgain, kick}));
    EXPECT_TRUE(table->GetCardsByType(CardType::Trait).empty());
}

}  // namespace
