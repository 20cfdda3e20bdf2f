#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// The first-time hint of the shop's free daily pack: shown, it brings its gift into view.
class FirstTimeDaily : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> target;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("scrollRect", scrollRect);
        v("content", content);
        v("target", target);
    }

    void OnEnable() override;

private:
    engine::Routine BringIntoViewRoutine();
};

}  // namespace game
