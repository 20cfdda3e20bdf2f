// The deck screen's collection: its tabs, and a card dragged onto a slot as a finger drags it, found by
// the menu canvas's ray cast; a tap opens the card's detail screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/deckbuilder/CanvasCardCollectionCard.h"
#include "game/deckbuilder/ScrollingCardCollection.h"
#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/menus/MainMenuCanvas.h"
#include "tests/game/deckbuilder/DeckTestWorld.h"

using namespace game;
using decktest::DeckWorld;

namespace {

// Slots along the top, the strip below; one untagged picture lies over the second action slot.
constexpr const char* kScene = R"({"objects": [
  {"name": "Menu", "components": [{"type": "Canvas"}, {"type": "RectTransform", "sizeOffset": {"x": 1080, "y": 1920}},
     {"type": "CanvasInput"}, {"type": "MainMenuCanvas", "rayCaster": {"ref": "Menu", "component": "CanvasInput"}}],
   "children": [
    {"name": "Action0", "tag": "ActionCard", "position": {"x": -400, "y": 700, "z": 0}, "components": [
       {"type": "RectTransform", "sizeOffset": {"x": 180, "y": 100}}, {"type": "Image"}, {"type": "UIDeckCardSlot", "slotId": 0}]},
    {"name": "Action1", "tag": "ActionCard", "position": {"x": -180, "y": 700, "z": 0}, "components": [
       {"type": "RectTransform", "sizeOffset": {"x": 180, "y": 100}}, {"type": "Image"}, {"type": "UIDeckCardSlot", "slotId": 1}],
     "children": [{"name": "Sticker", "components": [{"type": "RectTransform", "sizeOffset": {"x": 60, "y": 60}}, {"type": "Image"}]}]},
    {"name": "Support0", "tag": "SecondaryCard", "position": {"x": 40, "y": 700, "z": 0}, "components": [
       {"type": "RectTransform", "sizeOffset": {"x": 180, "y": 100}}, {"type": "Image"}, {"type": "UIDeckCardSlot", "slotId": 0}]},
    {"name": "Trait0", "tag": "TraitCard", "position": {"x": 260, "y": 700, "z": 0}, "components": [
       {"type": "RectTransform", "sizeOffset": {"x": 180, "y": 100}}, {"type": "Image"}, {"type": "UIDeckCardSlot", "slotId": 0}]},
    {"name": "Collection", "components": [{"type": "RectTransform", "sizeOffset": {"x": 1080, "y": 1400}},
       {"type": "ScrollingCardCollection", "canvasCard": {"ref": "Menu/Collection/Template"},
        "cardCollectionContent": {"ref": "Menu/Collection/Strip/Content", "component": "Transform"},
        "draggingCard": {"ref": "Menu/Collection/Proxy", "component": "CanvasCardCollectionCard"},
        "offscreenPos": {"ref": "Menu/Collection/Offscreen", "component": "Transform"},
        "cardCollection": {"ref": "Menu/Collection/Strip", "component": "ScrollRect"}}], "children": [
      {"name": "Strip", "position": {"x": 0, "y": 500, "z": 0}, "components": [
         {"type": "RectTransform", "sizeOffset": {"x": 1000, "y": 1400}, "pivot": {"x": 0.5, "y": 1}}, {"type": "Image"},
         {"type": "ClipRect"}, {"type": "ScrollRect", "horizontal": false,
          "content": {"ref": "Menu/Collection/Strip/Content", "component": "RectTransform"}}], "children": [
        {"name": "Content", "components": [{"type": "RectTransform", "sizeOffset": {"x": 1000, "y": 0}, "pivot": {"x": 0.5, "y": 1}},
           {"type": "VerticalLayoutGroup", "spacing": 10, "fitHeight": true}]}]},
      {"name": "Proxy", "active": false, "components": [{"type": "RectTransform", "sizeOffset": {"x": 900, "y": 100}},
         {"type": "CanvasCardCollectionCard"}]},
      {"name": "Offscreen", "position": {"x": 0, "y": -3000, "z": 0}, "components": [{"type": "RectTransform"}]},
      {"name": "Template", "active": false, "components": [{"type": "RectTransform", "sizeOffset": {"x": 900, "y": 100}},
         {"type": "Image"}, {"type": "CanvasCardCollectionCard", "status": {"ref": "Menu/Collection/Template/Status"},
          "styleCard": {"ref": "Menu/Collection/Template/Face", "component": "StyleCanvasCard"}}], "children": [
        {"name": "Face", "components": [{"type": "RectTransform", "sizeOffset": {"x": 900, "y": 100}}, {"type": "StyleCanvasCard"}]},
        {"name": "Status", "active": false, "components": [{"type": "RectTransform"}]}]}]},
    {"name": "Detail", "components": [{"type": "UIUpgradeManager", "upgradeCardScreen": {"ref": "Menu/Detail/Screen"}}],
     "children": [{"name": "Screen", "active": false}]}]}
]})";

