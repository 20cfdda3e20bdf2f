// The world-space deck builder: its rows and swap, its collection's filters, pages and drop by the card
// camera's ray, the upgrade panel with the boosters' pool, and the booster slots.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/TextMesh.h"
#include "game/GameTypes.h"
#include "game/deckbuilder/BoosterCardSlot.h"
#include "game/deckbuilder/CardCollectionCard.h"
#include "game/deckbuilder/CardCollectionHandler.h"
#include "game/deckbuilder/DeckBuilderManager.h"
#include "game/deckbuilder/UICardSlot.h"
#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/deckbuilder/UpgradeManager.h"
#include "game/deckbuilder/UpgradePanel.h"
#include "tests/game/deckbuilder/DeckTestWorld.h"

using namespace game;
using decktest::DeckWorld;
using decktest::Ids;

namespace {

// A card camera over two rows of two slots, a swap control, four collection views over a swipe area,
// an upgrade panel and two booster slots.
constexpr const char* kScene = R"({"objects": [
  {"name": "Cam", "position": {"x": 0, "y": 0, "z": -10}, "components": [
     {"type": "Camera", "orthographic": true, "orthographicSize": 8}, {"type": "CardCam", "cardCam": {"ref": "Cam", "component": "Camera"}}]},
  {"name": "Detail", "components": [{"type": "UIUpgradeManager", "upgradeCardScreen": {"ref": "Detail/Screen"}}],
   "children": [{"name": "Screen", "active": false}]},
  {"name": "Builder", "components": [
     {"type": "UpgradeManager", "upgradePanelRoot": {"ref": "Builder/Panels"}, "boosterPanelRoot": {"ref": "Builder/Boosters"},
      "upgradePanels": [{"ref": "Builder/Panels/Panel", "component": "UpgradePanel"}], "cardSlots": {"ref": "Builder/Rows"},
      "cardCollection": {"ref": "Builder/Collection"}, "uiUpgradeManager": {"ref": "Detail", "component": "UIUpgradeManager"}},
     {"type": "DeckBuilderManager",
      "cardSlots": [{"ref": "Builder/Rows/Action/A0", "component": "DeckCardSlot"}, {"ref": "Builder/Rows/Action/A1", "component": "DeckCardSlot"}],
      "secondarySlots": [{"ref": "Builder/Rows/Support/S0", "component": "DeckCardSlot"}, {"ref": "Builder/Rows/Support/S1", "component": "DeckCardSlot"}],
      "swapToSecondaryObject": {"ref": "Builder/Rows/Swap"},
      "topActionCards": {"ref": "Builder/Rows/Action", "component": "Transform"},
      "bottomActionCards": {"ref": "Builder/Rows/Action/Bottom", "component": "Transform"},
      "topSecondaryCards": {"ref": "Builder/Rows/Support", "component": "Transform"},
      "bottomSecondaryCards": {"ref": "Builder/Rows/Support/Bottom", "component": "Transform"},
      "yAnimCurve": {"keys": [{"time": 0, "value": 6, "inTangent": -3, "outTangent": -3}, {"time": 1, "value": 3, "inTangent": -3, "outTangent": -3}]},
      "upgradeManager": {"ref": "Builder", "component": "UpgradeManager"}}], "children": [
    {"name": "Rows", "children": [
      {"name": "Action", "position": {"x": 0, "y": 6, "z": 0}, "children": [
        {"name": "A0", "tag": "ActionCard", "position": {"x": -2, "y": 0, "z": 0}, "components": [
           {"type": "BoxCollider", "size": {"x": 1.8, "y": 1, "z": 0.2}}, {"type": "DeckCardSlot", "slotId": 0}]},
        {"name": "A1", "tag": "ActionCard", "position": {"x": 2, "y": 0, "z": 0}, "components": [
           {"type": "BoxCollider", "size": {"x": 1.8, "y": 1, "z": 0.2}}, {"type": "DeckCardSlot", "slotId": 1}]},
        {"name": "Bottom"}]},
      {"name": "Support", "position": {"x": 0, "y": 3, "z": 0}, "children": [
        {"name": "S0", "tag": "SecondaryCard", "position": {"x": -2, "y": 0, "z": 0}, "components": [
           {"type": "BoxCollider", "size": {"x": 1.8, "y": 1, "z": 0.2}}, {"type": "DeckCardSlot", "slotId": 0}]},
        {"name": "S1", "tag": "SecondaryCard", "position": {"x": 2, "y": 0, "z": 0}, "components": [
           {"type": "BoxCollider", "size": {"x": 1.8, "y": 1, "z": 0.2}}, {"type": "DeckCardSlot", "slotId": 1}]},
        {"name": "Bottom"}]},
      {"name": "Swap", "position": {"x": 0, "y": 1, "z": 0}, "components": [{"type": "BoxCollider", "size": {"x": 3, "y": 0.8, "z": 0.2}}]}]},
    {"name": "Collection", "children": [
      {"name": "Swipe", "position": {"x": 0, "y": -3, "z": 1}, "components": [{"type": "BoxCollider2D", "size": {"x": 12, "y": 6}},
         {"type": "CardCollectionHandler", "collectionCards": [
           {"ref": "Builder/Collection/V0", "component": "CardCollectionCard"}, {"ref": "Builder/Collection/V1", "component": "CardCollectionCard"},
           {"ref": "Builder/Collection/V2", "component": "CardCollectionCard"}, {"ref": "Builder/Collection/V3", "component": "CardCollectionCard"}],
          "pageLeftButton": {"ref": "Builder/Collection/Left"}, "pageRightButton": {"ref": "Builder/Collection/Right"}}]},
      {"name": "V0", "position": {"x": -4.5, "y": -3, "z": 0}, "components": [{"type": "BoxCollider", "size": {"x": 2, "y": 1, "z": 0.2}},
         {"type": "CardCollectionCard", "moveSpeed": 1, "status": {"ref": "Builder/Collection/V0/Status"}}], "children": [{"name": "Status", "active": false}]},
      {"name": "V1", "position": {"x": -1.5, "y": -3, "z": 0}, "components": [{"type": "BoxCollider", "size": {"x": 2, "y": 1, "z": 0.2}},
         {"type": "CardCollectionCard", "moveSpeed": 1, "status": {"ref": "Builder/Collection/V1/Status"}}], "children": [{"name": "Status", "active": false}]},
      {"name": "V2", "position": {"x": 1.5, "y": -3, "z": 0}, "components": [{"type": "BoxCollider", "size": {"x": 2, "y": 1, "z": 0.2}},
         {"type": "CardCollectionCard", "moveSpeed": 1, "status": {"ref": "Builder/Collection/V2/Status"}}], "children": [{"name": "Status", "active": false}]},
      {"name": "V3", "position": {"x": 4.5, "y": -3, "z": 0}, "components": [{"type": "BoxCollider", "size": {"x": 2, "y": 1, "z": 0.2}},
         {"type": "CardCollectionCard", "moveSpeed": 1, "status": {"ref": "Builder/Collection/V3/Status"}}], "children": [{"name": "Status", "active": false}]},
      {"name": "Left"}, {"name": "Right"}]},
    {"name": "Panels", "components": [], "children": [
      {"name": "Panel", "components": [{"type": "UpgradePanel", "xpText": {"ref": "Builder/Panels/Panel/Xp", "component": "TextMesh"},
         "costText": {"ref": "Builder/Panels/Panel/Cost", "component": "TextMesh"},
         "currentLevelText": {"ref": "Builder/Panels/Panel/Level", "component": "TextMesh"},
         "centerAnchor": {"ref": "Builder/Panels/Centre", "component": "Transform"}, "upgradeButton": {"ref": "Builder/Panels/Panel/Button"}}],
       "children": [{"name": "Xp", "components": [{"type": "TextMesh"}]}, {"name": "Cost", "components": [{"type": "TextMesh"}]},
                    {"name": "Level", "components": [{"type": "TextMesh"}]},
                    {"name": "Button", "components": [{"type": "UpgradeButton", "panel": {"ref": "Builder/Panels/Panel", "component": "UpgradePanel"}}]}]},
      {"name": "Centre"}]},
    {"name": "Boosters", "components": [{"type": "BoosterPanelManager", "boosterCardSlots": [
        {"ref": "Builder/Boosters/B0", "component": "BoosterCardSlot"}, {"ref": "Builder/Boosters/B1", "component": "BoosterCardSlot"}]}],
     "children": [
      {"name": "B0", "components": [{"type": "BoosterCardSlot", "incrementButton": {"ref": "Builder/Boosters/B0/Plus"},
         "decrementButton": {"ref": "Builder/Boosters/B0/Minus"}, "selectionRoot": {"ref": "Builder/Boosters/B0"}}],
       "children": [{"name": "Plus"}, {"name": "Minus"}]},
      {"name": "B1", "components": [{"type": "BoosterCardSlot", "incrementButton": {"ref": "Builder/Boosters/B1/Plus"},
         "decrementButton": {"ref": "Builder/Boosters/B1/Minus"}, "selectionRoot": {"ref": "Builder/Boosters/B1"}}],
       "children": [{"name": "Plus"}, {"name": "Minus"}]}]}]}
]})";

