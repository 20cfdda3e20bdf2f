#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "game/deckbuilder/DeckSlotView.h"

namespace game {

// The slots of one deck builder, by kind; slot i of a kind stands for entry i of the current preset's
// list of that kind.
struct DeckRows {
    std::vector<DeckSlotView*> action;
    std::vector<DeckSlotView*> support;
    std::vector<DeckSlotView*> interrogation;
    DeckSlotView* trait = nullptr;  // the canvas screen's; the world-space builder has none
};

// The load, compare and save that both deck builders make of the preset in use (Player.currentDeck):
// the slots are filled from the save record, the slots' cards go back into the hero's live lists, and
// the game is saved.
class DeckPresets {
public:
    // Fills the rows from the save record, gives the saved card progress back to the card table, then
    // compares. A preset with no saved interrogation cards is given the core ones (all four presets are),
    // saved and loaded again, once.
    static void LoadDeck(const DeckRows& rows);
    // Where a slot holds a card and the live list's entry at its place is another card, the entry
    // becomes the slot's card. The trait is not compared: a trait drop sets it at once.
    static void CheckDeckAgainstSlots(const DeckRows& rows);
    // After the tutorial the slots are compared first; then the game is saved.
    static void SaveDeck(const DeckRows& rows);
    // A preset button, 1 to 4: saves the preset left, makes `slot` - 1 the preset in use (any other
    // value keeps it) and loads it.
    static void DeckSlot(int slot, const DeckRows& rows);
    // Every button interactable but the preset in use's; an empty array is left alone.
    static void UpdateDeckSlotVisuals(const std::vector<engine::Ref<engine::Button>>& buttons);

private:
    static void LoadDeck(const DeckRows& rows, bool mayRepair);
};

}  // namespace game
