/*
 * Puts the deck builder component classes into the engine's type registry under string names, and
 * gives some of them named methods as well. Each Register call starts a chain, and the Method
 * calls chained to it belong to the class just registered. Nothing is kept here: the entries go to
 * the single registry that TypeRegistry::Instance returns, so they do not exist until this
 * function has run.
 */
#include "game/deckbuilder/DeckbuilderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/deckbuilder/BoosterCardSlot.h"
#include "game/deckbuilder/BoosterPanelManager.h"
#include "game/deckbuilder/BoosterSelectionHandler.h"
#include "game/deckbuilder/CanvasCardCollectionCard.h"
#include "game/deckbuilder/CardCollectionCard.h"
#include "game/deckbuilder/CardCollectionCulling.h"
#include "game/deckbuilder/CardCollectionHandler.h"
#include "game/deckbuilder/CardCollectionPaging.h"
#include "game/deckbuilder/DeckBackButton.h"
#include "game/deckbuilder/DeckBuilderManager.h"
#include "game/deckbuilder/DeckCardSlot.h"
#include "game/deckbuilder/ScrollingCardCollection.h"
#include "game/deckbuilder/UICardSlot.h"
#include "game/deckbuilder/UIDeckCardSlot.h"
#include "game/deckbuilder/UIDeckManager.h"
#include "game/deckbuilder/UIUpgradeManager.h"
#include "game/deckbuilder/UpgradeButton.h"
#include "game/deckbuilder/UpgradeManager.h"
#include "game/deckbuilder/UpgradePanel.h"

namespace game {

// The names are plain strings, separate from the C++ identifiers beside them. Renaming a class or
// method in code leaves its string as it was, and the compiler does not check that the two agree.
void RegisterDeckbuilderTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // DeckSlot takes the button's number, 1 to 4, while LoadDeckSlot takes nothing and loads the
    // preset in use again.
    r.Register<UIDeckManager>("UIDeckManager")
        .Method("DeckSlot", &UIDeckManager::DeckSlot)
        .Method("LoadDeckSlot", &UIDeckManager::LoadDeckSlot);
    r.Register<UIDeckCardSlot>("UIDeckCardSlot");
    r.Register<ScrollingCardCollection>("ScrollingCardCollection")
        .Method("ChangeCurrentTabState", &ScrollingCardCollection::ChangeCurrentTabState);
    r.Register<CanvasCardCollectionCard>("CanvasCardCollectionCard");
    r.Register<UIUpgradeManager>("UIUpgradeManager")
        .Method("UpgradeCard", &UIUpgradeManager::UpgradeCard)
        .Method("UpgradePanelCloseButtonPressed", &UIUpgradeManager::UpgradePanelCloseButtonPressed)
        .Method("TurnOffUpdageCardScreen", &UIUpgradeManager::TurnOffUpdageCardScreen);
    r.Register<DeckBuilderManager>("DeckBuilderManager")
        .Method("DeckSlot", &DeckBuilderManager::DeckSlot)
        .Method("RepopulateDeck", &DeckBuilderManager::RepopulateDeck);
    r.Register<DeckCardSlot>("DeckCardSlot");
    r.Register<DeckBackButton>("DeckBackButton");
    // The cast names the exact signature, one int and no result, so the address is definite even
    // where PopulateCollection has other overloads.
    r.Register<CardCollectionHandler>("CardCollectionHandler")
        .Method("PopulateCollection",
                static_cast<void (CardCollectionHandler::*)(int)>(&CardCollectionHandler::PopulateCollection))
        .Method("NextCollectionPage", &CardCollectionHandler::NextCollectionPage)
        .Method("PreviousCollectionPage", &CardCollectionHandler::PreviousCollectionPage);
    r.Register<CardCollectionCard>("CardCollectionCard");
    r.Register<CardCollectionPaging>("CardCollectionPaging");
    r.Register<CardCollectionCulling>("CardCollectionCulling");
    r.Register<UpgradeManager>("UpgradeManager")
        .Method("CloseUpgradeScreen", &UpgradeManager::CloseUpgradeScreen)
        .Method("BackToDeck", &UpgradeManager::BackToDeck);
    r.Register<UpgradePanel>("UpgradePanel")
        .Method("MovePanelRight", &UpgradePanel::MovePanelRight)
        .Method("MovePanelLeft", &UpgradePanel::MovePanelLeft)
        .Method("LerpToAnchor", &UpgradePanel::LerpToAnchor)
        .Method("ResetPosition", &UpgradePanel::ResetPosition)
        .Method("ResetXP", &UpgradePanel::ResetXP);
    r.Register<UpgradeButton>("UpgradeButton");
    r.Register<BoosterPanelManager>("BoosterPanelManager");
    r.Register<BoosterCardSlot>("BoosterCardSlot");
    // UICardSlot does not declare these two methods itself but inherits them, so each address has
    // the type of a pointer to a member of the base class that declares it, and Method has to
    // accept that.
    r.Register<UICardSlot>("UICardSlot")
        .Method("IncrementSelectionCount", &UICardSlot::IncrementSelectionCount)
        .Method("DecrementSelectionCount", &UICardSlot::DecrementSelectionCount);
    r.Register<BoosterSelectionHandler>("BoosterSelectionHandler");
}

}  // namespace game