// Looks through active objects only and gives null for a path that is missing or switched off. The
// tests use that null to check that something is hidden.
engine::GameObject* Find(const std::string& path) {
    engine::GameObject* found = nullptr;
    engine::Engine::Current().Scenes().ForEachActiveObject([&](engine::GameObject& go) {
        if (go.Path() == path) found = &go;
        // The result tells the walk whether to go on, so it ends at the first match.
        return found == nullptr;
    });
    return found;
}

// The object must be active when this is called, since the result of Find is used unchecked. A
// part under a hidden root has to be shown first.
template <class T>
T* Get(const std::string& path) {
    return Find(path)->GetComponent<T>();
}

// Loads the scene above into the save world and drives it as a player would: a pointer position
// and press state are set, frames are run, and the colliders under the camera's ray do the rest.
// On turns an object into a screen point, Step holds the pointer there, and Tap and Drag are built
// from the two.
struct WorldDeckBuilderTest : ::testing::Test {
    DeckWorld w;
    DeckBuilderManager* builder = nullptr;
    UpgradeManager* upgrades = nullptr;
    CardCollectionHandler* collection = nullptr;
    void SetUp() override {
        // The scene text names its components by type, so engine and game types must both be
        // registered before it is loaded.
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        w.engine->Scenes().RegisterSceneSource(
            "World", [] { return engine::ParseSceneText(kScene, "World.json", "."); });
        // Fatal, because the lookups that follow need the scene's objects.
        ASSERT_TRUE(w.engine->Scenes().LoadScene("World", engine::LoadSceneMode::Additive));
        builder = Get<DeckBuilderManager>("Builder");
        // The singletons are components of the scene, so they are asked for after the load and not
        // before.
        upgrades = UpgradeManager::Instance();
        collection = CardCollectionHandler::Instance();
        // One frame passes before a test body begins, so the first checks see a scene that has
        // already run.
        w.engine->RunFrame();
    }
    // The screen point of an object through the card camera, with the depth dropped. It is worked
    // out from the object's position at the moment of the call.
    engine::Vector2 On(const std::string& path) {
        const engine::Vector3 s =
            Get<engine::Camera>("Cam")->WorldToScreenPoint(Find(path)->transform()->position());
        return {s.x, s.y};
    }
    void Step(engine::Vector2 p, bool pressed, int frames = 1) {
        // The pointer is set before the frames so that each of them sees it. It keeps this
        // position and press state until the next Step.
        engine::Input::SetPointer(p, pressed);
        for (int i = 0; i < frames; ++i) w.engine->RunFrame();
    }
    // Press and release each get a frame of their own, with no movement between them. The point is
    // looked up again for the release, so the object must still be active after the press.
    void Tap(const std::string& path) {
        Step(On(path), true);
        Step(On(path), false);
    }
    // A finger on the view, its first movement `first` pixels, then to the point and off.
    void Drag(const std::string& view, engine::Vector2 first, engine::Vector2 to) {
        // Taken once, before the press, so the path of the finger does not depend on what the drag
        // itself moves.
        const engine::Vector2 from = On(view);
        Step(from, true);
        // The first movement gets its own frame because its direction decides what the gesture is:
        // {0, 8} lifts the card, {8, 0} is a swipe.
        Step(from + first, true);
        Step(to, true, 2);
        Step(to, false);
    }
};

