#pragma once
#include <memory>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// Brings the game up from the scene "Init": data, the menu (or the tutorial on a first start), the
// save, the hero's models, then the decks and the player, while the bar fills a quarter per stage.
class InitialLoadingManager : public engine::Behaviour {
public:
    engine::Ref<engine::Image> loadingBar;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::GameObject> slider;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("loadingBar", loadingBar);
        v("loadingText", loadingText);
        v("slider", slider);
    }

    void Awake() override;

private:
    engine::Routine InitialLoadingRoutine();
    void ShowProgress(float fill);
};

}  // namespace game
