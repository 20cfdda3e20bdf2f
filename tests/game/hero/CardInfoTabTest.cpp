/*
 * Checks what the card info tab tells about a card in the hand. Cards are built with chosen level
 * rows, styled onto a slot of a HandWorld and passed to DisplayCardInfoTab; the tests then read
 * the texts, the bar scales and the recorded animator calls. The secondary text is also checked
 * without a world, straight through GetSecondaryDescription. The tab is a toggle shared by the
 * slots: showing the record already on display closes it, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "tests/support/HandWorld.h"

using namespace game;
using testsupport::ActionCard;
using testsupport::HandWorld;
using Effect = CardEffect::EffectType;
using Secondary = SecondaryEffectType;

namespace {

using CardPtr = std::shared_ptr<BaseCard>;

// A card at `level` of rows whose main values are `values`, the current row with the secondary effects.
CardPtr Levelled(Effect effect, std::vector<int> values, int level,
                 std::vector<SecondaryEffects> secondary = {}) {
    // The rows the card comes with are replaced by one per entry of values, which must not be
    // empty since values[0] is read first. Levels count from 1: {10, 12} at level 2 stands on the
    // row with 12. Each row gets the same secondary list, so a test that wants rows to differ
    // changes one afterwards.
    auto card = ActionCard(60, effect, values[0]);
    card->cardName = "TAB";
    card->cardDescription = "A card to read.";
    card->cardLevel->clear();
    for (int v : values) card->cardLevel->push_back(testsupport::Level(effect, v, secondary));
    card->currentLevel = level;
    return card;
}

std::vector<CardPtr> Deck() {
    std::vector<CardPtr> deck;
    for (int id = 1; id <= 8; ++id) deck.push_back(ActionCard(id, Effect::Damage, 5));
    return deck;
}

}  // namespace

TEST(CardInfoTab, TheSecondaryTextDescribesTheFirstEffectOfTheCurrentLevel) {
    struct Case {
        Secondary type;
        const char* text;
    };
    const Case cases[] = {
        {Secondary::MeleeAdvantage, "20% chance to gain Advantage on Melee attacks"},
        {Secondary::Bleed, "20% chance to do 3 Bleed damage for 2 moves"},
        {Secondary::Burn, "20% chance to do 3 Burn damage for 2 moves"},
        {Secondary::Daze, "20% chance to Daze the target for 3 moves"},
        {Secondary::Recover, "20% chance to Recover 3"},
        {Secondary::Disarm, "20% chance to Disarm the target and remove all cards currently in their hand"},
        {Secondary::Interrupt,
         "20% chance to Interrupt target's attack and set it back to its maximum move count"},
        {Secondary::CriticalHit, "20% chance to gain a Critical Hit and neutralize the target instantly"},
        {Secondary::AttackUp, "20% chance to get Attack Up on all other cards in hand by 3%"},
        {Secondary::CourageDown, "20% chance to Dishearten the target and decrease their courage by 3"},
        {Secondary::Weaken,
         "20% chance to Weaken the target and decrease the damage of the their next attack by 3%"},
        {Secondary::Blind, "20% chance to Blind the targets, making them miss their next attack"},
        {Secondary::Wound,
         "20% chance to Wound the target and increase their move count by 3 moves for 2turns"},
        {Secondary::ProjectileAdvantage, "20% chance to gain Advantage on Projectile attacks"},
        {Secondary::Freeze, "Secondary Effect not accounted for, please add new cases to UpgradePanel"},
        {Secondary::NotSet, "Secondary Effect not accounted for, please add new cases to UpgradePanel"},
        {Secondary::PsiDaze, "Secondary Effect not accounted for, please add new cases to UpgradePanel"},
    };
    for (const Case& c : cases) {
        // The numbers are the chance, the strength and the length: {20, 3, 2} reads as 20%, 3
        // damage, 2 moves for Bleed. Daze takes its moves from the strength, hence 3 and not 2.
        const SecondaryEffects first{c.type, 20, 3, 2};
        // Its numbers differ from the first effect's, so a text drawn from it would show 90%, even
        // in the Blind case where both share a type.
        const SecondaryEffects second{Secondary::Blind, 90, 9, 9};
        EXPECT_EQ(
            KorvanDeckManager::GetSecondaryDescription(*Levelled(Effect::Damage, {10}, 1, {first, second})),
            c.text);
    }
    EXPECT_EQ(KorvanDeckManager::GetSecondaryDescription(*Levelled(Effect::Damage, {10}, 1)),
              "No Secondary Effect");
    // Only the current level counts.
    auto card = Levelled(Effect::Damage, {10, 12}, 2);
    (*card->cardLevel)[0]->secondaryEffects = {SecondaryEffects{Secondary::Blind, 5, 0, 0}};
    // Index 0 is level 1, so the Blind effect sits one level below the card's; the level 2 row,
    // with its empty list, decides the text.
    EXPECT_EQ(KorvanDeckManager::GetSecondaryDescription(*card), "No Secondary Effect");
}

TEST(CardInfoTab, TheTabShowsTheCardsValueAndLevelAgainstItsTop) {
    HandWorld w(Deck());
    KorvanDeckManager* d = w.decks;
    struct Case {
        Effect effect;
        std::vector<int> values;
        int level;
        std::string damageText;  // "" where the tab keeps its last text
        float damageFill, levelFill;
    };
    // The damage bar is the current value over the last row's, held to at most 1: 10 of 25 fills
    // 0.4, while 30 of 20 would be 1.5 and fills 1. The level bar is the level over the number of
    // rows, so 2 of 5 gives 0.4.
    const Case cases[] = {
        {Effect::Damage, {5, 10, 15, 20, 25}, 2, "Damage: 10/25", 0.4f, 0.4f},
        {Effect::Armour, {30, 20}, 1, "Armour: 30/20", 1.0f, 0.5f},
        {Effect::Health, {4, 8}, 2, "Heal: 8/8", 1.0f, 1.0f},
        {Effect::Special, {3, 6}, 1, "Arrest: 3/6", 0.5f, 0.5f},
        {Effect::Daze, {2, 8}, 1, "", 0.25f, 0.5f},
        {Effect::Dodge, {2, 0}, 1, "Dodge: 2/0", 0.0f, 0.5f},  // no top value: an empty bar
    };
    // The cases share one tab, so their order counts: Daze writes no damage text and must still
    // show "Arrest: 3/6" from the case before it, though its bar moves to 2 of 8.
    std::string last;
    for (const Case& c : cases) {
        w.Slot(0)->StyleCard(Levelled(c.effect, c.values, c.level));
        d->DisplayCardInfoTab(w.Slot(0));
        const std::string name = engine::EnumName(c.effect);
        ASSERT_TRUE(d->cardInfoVisible) << name;
        if (!c.damageText.empty()) last = c.damageText;
        EXPECT_EQ(d->damageText->text, last) << name;
        EXPECT_FLOAT_EQ(d->damageBarObj->transform()->localScale.x, c.damageFill) << name;
        EXPECT_FLOAT_EQ(d->levelBarObj->transform()->localScale.x, c.levelFill) << name;
        EXPECT_EQ(d->levelText->text,
                  "Level: " + std::to_string(c.level) + "/" + std::to_string(c.values.size()));
        EXPECT_EQ(d->cardNameText->text, "TAB");
        EXPECT_EQ(d->cardDescriptionText->text, "A card to read.");
        d->HideCardInfoTab();
        EXPECT_FALSE(d->cardInfoVisible);
    }
    // The calls of all the rounds are gathered here; the two triggers need only be present, in
    // whatever order.
    const auto& calls = d->cardInfoAnim->calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetTrigger Spawn"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetTrigger UserInteracted"), calls.end());
}

TEST(CardInfoTab, TheTutorialsFirstCardsTellOfTheirLesson) {
    HandWorld w(Deck());
    // Both cards carry the same Bleed effect, which neither lesson mentions, so the text shows
    // whether it came from the lesson or from the card.
    const SecondaryEffects bleed{Secondary::Bleed, 50, 1, 1};
    auto stun = Levelled(Effect::Daze, {1}, 1, {bleed});
    stun->cardName = "STUN";
    auto jab = Levelled(Effect::Damage, {1}, 1, {bleed});
    jab->cardName = "JAB";
    for (const int tutorial : {0, 1}) {
        engine::Preferences::SetInt("Tutorial", tutorial);
        w.Slot(0)->StyleCard(stun);
        w.Slot(1)->StyleCard(jab);
        w.decks->DisplayCardInfoTab(w.Slot(0));
        EXPECT_EQ(w.decks->secondaryDescriptionText->text,
                  tutorial == 0 ? "20% chance to Daze the target for 4 moves"
                                : "50% chance to do 1 Bleed damage for 1 moves");
        // The tab is still open on the other card: a different record replaces the text instead of
        // closing the tab.
        w.decks->DisplayCardInfoTab(w.Slot(1));
        EXPECT_EQ(w.decks->secondaryDescriptionText->text,
                  tutorial == 0 ? "20% chance to gain Advantage on Melee attacks"
                                : "50% chance to do 1 Bleed damage for 1 moves");
        w.decks->HideCardInfoTab();
    }
}

TEST(CardInfoTab, TwoSlotsOfOneRecordAreOneCardToTheTab) {
    HandWorld w(Deck());
    const CardPtr record = w.decks->cardsOnDisplay[0];
    w.Slot(2)->StyleCard(record);
    w.decks->cardsOnDisplay[2] = record;
    // Both slots are enlarged by hand, as if tapped before. Opening the tab from slot 2 sets slot
    // 1 back to normal size but spares slot 0, which holds the shown record.
    w.Slot(0)->transform()->localScale = w.Slot(0)->tapScaleHighlight;
    w.Slot(1)->transform()->localScale = w.Slot(1)->tapScaleHighlight;
    w.decks->DisplayCardInfoTab(w.Slot(2));
    EXPECT_EQ(w.Slot(0)->transform()->localScale, w.Slot(0)->tapScaleHighlight) << "same card: kept enlarged";
    EXPECT_EQ(w.Slot(1)->transform()->localScale, engine::Vector3::One());
    w.decks->DisplayCardInfoTab(w.Slot(0));
    EXPECT_FALSE(w.decks->cardInfoVisible) << "the very record shown: a second tap closes";

    // A card without level rows opens no tab.
    auto bare = ActionCard(70, Effect::Damage, 1);
    // The list itself is missing here, not merely empty. The second tap above left the tab closed,
    // so a false afterwards means this call did not open it.
    bare->cardLevel.reset();
    w.Slot(3)->StyleCard(bare);
    w.decks->DisplayCardInfoTab(w.Slot(3));
    EXPECT_FALSE(w.decks->cardInfoVisible);
}
