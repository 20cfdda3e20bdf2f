#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

// What every drawn thing has: the enabled flag, materials and its place in the drawing order.
//
// Materials are assets shared between renderers; a scene file names them ("materials": ["Alley"]) and
// they are found through Assets. sharedMaterial()/sharedMaterials() give those shared objects, so a
// change shows on every renderer that uses them. material()/materials() give this renderer its own
// copies, made on first access and kept while the slot holds them. A copy keeps the asset's name; a
// copied object (Instantiate) starts from the named assets again, not from this renderer's copies.
class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    // The first slot; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first slot, adding it when the list is empty.
    void SetSharedMaterial(std::shared_ptr<Material> value);

    std::vector<std::shared_ptr<Material>> materials();
    std::shared_ptr<Material> material();
    // The names the materials are found by, one per slot.
    const std::vector<std::string>& materialNames() const { return materialNames_; }

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("materials", materialNames_);
        v("sortingLayerName", sortingLayerName);
        v("sortingOrder", sortingOrder);
    }

protected:
    Renderer() = default;

private:
    void Resolve() const;
    std::shared_ptr<Material> OwnCopy(size_t slot);

    std::vector<std::string> materialNames_;
    mutable std::vector<std::string> resolvedNames_;
    mutable std::vector<std::shared_ptr<Material>> materials_;
    mutable std::vector<std::shared_ptr<Material>> ownCopies_;
};

}  // namespace engine
