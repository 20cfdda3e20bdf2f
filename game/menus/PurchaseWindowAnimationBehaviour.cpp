/*
 * Closes the shop's purchase window when its animator state ends, and does nothing if the menu or
 * shop is absent.
 */
#include "game/menus/PurchaseWindowAnimationBehaviour.h"

#include "game/menus/MainMenuCanvas.h"
#include "game/menus/ShopManager.h"

namespace game {

void PurchaseWindowAnimationBehaviour::OnStateExit(engine::Animator&) {
    const MainMenuCanvas* menu = MainMenuCanvas::Instance();
    if (ShopManager* shop = menu ? menu->shopManager.TryGet() : nullptr) shop->TurnOffPurchaseWindow();
}

}  // namespace game
