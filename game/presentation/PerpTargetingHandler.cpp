/*
 * Shows reusable target markers at perps' positions. The five setters differ only in the marker
 * array they pass to Place, where the icon id picks the marker. A marker stays up until
 * ResetTargets hides it or a later call moves it.
 */
#include "game/presentation/PerpTargetingHandler.h"

#include <string>

#include "engine/platform/Log.h"

namespace game {

void PerpTargetingHandler::Place(Markers& markers, engine::Vector3 pos, int iconId) {
    // An empty slot counts like an id out of range: a warning, and no marker changes.
    if (iconId < 0 || iconId >= static_cast<int>(markers.size()) || !markers[static_cast<size_t>(iconId)]) {
        engine::Log::Warning("PerpTargetingHandler: no target marker " + std::to_string(iconId) +
                             "; the pick is not marked");
        return;
    }
    engine::GameObject* marker = markers[static_cast<size_t>(iconId)].TryGet();
    // With the default offsets, a perp at (2, 0, 5) puts the marker at (2, 4.5, 4.75). A repeated
    // call with the same position leaves a visible marker on, so it does not appear anew.
    const engine::Vector3 wanted = pos + engine::Vector3{xOffset, yOffset, zOffset};
    // Hidden first when it moves, so that it shows anew.
    if (marker->transform()->position() != wanted) marker->SetActive(false);
    marker->transform()->SetPosition(wanted);
    marker->SetActive(true);
}

void PerpTargetingHandler::SetTarget(engine::Vector3 pos, int iconId) {
    Place(targetIcons, pos, iconId);
}

void PerpTargetingHandler::SetShotgunTarget(engine::Vector3 pos, int iconId) {
    Place(shotgunTargetIcons, pos, iconId);
}

void PerpTargetingHandler::SetSnubGunTarget(engine::Vector3 pos, int iconId) {
    Place(snubGunTargetIcons, pos, iconId);
}

void PerpTargetingHandler::SetSniperTargetIcons(engine::Vector3 pos, int iconId) {
    Place(sniperTargetIcons, pos, iconId);
}

void PerpTargetingHandler::SetMeleetargetIcons(engine::Vector3 pos, int iconId) {
    Place(meleeTargetIcons, pos, iconId);
}

void PerpTargetingHandler::ResetTargets() {
    for (Markers* markers :
         {&targetIcons, &shotgunTargetIcons, &snubGunTargetIcons, &sniperTargetIcons, &meleeTargetIcons})
        for (const auto& ref : *markers)
            if (engine::GameObject* marker = ref.TryGet()) {
                marker->SetActive(false);
                marker->transform()->SetPosition({0, 0, 0});
            }
}

}  // namespace game