TEST_F(WorldDeckBuilderTest, TheRowsShowThePresetAndASwapStartsOnceWhileItRuns) {
    // Slot 1 shows the second card of the preset's action deck, and the support row starts with
    // the first card of altHand1.
    EXPECT_EQ(Get<DeckCardSlot>("Builder/Rows/Action/A1")->slottedCard->id, 1);
    EXPECT_EQ(Get<DeckCardSlot>("Builder/Rows/Support/S0")->slottedCard->id, DeckWorld::kSupportA);
    Tap("Builder/Rows/Swap");
    EXPECT_TRUE(builder->toggleSwap);
    EXPECT_TRUE(builder->isInTransition);
    // Still inside the move, so the second tap lands while isInTransition is set. Had it counted,
    // toggleSwap would have flipped back to false.
    w.engine->RunFor(0.2);
    Tap("Builder/Rows/Swap");  // while the swap runs: nothing
    EXPECT_TRUE(builder->toggleSwap);
    w.engine->RunFor(2);
    EXPECT_FALSE(builder->isInTransition);
    // In front, and the other row close to where the support row stood: no snap ends the move.
    EXPECT_NEAR(Find("Builder/Rows/Support")->transform()->localPosition.y, 6, 0.01);
    EXPECT_NEAR(Find("Builder/Rows/Action")->transform()->localPosition.y, 3, 0.3);
}

