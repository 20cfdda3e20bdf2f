/*
 * Hides the shop's purchaseNoWindow when its animator state ends; without a menu, shop or window
 * it does nothing.
 */
#include "game/menus/ShopCreditPurchase.h"

#include "game/menus/MainMenuCanvas.h"
#include "game/menus/ShopManager.h"

namespace game {

void ShopCreditPurchase::OnStateExit(engine::Animator&) {
    const MainMenuCanvas* menu = MainMenuCanvas::Instance();
    ShopManager* shop = menu ? menu->shopManager.TryGet() : nullptr;
    if (shop && shop->purchaseNoWindow) shop->purchaseNoWindow->SetActive(false);
}

}  // namespace game
