/*
 * Draws card records on the two card faces, StyleCard for the world and StyleCanvasCard for a
 * canvas, and checks the texts, colours and pips that result. MakeCard builds the record,
 * MakeWorldFace or MakeCanvasFace builds a face with its references filled in, and the tests read
 * back what StyleTheCard wrote to the child components. The Engine comes before the objects a test
 * creates, because faces join the static event UpgradedCardTriggered when they are created and
 * must leave it with their engine. The upgrade tests raise that event through CardHasUpgraded and
 * expect the matching faces to redraw without a direct call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/World.h"
#include "game/core/CoreTypes.h"
#include "game/core/DebugManager.h"
#include "game/core/StyleCanvasCard.h"
#include "game/core/StyleCard.h"

using namespace engine;
using namespace game;

namespace {

using Effect = CardEffect::EffectType;

// The colours all differ, so a face that picks the wrong colour field fails the comparison.
// kUntouched is put on the trim before styling and is given to no colour field of a face, so
// finding it afterwards proves that the trim was left alone.
const Color kArmour{0.1f, 0.2f, 0.9f, 1}, kDamage{0.9f, 0.1f, 0.1f, 1}, kHealth{0.1f, 0.9f, 0.1f, 1},
    kSpecial{0.8f, 0.6f, 0.1f, 1}, kDisabled{0.3f, 0.3f, 0.3f, 1}, kInterrogation{0.6f, 0.1f, 0.8f, 1},
    kUntouched{0.5f, 0.5f, 0.5f, 0.5f}, kLit{1, 0.8f, 0, 1}, kUnlit{0.2f, 0.2f, 0.2f, 1};

// Effect values count up from 10 in row order, so the value text tells which row was drawn: "10"
// is the first row, "11" the second. Levels count from 1, so level 2 means the row at index 1.
// Passing no rows leaves an empty list, which is not the same as an absent one; tests that need
// the latter reset cardLevel themselves.
std::shared_ptr<BaseCard> MakeCard(int id, CardType type, std::vector<Effect> rows = {Effect::Damage},
                                   int level = 1) {
    auto c = std::make_shared<BaseCard>();
    c->id = id;
    c->cardName = "Card " + std::to_string(id);
    c->artwork = "Art" + std::to_string(id);
    c->cardType = type;
    c->currentLevel = level;
    int value = 10;
    for (Effect e : rows) {
        auto row = std::make_shared<CardLevel>();
        row->mainEffect->effectType = e;
        row->mainEffect->effectValue = value++;
        c->cardLevel->push_back(row);
    }
    return c;
}

// Creates the object under the parent and returns the new component for a reference field. Names
// may repeat: the five pips of a world face are all called "Pip".
template <class T>
T* Child(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent->transform())->AddComponent<T>();
}

// A world face with every reference set, as the hand card template has it.
StyleCard* MakeWorldFace(const char* name = "Face") {
    auto* go = GameObject::Create(name);
    auto* face = go->AddComponent<StyleCard>();
    face->cardName = Child<TextMesh>(go, "Name");
    face->cardArtwork = Child<SpriteRenderer>(go, "Art");
    face->cardTrim = Child<SpriteRenderer>(go, "Trim");
    face->cardTrim->color = kUntouched;
    face->moveCostText = Child<TextMesh>(go, "Cost");
    face->usesCountText = Child<TextMesh>(go, "Uses");
    face->cardEffectValueText = Child<TextMesh>(go, "Value");
    // The list is optional and has to be created before pips can be added. A face without it takes
    // the path that warns about unassigned rarity icons.
    face->rarityIcons.emplace();
    for (int i = 0; i < 5; ++i) face->rarityIcons->push_back(Child<SpriteRenderer>(go, "Pip"));
    face->armorTrimColor = kArmour;
    face->damageTrimColor = kDamage;
    face->healthTrimColor = kHealth;
    face->specialTrimColor = kSpecial;
    face->disabledColor = kDisabled;
    face->interrogationTrimColor = kInterrogation;
    face->rareColour = kLit;
    face->nonRareColour = kUnlit;
    return face;
}

// The canvas face has no pips, but it has a move counter image and a separate object around the
// uses text. Its interrogation colour is also held in a field with another name than on the world
// face.
StyleCanvasCard* MakeCanvasFace() {
    auto* go = GameObject::Create("CanvasFace");
    auto* face = go->AddComponent<StyleCanvasCard>();
    face->cardName = Child<Text>(go, "Name");
    face->cardArtwork = Child<Image>(go, "Art");
    face->cardTrim = Child<Image>(go, "Trim");
    face->cardTrim->color = kUntouched;
    face->cardMoveCounter = Child<Image>(go, "Counter");
    face->moveCostText = Child<Text>(go, "Cost");
    face->usesCountObj = GameObject::Create("UsesObj", go->transform());
    // The uses text sits below UsesObj, so switching that object off hides the text with it, while
    // the tests can still read its content.
    face->usesCountText = Child<Text>(go->transform()->Find("UsesObj")->gameObject(), "Uses");
    face->cardEffectValueText = Child<Text>(go, "Value");
    face->armorTrimColor = kArmour;
    face->damageTrimColor = kDamage;
    face->healthTrimColor = kHealth;
    face->specialTrimColor = kSpecial;
    face->disabledColor = kDisabled;
    face->interrogationColor = kInterrogation;
    return face;
}

// The card type is decisive for traits, interrogations and boosters, whatever the effect: a trait
// with a Health row gets kSpecial, not kHealth. Action and support cards take the colour from the
// main effect of the current level's row, so {Damage, Health} at level 2 gives kHealth. A trait
// without rows still ends up with the disabled colour.
TEST(StyleCard, TrimTellsTheCardsRole) {
    Engine e;
    struct Case {
        const char* what;
        std::shared_ptr<BaseCard> card;
        Color expected;
    };
    // Here the list itself is missing, while the "no rows" case has an empty one. Both have to end
    // in kDisabled.
    auto absentRows = MakeCard(9, CardType::Action);
    absentRows->cardLevel.reset();
    const Case cases[] = {
        {"health on the current row", MakeCard(1, CardType::Action, {Effect::Damage, Effect::Health}, 2),
         kHealth},
        {"armour", MakeCard(2, CardType::Action, {Effect::Armour}), kArmour},
        {"support daze", MakeCard(3, CardType::SpecialAction, {Effect::Daze}), kDamage},
        {"trait", MakeCard(4, CardType::Trait, {Effect::Health}), kSpecial},
        {"interrogation", MakeCard(5, CardType::Interrogation, {Effect::Courage}), kInterrogation},
        {"booster keeps it", MakeCard(6, CardType::Booster), kUntouched},
        {"no rows", MakeCard(7, CardType::Trait, {}), kDisabled},
        {"absent rows", absentRows, kDisabled},
        {"no card", nullptr, kDisabled},
        {"level past the rows", MakeCard(8, CardType::Action, {Effect::Damage, Effect::Health}, 3), kHealth},
    };
    for (const Case& c : cases) {
        // Each case needs a new face. On a shared one the booster case would find the colour of
        // the case before it instead of kUntouched.
        auto* face = MakeWorldFace();
        face->StyleTheCard(c.card);
        EXPECT_EQ(face->cardTrim->color, c.expected) << c.what;
        EXPECT_EQ(face->currentCardStyle, c.card) << c.what;
    }
}

// One face draws all the cards in turn, so the test also sees what a card leaves behind from the
// one before. The order of the blocks matters for that reason.
TEST(StyleCard, TextsShowCostValueAndUsesLeft) {
    Engine e;
    auto* face = MakeWorldFace();

    // Level 2 picks the second row, whose value is 11. The uses text comes from
    // quantityInInventory because the card is of the Quantity kind.
    auto action = MakeCard(1, CardType::Action, {Effect::Damage, Effect::Damage}, 2);
    action->moveCost = 3;
    action->reducedMoveCost = 5;  // a discount in force is shown even when it is larger
    action->hasReducedMoveCost = true;
    action->specialCardType = SpecialCardType::Quantity;
    action->quantityInInventory = 2;
    face->StyleTheCard(action);
    EXPECT_EQ(face->cardName->text, "Card 1");
    EXPECT_EQ(face->cardArtwork->sprite, "Art1");
    EXPECT_EQ(face->moveCostText->text, "5");
    EXPECT_EQ(face->cardEffectValueText->text, "11");
    EXPECT_EQ(face->usesCountText->text, "2");

    auto support = MakeCard(2, CardType::SpecialAction, {Effect::Health});
    // A negative number of uses is drawn as 0.
    support->numberOfUses = -1;
    face->StyleTheCard(support);
    EXPECT_EQ(face->usesCountText->text, "0");
    EXPECT_EQ(face->moveCostText->text, "0");

    auto booster = MakeCard(3, CardType::Booster);
    booster->boosterXp = 50;
    face->StyleTheCard(booster);
    EXPECT_EQ(face->cardEffectValueText->text, "+50xp");
    EXPECT_EQ(face->usesCountText->text, "0");  // a booster leaves the uses as they were

    // A consumable does not write the value text, so the booster's "+50xp" is still there.
    auto consumable = MakeCard(4, CardType::Consumable);
    face->StyleTheCard(consumable);
    EXPECT_EQ(face->cardEffectValueText->text, "+50xp");

    // Drawing no card clears the texts and the artwork, so nothing of the last card stays visible.
    face->StyleTheCard(nullptr);
    for (TextMesh* t : {face->cardName.Get(), face->moveCostText.Get(), face->usesCountText.Get(),
                        face->cardEffectValueText.Get()})
        EXPECT_EQ(t->text, "") << t->name();
    EXPECT_EQ(face->cardArtwork->sprite, "");
}

// An empty list and an absent list log different errors but draw the same "00". Neither stops the
// styling: the move cost is still written afterwards.
TEST(StyleCard, CardWithoutRowsShowsDoubleZeroAndSaysWhy) {
    Engine e;
    auto* face = MakeWorldFace();
    auto empty = MakeCard(1, CardType::Interrogation, {});
    auto absent = MakeCard(2, CardType::Action);
    absent->cardLevel.reset();
    LogCapture log;
    face->StyleTheCard(empty);
    EXPECT_EQ(face->cardEffectValueText->text, "00");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Card Level count is not greater than 0"));
    face->StyleTheCard(absent);
    EXPECT_EQ(face->cardEffectValueText->text, "00");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Card Level is null"));
    EXPECT_EQ(face->moveCostText->text, "0");  // the rest is still drawn
}

// The row is held to the last one that exists: level 7 with two rows draws index 1, which has the
// value 11 and the armour effect. The warning gives both the level and the number of rows.
TEST(StyleCard, LevelPastTheRowsDrawsTheLastRow) {
    Engine e;
    auto* face = MakeWorldFace();
    auto card = MakeCard(1, CardType::Action, {Effect::Damage, Effect::Armour}, 7);
    LogCapture log;
    face->StyleTheCard(card);
    EXPECT_EQ(face->cardEffectValueText->text, "11");
    EXPECT_EQ(face->cardTrim->color, kArmour);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Card 1 is at level 7 of 2"));
}

// Pips light up from the first to the one at the rarity's own step. Rare lights indexes 0 to 2 and
// Common lights index 0 alone.
TEST(StyleCard, RarityLightsOnePipPerStepAndNoCardHidesThem) {
    Engine e;
    auto* face = MakeWorldFace();
    auto card = MakeCard(1, CardType::Action);
    card->cardRarity = CardRarity::Rare;
    face->StyleTheCard(card);
    // This is a reference into the face's own list, so the resize further down shortens the list
    // that the face walks.
    auto& pips = *face->rarityIcons;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pips[i]->color, i <= 2 ? kLit : kUnlit) << i;
        EXPECT_TRUE(pips[i]->gameObject()->activeSelf()) << i;
    }
    face->StyleTheCard(nullptr);
    for (auto& pip : pips) EXPECT_FALSE(pip->gameObject()->activeSelf());

    // The pips were hidden by the null card and must be switched on again. Pip 1 was lit for Rare
    // and has to return to the unlit colour, so both colours are written on each styling.
    card->cardRarity = CardRarity::Common;
    face->StyleTheCard(card);
    EXPECT_EQ(pips[0]->color, kLit);
    EXPECT_EQ(pips[1]->color, kUnlit);
    EXPECT_TRUE(pips[4]->gameObject()->activeSelf());

    pips.resize(3);  // a face with fewer pips than the rarity needs
    card->cardRarity = CardRarity::Legendary;
    // Legendary asks for more than the three pips left, so lighting has to stop at the end of the
    // list, with the last pip lit.
    face->StyleTheCard(card);
    EXPECT_EQ(pips[2]->color, kLit);
}

// Each missing reference costs its own step and one warning, and the steps after it still run. The
// card is remembered even though nothing could be drawn.
TEST(StyleCard, MissingReferencesSkipTheirStepWithAWarning) {
    Engine e;
    auto* face = GameObject::Create("Bare")->AddComponent<StyleCard>();
    auto card = MakeCard(1, CardType::Action);
    {
        LogCapture log;
        face->StyleTheCard(card);
        for (const char* line :
             {"No Card Name TextMesh assigned", "No Artwork SpriteRenderer assigned",
              "No Card Trim SpriteRenderer assigned", "No Move Cost TextMesh assigned",
              "No Card Effect Value TextMesh assigned", "No Uses/Quantity TextMesh assigned",
              "You have not assigned the rarity icon objects"})
            EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
        EXPECT_EQ(face->currentCardStyle, card);
    }
    // Without a DebugManager in the scene the warnings are logged; one with debug switched off
    // silences them.
    GameObject::Create("Debug")->AddComponent<DebugManager>()->debug = false;
    // A new capture holds just what is logged from here on, so the warnings of the first styling
    // do not count.
    LogCapture quiet;
    face->StyleTheCard(card);
    EXPECT_TRUE(quiet.Lines().empty());
}

// A card view derived from the face, as the deck and booster slots are.
struct CountingFace : StyleCard {
    // Counts the calls that reach the override. This shows that the event handler goes through the
    // virtual StyleTheCard and that it runs once for each upgrade.
    int styled = 0;
    void StyleTheCard(std::shared_ptr<BaseCard> cardDetails) override {
        ++styled;
        StyleCard::StyleTheCard(std::move(cardDetails));
    }
};

// Faces are matched by card id, not by pointer: B holds a copy with id 7 and is redrawn, while the
// face with id 8 and the one without a card stay as they are.
TEST(StyleCard, UpgradeRedrawsEveryFaceShowingThatCardAndOnlyThose) {
    Engine e;
    auto card = MakeCard(7, CardType::Action, {Effect::Damage, Effect::Damage});
    auto* a = MakeWorldFace("A");
    auto* b = MakeWorldFace("B");
    auto* other = MakeWorldFace("Other");
    auto* blank = MakeWorldFace("Blank");
    auto* derived = GameObject::Create("Derived")->AddComponent<CountingFace>();
    a->StyleTheCard(card);
    b->StyleTheCard(std::make_shared<BaseCard>(*card));  // a copy with the same id
    other->StyleTheCard(MakeCard(8, CardType::Action));
    derived->StyleTheCard(card);
    derived->Awake();  // created twice: still one handler

    // A and the derived face share this record, but their texts keep the old row until the event
    // is raised. Level 2 then moves the value from 10 to 11.
    card->currentLevel = 2;
    UpgradedCardEvent::CardHasUpgraded(card);
    EXPECT_EQ(a->cardEffectValueText->text, "11");
    EXPECT_EQ(b->cardEffectValueText->text, "11");
    EXPECT_EQ(b->currentCardStyle, card);  // now shows the upgraded record
    EXPECT_EQ(other->cardEffectValueText->text, "10");
    EXPECT_EQ(other->currentCardStyle->id, 8);
    EXPECT_EQ(blank->currentCardStyle, nullptr);
    // One styling is the direct call above and one comes from the event. A second handler left by
    // the extra Awake would make it three.
    EXPECT_EQ(derived->styled, 2);  // the override runs, once

    Destroy(a->gameObject());
    // The frame lets the destruction take effect before the event is raised again. The count of 3
    // below is the two earlier stylings and this one.
    e.RunFrame();
    UpgradedCardEvent::CardHasUpgraded(card);  // the destroyed face is no longer called
    EXPECT_EQ(derived->styled, 3);
}

// The event is static and outlives each engine, so the count is compared with the one at the start
// and not with zero. The faces are never styled here: creating them is enough to join.
TEST(StyleCard, FacesLeaveTheEventWithTheirEngine) {
    const size_t before = UpgradedCardEvent::UpgradedCardTriggered.Count();
    {
        Engine e;
        MakeWorldFace();
        MakeCanvasFace();
        EXPECT_EQ(UpgradedCardEvent::UpgradedCardTriggered.Count(), before + 2);
    }
    EXPECT_EQ(UpgradedCardEvent::UpgradedCardTriggered.Count(), before);
    // Raised after the engine is gone, this would call into destroyed faces if either had stayed
    // in the event.
    UpgradedCardEvent::CardHasUpgraded(MakeCard(1, CardType::Action));
}

TEST(StyleCanvasCard, UsesShowOnlyForSupportAndInterrogationCards) {
    Engine e;
    auto* face = MakeCanvasFace();
    GameObject* uses = face->usesCountObj.Get();

    auto support = MakeCard(1, CardType::SpecialAction, {Effect::Health});
    support->specialCardType = SpecialCardType::Quantity;
    support->quantityInInventory = 3;
    // Hidden first, so that the check below proves the support card switches it on.
    uses->SetActive(false);
    face->StyleTheCard(support);
    EXPECT_TRUE(uses->activeSelf());
    EXPECT_EQ(face->usesCountText->text, "3");

    auto interrogation = MakeCard(2, CardType::Interrogation, {Effect::Courage});
    interrogation->numberOfUses = 0;
    face->StyleTheCard(interrogation);
    EXPECT_EQ(face->usesCountText->text, "0");
    EXPECT_EQ(face->cardTrim->color, kInterrogation);

    auto oddLimit = MakeCard(3, CardType::SpecialAction);
    // With this limit kind the uses object is hidden, although a support card of the Quantity kind
    // shows it.
    oddLimit->specialCardType = static_cast<SpecialCardType>(5);
    face->StyleTheCard(oddLimit);
    EXPECT_FALSE(uses->activeSelf());

    // An action card leaves the uses object as it was, shown or hidden.
    auto action = MakeCard(4, CardType::Action);
    // Both starting states are tried, because a face that forced one of them would still pass with
    // that one. The text is rewritten either way; just the visibility is left alone.
    for (bool shown : {true, false}) {
        uses->SetActive(shown);
        face->StyleTheCard(action);
        EXPECT_EQ(uses->activeSelf(), shown);
        EXPECT_EQ(face->usesCountText->text, "0");
    }

    face->StyleTheCard(nullptr);
    EXPECT_FALSE(uses->activeSelf());
    EXPECT_EQ(face->usesCountText->text, "");
    EXPECT_EQ(face->cardTrim->color, kDisabled);
}

// Covers the counter colour, which an action card leaves as it was and a trait replaces. The
// canvas face also has to redraw on the upgrade event, here moving from the armour row with 10 to
// the health row with 11.
TEST(StyleCanvasCard, TraitColoursTheMoveCounterAndUpgradesRedraw) {
    Engine e;
    auto* face = MakeCanvasFace();
    const Color counter = face->cardMoveCounter->color;
    auto action = MakeCard(1, CardType::Action, {Effect::Armour, Effect::Health});
    action->moveCost = 4;
    face->StyleTheCard(action);
    EXPECT_EQ(face->cardMoveCounter->color, counter);
    EXPECT_EQ(face->moveCostText->text, "4");
    EXPECT_EQ(face->cardTrim->color, kArmour);

    action->currentLevel = 2;
    UpgradedCardEvent::CardHasUpgraded(action);
    EXPECT_EQ(face->cardTrim->color, kHealth);
    EXPECT_EQ(face->cardEffectValueText->text, "11");

    // The Damage effect has no say for a trait: trim and counter both take the special colour.
    face->StyleTheCard(MakeCard(2, CardType::Trait, {Effect::Damage}));
    EXPECT_EQ(face->cardMoveCounter->color, kSpecial);
    EXPECT_EQ(face->cardTrim->color, kSpecial);
}

// The type names in the scene text are looked up in the registered types, so both registrations
// come before the load. References are paths from the root object, such as "Card/Name". References
// the scene leaves out, like the artwork, just skip their step.
TEST(StyleCard, SceneFilesSetTheFacesReferences) {
    RegisterEngineTypes();
    RegisterCardTypes();
    Engine e;
    e.Scenes().RegisterSceneSource("Faces", [] {
        return ParseSceneText(R"({"objects": [{"name": "Card", "children": [
            {"name": "Name", "components": [{"type": "TextMesh"}]},
            {"name": "Trim", "components": [{"type": "SpriteRenderer"}]},
            {"name": "Pip", "components": [{"type": "SpriteRenderer"}]}],
          "components": [{"type": "StyleCard", "cardName": {"ref": "Card/Name"}, "cardTrim": {"ref": "Card/Trim"},
            "rarityIcons": [{"ref": "Card/Pip"}], "damageTrimColor": {"r": 1, "g": 0, "b": 0, "a": 1}}]}]})",
                              "Faces.json", ".");
    });
    ASSERT_TRUE(e.Scenes().LoadScene("Faces"));
    auto* face = FindObjectOfType<StyleCard>();
    ASSERT_NE(face, nullptr);
    face->StyleTheCard(MakeCard(3, CardType::Action));
    EXPECT_EQ(face->cardName->text, "Card 3");
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(face->cardTrim->color, (Color{1, 0, 0, 1}));
    // The scene gives no rareColour, so the pip is compared with whatever the face holds.
    EXPECT_EQ(face->rarityIcons->at(0)->color, face->rareColour);
}

}  // namespace
