/*
 * Stores a material's properties in small lists searched by name, one list per kind of value.
 * Getters fall back to a default when the name is absent, while setters change the found entry or
 * append a new one. The main colour is the exception: it lives in its own field and is reached by
 * name through the colour methods.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {
// Linear search that returns a pointer into the list, or null. The pointer is valid only until the
// list next grows.
template <class List>
auto* FindNamed(List& list, std::string_view property) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == property; });
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

bool Material::HasProperty(std::string_view property) const {
    // True for kColor even on a material with empty lists, because that colour is a field.
    return property == kColor || FindNamed(floats, property) || FindNamed(colors, property) ||
           FindNamed(textures, property);
}

float Material::GetFloat(std::string_view property) const {
    const auto* p = FindNamed(floats, property);
    return p ? p->value : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto* p = FindNamed(floats, property))
        p->value = value;
    else
        floats.push_back({std::string(property), value});
}

Color Material::GetColor(std::string_view property) const {
    // Checked before the list, so SetColor and GetColor agree on the one field.
    if (property == kColor) return color;
    const auto* p = FindNamed(colors, property);
    return p ? p->value : Color{0, 0, 0, 0};
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == kColor)
        color = value;
    else if (auto* p = FindNamed(colors, property))
        p->value = value;
    else
        colors.push_back({std::string(property), value});
}

const MaterialTexture* Material::FindTexture(std::string_view property) const {
    return FindNamed(textures, property);
}

// Finds or creates the slot, so setting only an offset or scale also makes the property exist,
// with an empty texture name. Use the reference at once: a later new slot can move the vector's
// storage.
MaterialTexture& Material::TextureSlot(std::string_view property) {
    if (auto* p = FindNamed(textures, property)) return *p;
    MaterialTexture slot;
    slot.name = std::string(property);
    textures.push_back(std::move(slot));
    return textures.back();
}

std::string Material::GetTexture(std::string_view property) const {
    const auto* p = FindTexture(property);
    return p ? p->texture : std::string();
}

void Material::SetTexture(std::string_view property, std::string texture) {
    TextureSlot(property).texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto* p = FindTexture(property);
    return p ? p->offset : Vector2{};
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    TextureSlot(property).offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const auto* p = FindTexture(property);
    return p ? p->scale : Vector2{1, 1};
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    TextureSlot(property).scale = scale;
}

}  // namespace engine
