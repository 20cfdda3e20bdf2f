#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class MainMenuCanvas;

// A button that opens the shop and scrolls its list so that one area comes into view.
class ShopShortcut : public engine::Behaviour {
public:
    engine::Ref<MainMenuCanvas> mainMenuCanvas;
    engine::Ref<engine::ScrollRect> scrollRect;  // may be unassigned: the shop is shown, not scrolled
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> target;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("mainMenuCanvas", mainMenuCanvas);
        v("scrollRect", scrollRect);
        v("content", content);
        v("target", target);
    }

    void OnShortcutButtonPressed();
    // Where the scroll view's content goes to bring the child into view, once the layouts are up to date.
    static engine::Vector2 GetSnapToPositionToBringChildIntoView(engine::ScrollRect& scrollRect,
                                                                 engine::RectTransform& child);
    // Moves `content` so that `target` comes into view (the shop's gift hints do the same).
    static void SnapToTarget(engine::ScrollRect* scrollRect, engine::RectTransform* content,
                             engine::RectTransform* target);

private:
    engine::Routine MoveScrollRectRoutine();
};

}  // namespace game
