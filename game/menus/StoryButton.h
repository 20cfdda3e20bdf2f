#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A story's header in the city map's list; the map fills it in.
class StoryButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lockedObject;
    engine::Ref<engine::GameObject> unlockedObject;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> storyDescriptionText;
    engine::Ref<engine::Text> completeStoryText;  // the unlock description of a locked story
    engine::Ref<engine::Button> easyButton;
    engine::Ref<engine::Button> mediumButton;  // switched on when the story has Medium
    engine::Ref<engine::Button> hardButton;    // switched on when it has Hard
    engine::Ref<engine::Image> artwork;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("lockedObject", lockedObject);
        v("unlockedObject", unlockedObject);
        v("titleText", titleText);
        v("storyDescriptionText", storyDescriptionText);
        v("completeStoryText", completeStoryText);
        v("easyButton", easyButton);
        v("mediumButton", mediumButton);
        v("hardButton", hardButton);
        v("artwork", artwork);
    }
};

}  // namespace game
