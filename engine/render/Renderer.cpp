/*
 * Keeps three lists in step, one entry per slot: names, the materials in use, and the copies this
 * renderer made for itself. Names are what Reflect exposes, so each access first goes through
 * Resolve, which looks materials up again only when the names have changed. Setting materials
 * directly rewrites the names and marks them as resolved.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Assets.h"

namespace engine {

void Renderer::Resolve() const {
    // The names may have been written by a scene file or a copy since the last look.
    if (resolvedNames_ == materialNames_) return;
    // Any change of names rebuilds all slots, so private copies are dropped even where a slot's
    // name stayed the same.
    materials_.assign(materialNames_.size(), nullptr);
    ownCopies_.assign(materialNames_.size(), nullptr);
    for (size_t i = 0; i < materialNames_.size(); ++i)
        materials_[i] =
            materialNames_[i].empty() ? nullptr : Assets::Current().FindMaterial(materialNames_[i]);
    resolvedNames_ = materialNames_;
}

const std::vector<std::shared_ptr<Material>>& Renderer::sharedMaterials() const {
    Resolve();
    return materials_;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    // Brings ownCopies_ up to date with the names first, as it is compared with the new list
    // below.
    Resolve();
    materialNames_.clear();
    for (const auto& m : list) materialNames_.push_back(m ? m->name : std::string());
    // Without this the next Resolve would replace the given objects with those found by name.
    resolvedNames_ = materialNames_;
    // A slot stays this renderer's own only if it is handed back its own copy.
    std::vector<std::shared_ptr<Material>> own(list.size());
    for (size_t i = 0; i < list.size() && i < ownCopies_.size(); ++i)
        if (list[i] && list[i] == ownCopies_[i]) own[i] = list[i];
    materials_ = std::move(list);
    ownCopies_ = std::move(own);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    const auto& list = sharedMaterials();
    return list.empty() ? nullptr : list.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    auto list = sharedMaterials();
    if (list.empty())
        list.push_back(std::move(value));
    else
        list.front() = std::move(value);
    SetSharedMaterials(std::move(list));
}

std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
    auto& current = materials_[slot];
    if (!current || current == ownCopies_[slot]) return current;
    // The copy has the same name, so materialNames_ still matches and Resolve leaves it in place.
    // As current is a reference, this also updates the slot.
    current = std::make_shared<Material>(*current);
    ownCopies_[slot] = current;
    return current;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    Resolve();
    for (size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    return materials_;
}

std::shared_ptr<Material> Renderer::material() {
    Resolve();
    return materials_.empty() ? nullptr : OwnCopy(0);
}

}  // namespace engine