// The callback returns false once the path matches, which ends the walk. Null comes back when no
// object visited has that path, so callers that use the result directly need a path that exists.
engine::GameObject* Find(const std::string& path) {
    engine::GameObject* found = nullptr;
    engine::Engine::Current().Scenes().ForEachActiveObject([&](engine::GameObject& go) {
        if (go.Path() == path) found = &go;
        return found == nullptr;
    });
    return found;
}

// The path must name an object with a RectTransform that has a screen centre, as none of the three
// steps is checked.
engine::Vector2 CentreOf(const std::string& path) {
    return Find(path)->GetComponent<engine::RectTransform>()->ScreenCenter().value();
}

struct CollectionTest : ::testing::Test {
    DeckWorld w;
    ScrollingCardCollection* strip = nullptr;
    MainMenuCanvas* menu = nullptr;
    // The types are registered before the load because the scene text names its components by
    // type. Loading additively keeps what the deck world has already set up, and the frame at the
    // end lays out the strip before a test asks for positions.
    void SetUp() override {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        w.engine->Scenes().RegisterSceneSource(
            "Deck", [] { return engine::ParseSceneText(kScene, "Deck.json", "."); });
        ASSERT_TRUE(w.engine->Scenes().LoadScene("Deck", engine::LoadSceneMode::Additive));
        strip = Find("Menu/Collection")->GetComponent<ScrollingCardCollection>();
        menu = MainMenuCanvas::Instance();
        w.engine->RunFrame();
    }
    // The strip's view of the card, after the frame that lays the strip out.
    CanvasCardCollectionCard* View(int32_t id) {
        // Views of the previous tab may still hang under the content while they wait to be
        // destroyed. They are passed over, so a drag can't start from a card that is on its way
        // out.
        for (auto* view :
             Find("Menu/Collection/Strip/Content")->GetComponentsInChildren<CanvasCardCollectionCard>())
            if (view->cardDetails && view->cardDetails->id == id && !view->gameObject()->IsDestroyPending())
                return view;
        return nullptr;
    }
    // The card must have a view on the current tab, so a test that needs another kind of card
    // changes the tab and runs a frame first.
    engine::Vector2 At(int32_t id) {
        return View(id)->GetComponent<engine::RectTransform>()->ScreenCenter().value();
    }
    // The pointer is set before the frame runs, so one call is one frame of input with the finger
    // at that point.
    void Step(engine::Vector2 p, bool pressed) {
        engine::Input::SetPointer(p, pressed);
        w.engine->RunFrame();
    }
    // A finger on the card, its first movement `first`, then to the point and off.
    void Drag(int32_t id, engine::Vector2 first, engine::Vector2 to) {
        // The start is read once, before the press, since the strip may scroll under the finger
        // and move the card's view. The first movement is a step of its own because it decides
        // between lifting and scrolling. The finger then stays a second frame on the target before
        // it is released there.
        const engine::Vector2 from = At(id);
        Step(from, true);
        Step(from + first, true);
        Step(to, true);
        Step(to, true);
        Step(to, false);
        w.engine->RunFrame();
    }
};

TEST_F(CollectionTest, EachTabShowsItsUnlockedCardsAndAnotherValueNone) {
    struct Case {
        int tab;
        size_t views;
    };
    // The tabs run one after another on the same strip, so the child count also proves that the
    // old views are gone: tab 1 would show 13 children if the 11 of tab 0 were still there.
    for (const Case c : {Case{0, 11}, Case{1, 2}, Case{2, 1}, Case{3, 2}}) {
        strip->ChangeCurrentTabState(c.tab);
        w.engine->RunFrame();
        EXPECT_EQ(strip->collectedCards.size(), c.views) << c.tab;
        EXPECT_EQ(Find("Menu/Collection/Strip/Content")->transform()->childCount(), static_cast<int>(c.views))
            << c.tab;
    }
    w.debug->debug = true;
    engine::LogCapture log;
    // No tab has the value 7. The two views left from tab 3 must still be cleared, and the value
    // is named in the log.
    strip->ChangeCurrentTabState(7);
    w.engine->RunFrame();
    EXPECT_EQ(Find("Menu/Collection/Strip/Content")->transform()->childCount(), 0);
    EXPECT_TRUE(log.Contains("No card state set for this tab state of 7"));
}

