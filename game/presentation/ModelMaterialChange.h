#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "game/presentation/KorvanModelVersion.h"

namespace game {

// Switches one renderer of the hero or bike model between its three material sets, one material per
// slot of the renderer.
class ModelMaterialChange : public engine::Behaviour {
public:
    std::vector<std::string> realisticMaterials;
    std::vector<std::string> celShadedMaterials;
    std::vector<std::string> untexturedCelShadedMaterials;
    engine::Ref<engine::Renderer> meshRenderer;
    std::vector<std::shared_ptr<engine::Material>> newMats;
    KorvanModelVersion korvanModelVersion = KorvanModelVersion::Realistic;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("realisticMaterials", realisticMaterials);
        v("celShadedMaterials", celShadedMaterials);
        v("untexturedCelShadedMaterials", untexturedCelShadedMaterials);
        v("meshRenderer", meshRenderer);
        v("korvanModelVersion", korvanModelVersion);
    }

    void SwitchToCelShaded();
    void SwitchToUntexturedCelShaded();
    void SwitchToRealistic();
    // The menu's models take over the set this one held.
    void OnDestroy() override;

private:
    void Switch(const std::vector<std::string>& set, KorvanModelVersion version);
};

}  // namespace game
