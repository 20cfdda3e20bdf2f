#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The target markers shown on perps while a card is dragged: one array per kind of weapon, a marker per
// pick of the drag.
class PerpTargetingHandler : public MonoSingleton<PerpTargetingHandler> {
public:
    using Markers = std::vector<engine::Ref<engine::GameObject>>;
    Markers targetIcons;
    Markers shotgunTargetIcons;
    Markers snubGunTargetIcons;
    Markers sniperTargetIcons;
    Markers meleeTargetIcons;
    float xOffset = 0;
    float yOffset = 4.5f;
    float zOffset = -0.25f;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("targetIcons", targetIcons);
        v("shotgunTargetIcons", shotgunTargetIcons);
        v("snubGunTargetIcons", snubGunTargetIcons);
        v("sniperTargetIcons", sniperTargetIcons);
        v("meleeTargetIcons", meleeTargetIcons);
        v("xOffset", xOffset);
        v("yOffset", yOffset);
        v("zOffset", zOffset);
    }

    // Marker `iconId` of one array shown at the perp's position plus the offset.
    void SetTarget(engine::Vector3 pos, int iconId);
    void SetShotgunTarget(engine::Vector3 pos, int iconId);
    void SetSnubGunTarget(engine::Vector3 pos, int iconId);
    void SetSniperTargetIcons(engine::Vector3 pos, int iconId);
    void SetMeleetargetIcons(engine::Vector3 pos, int iconId);
    // Hides every marker.
    void ResetTargets();

private:
    void Place(Markers& markers, engine::Vector3 pos, int iconId);
};

}  // namespace game
