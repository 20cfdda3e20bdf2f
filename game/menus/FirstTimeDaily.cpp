/*
 * Waits one frame after being enabled, then has ShopShortcut scroll the view to the hint's target.
 */
#include "game/menus/FirstTimeDaily.h"

#include "game/menus/ShopShortcut.h"

namespace game {

void FirstTimeDaily::OnEnable() {
    StartCoroutine(BringIntoViewRoutine());
}

engine::Routine FirstTimeDaily::BringIntoViewRoutine() {
    co_await engine::NextFrame{};
    ShopShortcut::SnapToTarget(scrollRect.TryGet(), content.TryGet(), target.TryGet());
}

}  // namespace game
