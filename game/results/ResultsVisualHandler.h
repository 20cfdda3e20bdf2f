#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The older results panel. Nothing fills or shows it; every story cutscene hides it as it starts.
class ResultsVisualHandler : public MonoSingleton<ResultsVisualHandler> {
public:
    engine::Ref<engine::GameObject> resultsUI;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("resultsUI", resultsUI);
    }

    void HideResultsScreen();
};

}  // namespace game
