/*
 * Opens the shop, then one frame later moves the scroll content so that the target area comes into
 * view.
 */
#include "game/menus/ShopShortcut.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/menus/MainMenuCanvas.h"

namespace game {

void ShopShortcut::OnShortcutButtonPressed() {
    if (MainMenuCanvas* menu = mainMenuCanvas.TryGet()) menu->ShowShop(false);
    // The snap waits a frame so that the shop just shown can take part in the layout that the
    // positions are read from.
    StartCoroutine(MoveScrollRectRoutine());
}

engine::Vector2 ShopShortcut::GetSnapToPositionToBringChildIntoView(engine::ScrollRect& scrollRect,
                                                                    engine::RectTransform& child) {
    engine::Canvas::ForceUpdateCanvases();
    const engine::RectTransform* viewport =
        scrollRect.viewport ? scrollRect.viewport.TryGet() : scrollRect.GetComponent<engine::RectTransform>();
    const float viewportY = viewport ? viewport->transform()->localPosition.y : 0;
    // The content moves opposite to the child: with the viewport at 0 and the child at y -600,
    // content goes to y 600. The x is fixed.
    return {23.9f, -(viewportY + child.transform()->localPosition.y)};
}

void ShopShortcut::SnapToTarget(engine::ScrollRect* scrollRect, engine::RectTransform* content,
                                engine::RectTransform* target) {
    if (!scrollRect || !content || !target) return;
    const engine::Vector2 at = GetSnapToPositionToBringChildIntoView(*scrollRect, *target);
    content->transform()->localPosition = {at.x, at.y, 0};
}

engine::Routine ShopShortcut::MoveScrollRectRoutine() {
    co_await engine::NextFrame{};
    SnapToTarget(scrollRect.TryGet(), content.TryGet(), target.TryGet());
}

}  // namespace game
