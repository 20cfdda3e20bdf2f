/*
 * Swaps a renderer's shared materials for one of three named sets and remembers which set was
 * asked for last. The public switches only pick a list and its version; Switch does the lookup and
 * the assignment, and OnDestroy hands the last version on to the ModelManager.
 */
#include "game/presentation/ModelMaterialChange.h"

#include "engine/platform/Log.h"
#include "engine/render/Assets.h"
#include "game/presentation/ModelManager.h"

namespace game {

void ModelMaterialChange::Switch(const std::vector<std::string>& set, KorvanModelVersion version) {
    if (engine::Renderer* renderer = meshRenderer.TryGet()) {
        // Work starts from the materials now in use, so a slot that gets no replacement keeps what
        // it has.
        newMats = renderer->sharedMaterials();
        // A set shorter than the renderer's slots leaves the remaining slots as they are.
        if (set.size() < newMats.size())
            engine::Log::Warning("ModelMaterialChange: the " + engine::EnumName(version) + " set has " +
                                 std::to_string(set.size()) + " materials for " + std::to_string(newMats.size()) +
                                 " slots");
        // A name that finds no material also leaves its slot alone. With 3 slots and 2 names, only
        // slots 0 and 1 are looked up.
        for (size_t i = 0; i < newMats.size() && i < set.size(); ++i)
            if (auto material = engine::Assets::Current().FindMaterial(set[i])) newMats[i] = std::move(material);
        renderer->SetSharedMaterials(newMats);
    }
    // Recorded even when there is no renderer, so OnDestroy still reports the version that was
    // requested.
    korvanModelVersion = version;
}

void ModelMaterialChange::SwitchToCelShaded() {
    Switch(celShadedMaterials, KorvanModelVersion::CelShadedTextured);
}

void ModelMaterialChange::SwitchToUntexturedCelShaded() {
    Switch(untexturedCelShadedMaterials, KorvanModelVersion::CelShadedUntextured);
}

void ModelMaterialChange::SwitchToRealistic() {
    Switch(realisticMaterials, KorvanModelVersion::Realistic);
}

void ModelMaterialChange::OnDestroy() {
    if (ModelManager* models = ModelManager::Instance()) models->ChangeMainMenuKorvan(korvanModelVersion);
}

}  // namespace game