TEST_F(WorldDeckBuilderTest, FiltersSortByMoveCostAndPagesStepFourCardsAtATime) {
    for (int32_t id : {31, 32}) w.Find(id)->moveCost = 2;
    // The costs run 9, 8, 7, 6, 5 and start again at 9, so the table is out of order and a list
    // left unsorted would show it.
    for (size_t i = 0; i < 11; ++i) w.cards->cards[i]->moveCost = static_cast<int>(9 - i % 5);
    collection->PopulateCollection(3);
    // Compares neighbours, starting at 1 so that an empty list does no harm. Equal costs may stand
    // side by side.
    for (size_t i = 1; i < collection->collectedCards.size(); ++i)
        EXPECT_LE(collection->collectedCards[i - 1]->moveCost, collection->collectedCards[i]->moveCost);
    collection->PopulateCollection(2);
    // Both support cards cost 2, so they are expected in the order of the table.
    EXPECT_EQ(Ids(collection->collectedCards), (std::vector<int32_t>{31, 32}));
    EXPECT_FALSE(Find("Builder/Collection/V2"));  // past the end: hidden

    // Eight cards, four views: forward and back again.
    for (size_t i = 8; i < w.cards->cards.size(); ++i) w.cards->cards[i]->isUnlocked = false;
    collection->PopulateCollection(1);
    // Fatal, since the page checks below count on two full pages.
    ASSERT_EQ(collection->collectedCards.size(), 8u);
    collection->NextCollectionPage();
    // The first page takes indexes 0 to 3, so the first view of the second page shows index 4.
    EXPECT_EQ(Get<CardCollectionCard>("Builder/Collection/V0")->cardDetails->id, 4);
    EXPECT_TRUE(collection->pageRightButton->activeSelf());  // 8 cards: not fewer than the next index
    collection->PreviousCollectionPage();
    EXPECT_EQ(Get<CardCollectionCard>("Builder/Collection/V0")->cardDetails->id, 0);
    // The first page begins at index 0, so the index before it is -1: there is nothing to go back
    // to and the left button is hidden.
    EXPECT_EQ(collection->prevCardIndex, -1);
    EXPECT_FALSE(collection->pageLeftButton->activeSelf());
}

