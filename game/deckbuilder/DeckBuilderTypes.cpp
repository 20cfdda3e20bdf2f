/*
 * Registers UIUpgradeManager and its close method under text names, so that both can be looked up
 * by name.
 */
#include "game/deckbuilder/DeckBuilderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/deckbuilder/UIUpgradeManager.h"

namespace game {

void RegisterDeckBuilderTypes() {
    engine::TypeRegistry::Instance()
        .Register<UIUpgradeManager>("UIUpgradeManager")
        .Method("UpgradePanelCloseButtonPressed", &UIUpgradeManager::UpgradePanelCloseButtonPressed);
}

}  // namespace game
