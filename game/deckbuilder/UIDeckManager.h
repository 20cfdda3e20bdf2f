#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "game/deckbuilder/DeckPresets.h"
#include "game/deckbuilder/UIDeckCardSlot.h"

namespace game {

// The deck screen: the four preset buttons and the slots of the preset in use, loaded from the save
// record, copied back into the hero's live lists and saved.
class UIDeckManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIDeckCardSlot>> actionDeckSlots;
    std::vector<engine::Ref<UIDeckCardSlot>> supportDeckSlots;  // SpecialAction cards
    engine::Ref<UIDeckCardSlot> traitDeckSlot;
    std::vector<engine::Ref<UIDeckCardSlot>> interrogationDeckSlots;
    std::vector<engine::Ref<engine::Button>> deckSlots;        // phone layout, index = preset
    std::vector<engine::Ref<engine::Button>> deckSlotsTablet;  // tablet layout; either may be empty

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("actionDeckSlots", actionDeckSlots);
        v("supportDeckSlots", supportDeckSlots);
        v("traitDeckSlot", traitDeckSlot);
        v("interrogationDeckSlots", interrogationDeckSlots);
        v("deckSlots", deckSlots);
        v("deckSlotsTablet", deckSlotsTablet);
    }

    // Loads at creation, and again whenever it is shown: it may have been created with its scene before
    // the save was read, and it must never show (and copy back) what the world-space deck builder has
    // changed and saved since. The preset buttons then mark the preset in use.
    void Awake() override;
    void OnEnable() override;
    // Saves whenever it is hidden.
    void OnDisable() override;

    // A preset button: 1 to 4.
    void DeckSlot(int slot);
    void LoadDeckSlot();
    void LoadDeck();
    void SaveDeck();
    void CheckDeckAgainstSlots();
    void UpdateDeckSlotVisuals();

private:
    DeckRows Rows() const;
};

}  // namespace game