TEST_F(CollectionTest, LittleSidewaysMovementLiftsTheCardAndMoreScrollsTheStrip) {
    const engine::Vector2 slot = CentreOf("Menu/Action0");
    Drag(36, {10, 8}, slot);  // a scroll: nothing lifted, nothing dropped
    EXPECT_EQ(w.decks->deck1[0]->id, 0);
    // Only the sideways part differs from the drag before: 9.9 lifts the card, while exactly 10
    // already counts as a scroll.
    Drag(36, {9.9f, 8}, slot);
    EXPECT_EQ(w.decks->deck1[0]->id, 36);
    // The drop has to reach both the live list and the slot on screen, which are separate records
    // of the same card.
    EXPECT_EQ(Find("Menu/Action0")->GetComponent<UIDeckCardSlot>()->slottedCard->id, 36);
    EXPECT_FALSE(menu->isDeckCardDragging);
    EXPECT_FALSE(strip->draggingCard->gameObject()->activeSelf());  // parked again
    EXPECT_NE(w.saver->saveData.deck1CardID->front(), 36);          // saved with the deck screen, not here
}

TEST_F(CollectionTest, ADropLandsOnTheFirstSlotOfItsKindUnderThePointer) {
    // Straight up, with no sideways movement, so the drags in this test lift their card and only
    // the place of the drop matters.
    const engine::Vector2 up{0, 12};
    Drag(8, up, CentreOf("Menu/Action1/Sticker"));  // a picture over the slot does not stop it
    EXPECT_EQ(w.decks->deck1[1]->id, 8);

    w.debug->debug = true;
    engine::LogCapture log;
    // The preset is given just the first support card. The second is then free to be lifted, as a
    // card already in the preset would not be.
    w.decks->altHand1 = {w.Find(DeckWorld::kSupportA)};
    // The drag looks for the card's view in the strip, so the support tab has to be shown and laid
    // out first.
    strip->ChangeCurrentTabState(1);
    w.engine->RunFrame();
    Drag(DeckWorld::kSupportB, up, CentreOf("Menu/Action0"));  // a support card on an action slot
    EXPECT_EQ(w.decks->deck1[0]->id, 0);
    EXPECT_TRUE(log.Contains("No card to apply"));

    strip->ChangeCurrentTabState(0);
    w.engine->RunFrame();
    engine::Preferences::SetInt("Tutorial", 0);  // during the tutorial an action card stays out
    Drag(61, up, CentreOf("Menu/Action0"));
    // Outside the tutorial a drop of an unused action card on this slot takes effect, so card 0
    // staying here comes from the preference alone.
    EXPECT_EQ(w.decks->deck1[0]->id, 0);
}

TEST_F(CollectionTest, ATraitDropIsSavedAtOnce) {
    auto other = savetest::Card(65);
    // The tab lists unlocked cards of its own kind, so the new card needs both the type and the
    // unlocked mark before it can be dragged.
    other->cardType = CardType::Trait;
    other->isUnlocked = true;
    w.cards->cards.push_back(other);
    strip->gameObject()->SetActive(false);  // a card unlocked meanwhile shows from the next time it is shown
    strip->gameObject()->SetActive(true);
    strip->ChangeCurrentTabState(2);
    w.engine->RunFrame();
    Drag(65, {0, 12}, CentreOf("Menu/Trait0"));
    EXPECT_EQ(w.decks->trait1->id, 65);
    // No save is called in between: a trait reaches the save record with the drop itself, whereas
    // an action card waits until the deck screen saves.
    EXPECT_EQ(w.saver->saveData.trait1ID, 65);
}

TEST_F(CollectionTest, ACardInThePresetIsNotLiftedAndATapOpensItsDetail) {
    auto* detail = UIUpgradeManager::Instance();
    // Card 3 sits in the fourth slot of the preset. Were it lifted, this drop would put it in the
    // first slot too and the deck would hold it twice.
    Drag(3, {0, 12}, CentreOf("Menu/Action0"));  // in the deck: it can only be replaced
    EXPECT_EQ(w.decks->deck1[0]->id, 0);
    EXPECT_FALSE(detail->upgradeCardScreen->activeSelf());  // a drag is not a tap

    // The position is read again after the drag, in case the strip has moved. Press and release at
    // the same point, with no movement between them, make a tap.
    const engine::Vector2 card = At(3);
    Step(card, true);
    Step(card, false);
    EXPECT_TRUE(detail->upgradeCardScreen->activeSelf());
    EXPECT_EQ(detail->currentCard->id, 3);
}

}  // namespace
