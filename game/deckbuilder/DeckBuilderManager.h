#pragma once
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "game/deckbuilder/DeckCardSlot.h"
#include "game/deckbuilder/DeckPresets.h"

namespace game {

class UpgradeManager;

// The world-space deck builder: the action, support and interrogation rows of the preset in use, the
// four preset buttons, and the swap control that brings the support row to the front and back. It
// loads, compares and saves the presets as the canvas deck screen does.
class DeckBuilderManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<DeckCardSlot>> cardSlots;       // the action row
    std::vector<engine::Ref<DeckCardSlot>> secondarySlots;  // SpecialAction cards
    std::vector<engine::Ref<DeckCardSlot>> interrogationSlots;
    std::vector<engine::Ref<engine::Button>> deckSlots;  // index = preset
    engine::Ref<engine::GameObject> swapToSecondaryObject;
    engine::Ref<engine::Transform> topActionCards;
    engine::Ref<engine::Transform> bottomActionCards;
    engine::Ref<engine::Transform> topSecondaryCards;
    engine::Ref<engine::Transform> bottomSecondaryCards;
    engine::AnimationCurve yAnimCurve;  // the height of the row that goes to the back
    engine::Ref<UpgradeManager> upgradeManager;
    bool toggleSwap = false;  // the support row is in front
    bool isInTransition = false;
    engine::Vector3 topActionCardsOriginPos;
    engine::Vector3 topActionCardsOriginScale;
    engine::Vector3 topSecondaryCardsOriginPos;
    engine::Vector3 topSecondaryCardsOriginScale;
    engine::Vector3 bottomActionCardsOriginPos;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("cardSlots", cardSlots);
        v("secondarySlots", secondarySlots);
        v("interrogationSlots", interrogationSlots);
        v("deckSlots", deckSlots);
        v("swapToSecondaryObject", swapToSecondaryObject);
        v("topActionCards", topActionCards);
        v("bottomActionCards", bottomActionCards);
        v("topSecondaryCards", topSecondaryCards);
        v("bottomSecondaryCards", bottomSecondaryCards);
        v("yAnimCurve", yAnimCurve);
        v("upgradeManager", upgradeManager);
    }

    // Records the rows' places, loads, fills the upgrade screen's cards and marks the preset's button.
    void Awake() override;
    // Whenever it is shown it loads again and fills the upgrade screen's cards afresh: it may have been
    // created with its scene before the save was read, and it must never show (and copy back) what the
    // canvas deck screen has changed and saved since.
    void OnEnable() override;
    void OnDisable() override;
    // A press on the swap control swaps the rows.
    void Update() override;

    void DeckSlot(int slot);
    void RepopulateDeck();
    void LoadDeck();
    void SaveDeck();
    void CheckDeckAgainstSlots();
    void UpdateDeckSlotVisuals();

    engine::Routine SwapToSecondary();
    engine::Routine MoveBottomRow(bool isToggle);
    engine::Routine MoveBottomSecondaryRow(bool isToggle);

private:
    DeckRows Rows() const;
    engine::Routine MoveRow(engine::Ref<engine::Transform> row, engine::Vector3 target);
    engine::Vector3 RaisedPlace() const;
};

}  // namespace game
