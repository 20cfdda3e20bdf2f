#pragma once
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "game/core/MonoSingleton.h"
#include "game/presentation/BaseEnvironment.h"

namespace game {

class PerpManager;

// Layout markers placed in the scene; only hidden at clean-up.
struct LayoutVariations {
    std::vector<engine::Ref<engine::GameObject>> perpTransforms;

    template <class V>
    void Reflect(V& v) {
        v("perpTransforms", perpTransforms);
    }
};

struct EnvironmentLayout {
    engine::Ref<engine::GameObject> layoutRoot;
    std::vector<LayoutVariations> layoutVariations;

    template <class V>
    void Reflect(V& v) {
        v("layoutRoot", layoutRoot);
        v("layoutVariations", layoutVariations);
    }
};

// A backdrop: entry 0 of the manager's list is the fight's, entry 1 the cut-scene's.
struct EnvironmentReferences {
    EnvironmentType environmentType = EnvironmentType::NotSet;  // not read
    engine::Ref<engine::GameObject> rootObject;
    engine::Ref<engine::Renderer> backgroundRenderer;

    template <class V>
    void Reflect(V& v) {
        v("environmentType", environmentType);
        v("rootObject", rootObject);
        v("backgroundRenderer", backgroundRenderer);
    }
};

// Builds the scene of a fight: the backdrop, a layout for the number of figures and every figure at
// its place; swings it into view with its ambience when the player continues from the loading screen.
class EnvironmentManager : public MonoSingleton<EnvironmentManager> {
public:
    std::vector<EnvironmentLayout> environmentLayout;
    std::vector<EnvironmentReferences> environmentReferences;
    std::shared_ptr<BaseEnvironment> loadingEnvironment;   // the last fight set-up's record
    std::shared_ptr<BaseEnvironment> cutSceneEnvironment;  // the last cut-scene set-up's record
    engine::Vector3 onScreenPos{0.43f, 8.7f, 154.13f};
    engine::Vector3 onScreenRot{24, 180, 0};
    bool isOutideEnvironment = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("environmentLayout", environmentLayout);
        v("environmentReferences", environmentReferences);
        v("onScreenPos", onScreenPos);
        v("onScreenRot", onScreenRot);
        v("isOutideEnvironment", isOutideEnvironment);
    }

    // The fight set-up: `perps` are the spawned perps and civilians in spawn order.
    void SetUpEnvironment(const std::vector<engine::Ref<PerpManager>>& perps, int environmentID,
                          engine::Vector3 environmentPos = {});
    void SetUpEnvironmentForCutscene(int environmentID, engine::Vector3 environmentPos);
    void MoveEnvironmentOnScreen();
    void CleanUpEnvironment();
    // Shows or hides the plate of every generated perp.
    void ToggleNameplate(bool active);

private:
    void ShowBackdrop(const BaseEnvironment& environment, engine::Vector3 environmentPos);
    // A layout of the family for that many figures, at random; null when the family is empty.
    const PerpLayoutPosition* PickLayout(const BaseEnvironment& environment, size_t figures);
    // Each figure under this object at its place: entry i of the layout, else a place in a row.
    void PlaceFigures(const std::vector<engine::Ref<PerpManager>>& perps, const PerpLayoutPosition* layout);
    static engine::Vector3 FallbackPosition(size_t figure);
    // One log line per environment and figure count (-1: the id itself is unknown).
    void ReportOnce(int environmentID, int figures, const std::string& text);

    std::set<std::pair<int, int>> reported_;
};

}  // namespace game
