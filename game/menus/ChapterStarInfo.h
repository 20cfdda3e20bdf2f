#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The labels of the city map's star-goal panel: the chapter's title and its three goals.
class ChapterStarInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> star1;
    engine::Ref<engine::Text> star2;
    engine::Ref<engine::Text> star3;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("title", title);
        v("star1", star1);
        v("star2", star2);
        v("star3", star3);
    }
};

}  // namespace game