TEST_F(WorldDeckBuilderTest, ACardLiftedByAnUpwardDragFillsTheActionSlotItIsDroppedOn) {
    // A deck of two known cards, one for each action slot, so that a drop shows up as one changed
    // entry.
    w.decks->deck1 = {w.Find(0), w.Find(1)};
    collection->PopulateCollection(1);  // cards 0 to 3 on the views; 2 and 3 are not in the deck
    w.engine->RunFrame();               // which the views mark each frame
    auto* detail = UIUpgradeManager::Instance();

    Drag("Builder/Collection/V2", {0, 8}, On("Builder/Rows/Support/S1"));  // the other kind's slot
    // Card 2 is an action card and S1 a support slot, so the drop is refused and the deck stays as
    // it was.
    EXPECT_EQ(Ids(w.decks->deck1), (std::vector<int32_t>{0, 1}));
    Drag("Builder/Collection/V2", {0, 8}, On("Builder/Rows/Action/A1"));
    // A1 has slotId 1, so the drop replaces the second entry: {0, 1} becomes {0, 2}.
    EXPECT_EQ(Ids(w.decks->deck1), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(Get<DeckCardSlot>("Builder/Rows/Action/A1")->slottedCard->id, 2);
    EXPECT_FALSE(detail->upgradeCardScreen->activeSelf());

    // The finger comes back to where it started, so press and release are at the same point and
    // only the 8 pixels in between tell this from a tap.
    Drag("Builder/Collection/V3", {8, 0}, On("Builder/Collection/V3"));  // a sideways swipe: not a tap
    EXPECT_FALSE(detail->upgradeCardScreen->activeSelf());
    Tap("Builder/Collection/V3");
    EXPECT_TRUE(detail->upgradeCardScreen->activeSelf());
    // V3 is the fourth view of the first page and so shows card 3.
    EXPECT_EQ(detail->currentCard->id, 3);
    EXPECT_FALSE(Find("Builder/Collection"));  // the builder's groups make way for it
}

// Adds one upgrade panel and one booster slot to the world-space scene, with figures chosen so
// that the card cannot rise without a booster. The pool, xpFromBooster, is what joins them: the
// slot's selection fills it, and the panel's upgrade draws on it.
struct PanelTest : WorldDeckBuilderTest {
    UpgradePanel* panel = nullptr;
    BoosterCardSlot* slot = nullptr;
    std::shared_ptr<BaseCard> card, booster;
    void SetUp() override {
        // The base comes first: it loads the scene and sets upgrades, both of which are used
        // below.
        WorldDeckBuilderTest::SetUp();
        card = w.Find(0);
        decktest::GiveRows(*card, {{100, 50, 8}, {200, 50, 9}, {400, 50, 11}});
        // 20 short of the first row's 100, a gap that one booster of 30 closes.
        card->currentXpCount = 80;
        // Enough for one upgrade at 50 and not for two, so paying twice would show.
        w.player->credits = 60;
        booster = w.Find(DeckWorld::kBooster);
        booster->boosterXp = 30;
        booster->quantityInInventory = 2;
        // Both roots have to be on before the lookups below, as Get finds active objects only.
        upgrades->upgradePanelRoot->SetActive(true);
        upgrades->boosterPanelRoot->SetActive(true);  // the slots are filled: the booster alone
        panel = Get<UpgradePanel>("Builder/Panels/Panel");
        slot = Get<BoosterCardSlot>("Builder/Boosters/B0");
        panel->SetupUpgradePanel(card);  // at the centre: it shows the pool
    }
};

TEST_F(PanelTest, AnUpgradeTakesThePoolPaysOnceAndSpendsTheBoostersSelected) {
    // Fatal, as the selection that follows means nothing unless this slot holds the booster.
    ASSERT_EQ(slot->boosterDetails, booster);
    EXPECT_FALSE(Find("Builder/Boosters/B1/Plus"));  // nothing more to offer
    // One copy puts its 30 into the pool, and the panel shows it at once: 80 + 30 = 110 of 100, in
    // green because the need is met.
    slot->IncrementSelectionCount();
    EXPECT_EQ(upgrades->xpFromBooster, 30);
    EXPECT_EQ(Get<engine::TextMesh>("Builder/Panels/Panel/Xp")->text, "XP: <color=\"green\">110</color>/100");
    panel->UpgradeCard();
    // The need of 100 is taken from 110 and leaves 10, and the cost of 50 is taken from 60 and
    // leaves 10. The selected copy is used up, 2 - 1 = 1, and pool and selection go back to 0 so
    // that the same booster cannot count again.
    EXPECT_EQ(card->currentLevel, 2);
    EXPECT_EQ(card->currentXpCount, 10);
    EXPECT_EQ(w.player->credits, 10);
    EXPECT_EQ(upgrades->xpFromBooster, 0);
    EXPECT_EQ(booster->quantityInInventory, 1);
    EXPECT_EQ(slot->currentSelectedAmount, 0);
    // The new level has reached the save record too, and not the card alone.
    EXPECT_EQ((*w.saver->saveData.cardLevel)[0], 2);

    panel->UpgradeCard();  // the pool is empty now: 10 of 200 is not enough
    EXPECT_EQ(card->currentLevel, 2);
    EXPECT_EQ(w.player->credits, 10);
}

TEST_F(PanelTest, BoostersGoOnlyIntoTheUpgradeThatTookThemAndAreNeverCountedTwice) {
    // Both copies are selected, 2 times 30, and nothing is taken from the inventory yet: that
    // happens with the upgrade.
    slot->IncrementSelectionCount();
    slot->IncrementSelectionCount();
    EXPECT_EQ(upgrades->xpFromBooster, 60);
    // An upgrade on the card detail screen does not take the pool, so it spends none of it.
    auto other = w.Find(1);
    // This card's row still asks 2 experience and 50 credits, so its own 5 are enough and the pool
    // is not needed.
    other->currentXpCount = 5;
    w.player->credits = 500;
    UIUpgradeManager::Instance()->TurnOnUpgradePanel(other);
    UIUpgradeManager::Instance()->UpgradeCard();
    EXPECT_EQ(other->currentLevel, 2);
    // Inventory, selection and pool must agree after the other upgrade: two copies owned, two
    // selected, 60 in the pool.
    EXPECT_EQ(booster->quantityInInventory, 2);
    EXPECT_EQ(slot->currentSelectedAmount, 2);
    EXPECT_EQ(upgrades->xpFromBooster, 60);

    // Shown again, the panel's slots are styled afresh: the selection goes back, and its experience.
    upgrades->boosterPanelRoot->SetActive(false);
    upgrades->boosterPanelRoot->SetActive(true);
    EXPECT_EQ(slot->currentSelectedAmount, 0);
    EXPECT_EQ(upgrades->xpFromBooster, 0);

    slot->IncrementSelectionCount();
    // Leaving the panel drops the selection without spending it, so both copies stay in the
    // inventory while the pool empties.
    upgrades->BackToDeck();
    EXPECT_EQ(upgrades->xpFromBooster, 0);
    EXPECT_EQ(slot->currentSelectedAmount, 0);
    EXPECT_EQ(booster->quantityInInventory, 2);
    EXPECT_TRUE(Find("Builder/Rows"));
}

// The panel's level line and bars by the card's kind, its rows and the hero's level; the button stands
// only below the cap, and no bar divides by a value of 0.
TEST_F(PanelTest, ThePanelReadsTheLevelByKindAndShowsTheButtonOnlyBelowTheCap) {
    // topValue is the main value of the last row alone; the rows before it have 5. The damage bar
    // measures the current row's value against it.
    struct Case {
        const char* what;
        CardType type;
        int rows, level, hero, topValue;
        const char* levelText;
        bool button;
        float levelFill, damageFill;
    };
    // For a support card the level line and bar go by the hero's level, so 3 under a hero of 7
    // fills 3/7. The rows still cap it: at level 5 of 5 the button is gone although the hero is at
    // 7. An action card goes by its rows, and a saved level of 9 with 3 rows counts as 3.
    const Case cases[] = {
        {"a support card at the hero's level", CardType::SpecialAction, 5, 3, 3, 10, "Level: 3/3", false, 1,
         0.5f},
        {"a support card below the hero", CardType::SpecialAction, 5, 3, 7, 10, "Level: 3/7", true, 3.0f / 7,
         0.5f},
        {"a support card at its last row", CardType::SpecialAction, 5, 5, 7, 10, "Level: 5/7", false,
         5.0f / 7, 1},
        {"an action card at its last row", CardType::Action, 5, 5, 1, 10, "Level: 5/5 MAX LEVEL", false, 1,
         1},
        {"a saved level past the rows", CardType::Action, 3, 9, 1, 10, "Level: 3/3 MAX LEVEL", false, 1, 1},
        {"a last value of 0", CardType::Action, 3, 1, 1, 0, "Level: 1/3", true, 1.0f / 3, 0},
    };
    auto bar = [](const char* name) {
        return engine::Ref<engine::GameObject>(engine::GameObject::Create(name));
    };
    // The scene gives the panel no bars, so this test supplies them and reads each fill from the x
    // scale.
    panel->damageBar = bar("DamageBar");
    panel->currentLevelBar = bar("LevelBar");
    for (const Case& c : cases) {
        std::vector<decktest::Row> rows(static_cast<size_t>(c.rows), {100, 50, 5});
        // With a top value of 10 a row of 5 fills half the damage bar, and the last row fills all
        // of it. A top value of 0 must give a fill of 0. Each case has at least one row, as back()
        // requires.
        rows.back().value = c.topValue;
        decktest::GiveRows(*card, rows);
        card->cardType = c.type;
        card->currentLevel = c.level;
        // 30 of 100 is short in every case, yet some cases expect the button: it stands or falls
        // by the cap and not by the experience.
        card->currentXpCount = 30;
        w.player->level = c.hero;
        panel->SetupUpgradePanel(card);
        EXPECT_EQ(Get<engine::TextMesh>("Builder/Panels/Panel/Level")->text, c.levelText) << c.what;
        // Find gives null for a hidden button, so this checks that it is visible and not merely
        // that it exists.
        EXPECT_EQ(Find("Builder/Panels/Panel/Button") != nullptr, c.button) << c.what;
        EXPECT_FLOAT_EQ(panel->currentLevelBar->transform()->localScale.x, c.levelFill) << c.what;
        EXPECT_FLOAT_EQ(panel->damageBar->transform()->localScale.x, c.damageFill) << c.what;
    }
    // At the last row the experience line adds the need, as met.
    EXPECT_EQ(Get<engine::TextMesh>("Builder/Panels/Panel/Xp")->text, "XP: 30/100");
    // Level 3 is the last of the three rows, so the line reads 30 + 100 = 130 in green, with no
    // booster selected.
    card->currentLevel = 3;
    panel->SetupUpgradePanel(card);
    EXPECT_EQ(Get<engine::TextMesh>("Builder/Panels/Panel/Xp")->text, "XP: <color=\"green\">130</color>/100");
}

TEST_F(PanelTest, TheCarouselWrapsAndIsFilledAfresh) {
    builder->RepopulateDeck();
    // The second call is the point: a list that was added to and not refilled would hold every
    // card twice.
    builder->RepopulateDeck();
    const size_t count = upgrades->collectedCards.size();
    EXPECT_EQ(count, 11u + 2 + 2);  // action, support and interrogation cards, each once
    std::shared_ptr<BaseCard> first = upgrades->GetNextCard();
    // With the call before it, this makes one call for each card, 15 in all, so the next call has
    // to wrap round to the first card.
    for (size_t i = 1; i < count; ++i) upgrades->GetNextCard();
    EXPECT_EQ(upgrades->GetNextCard(), first);
    // An index that a page or a fresh fill can leave behind must not be used to read the list:
    // stepping back from it gives the last card.
    upgrades->prevCardIndex = -1;  // outside the list: from its end
    EXPECT_EQ(upgrades->GetPreviousCard(), upgrades->collectedCards.back());
    // With no cards there is nothing to wrap to, so null is returned and callers have to allow for
    // it.
    upgrades->collectedCards.clear();
    EXPECT_EQ(upgrades->GetNextCard(), nullptr);
}

TEST_F(PanelTest, TheCanvasBoosterSlotOffersSpareCopiesWithItsOwnArtworkAndTrim) {
    // Made in code because the scene has no canvas slot. It shares the pool with the world-space
    // slots through the upgrade manager.
    auto* canvasSlot = engine::GameObject::Create("CanvasSlot")->AddComponent<UICardSlot>();
    auto image = [](const char* name) {
        return engine::Ref<engine::Image>(engine::GameObject::Create(name)->AddComponent<engine::Image>());
    };
    canvasSlot->uiCardArtwork = image("Art");
    canvasSlot->uiCardTrim = image("Trim");
    canvasSlot->moveCostText =
        engine::Ref<engine::TextMesh>(engine::GameObject::Create("Held")->AddComponent<engine::TextMesh>());
    // The two colours differ, so the trim tells a slot styled for a card from an empty one.
    canvasSlot->healthTrimColor = {0, 1, 0, 1};
    canvasSlot->disabledColor = {0.4f, 0.4f, 0.4f, 1};
    auto spare = w.Find(2);
    spare->artwork = "CardArt2";
    // Three copies with one held back leaves two to offer, and each selected copy is worth 5 in
    // the pool.
    spare->quantityInInventory = 3;
    spare->boosterXp = 5;
    (*spare->cardLevel)[0]->mainEffect->effectType = CardEffect::EffectType::Health;
    canvasSlot->StyleTheCard(spare);
    EXPECT_EQ(canvasSlot->uiCardArtwork->sprite, "CardArt2");
    EXPECT_EQ(canvasSlot->uiCardTrim->color, canvasSlot->healthTrimColor);
    EXPECT_EQ(canvasSlot->moveCostText->text, "2");  // one copy of an action card stays in the collection
    EXPECT_EQ(canvasSlot->maxSelectionAmount, 2);
    // The third step goes past the limit of 2 and must change neither the count nor the pool.
    for (int i = 0; i < 3; ++i) canvasSlot->IncrementSelectionCount();
    EXPECT_EQ(canvasSlot->currentSelectedAmount, 2);
    canvasSlot->DecrementSelectionCount();
    // Two copies made 10 and one has gone back, which leaves 5. A third step wrongly counted in
    // the pool would leave 10 here.
    EXPECT_EQ(upgrades->xpFromBooster, 5);
    // One copy is still selected, so emptying the slot has to take its 5 out of the pool as well
    // as clear the look and the limit.
    canvasSlot->StyleTheCard(nullptr);  // the slot left empty: its selection goes back
    EXPECT_EQ(upgrades->xpFromBooster, 0);
    EXPECT_EQ(canvasSlot->uiCardTrim->color, canvasSlot->disabledColor);
    EXPECT_EQ(canvasSlot->maxSelectionAmount, 0);
}

}  // namespace
