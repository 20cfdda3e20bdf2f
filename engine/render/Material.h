#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"

namespace engine {

struct MaterialFloat {
    std::string name;
    float value = 0;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("value", value);
    }
};

struct MaterialColor {
    std::string name;
    Color value;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("value", value);
    }
};

// A texture slot ("_MainTex"): the texture's asset name and how it is placed.
struct MaterialTexture {
    std::string name;
    std::string texture;
    Vector2 offset;
    Vector2 scale{1, 1};
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("texture", texture);
        v("offset", offset);
        v("scale", scale);
    }
};

// How a renderer looks: a colour and named properties. Held by std::shared_ptr: a renderer's shared
// material is the same object for everyone who uses it, so a change shows on all of them.
struct Material {
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kColor = "_Color";

    std::string name;
    Color color;  // also the "_Color" property
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;
    std::vector<MaterialTexture> textures;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("color", color);
        v("floats", floats);
        v("colors", colors);
        v("textures", textures);
    }

    bool HasProperty(std::string_view property) const;
    // An absent property reads as 0, a transparent black or an empty texture name.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    std::string GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string texture);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);

    std::string mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::string texture) { SetTexture(kMainTexture, std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }

private:
    const MaterialTexture* FindTexture(std::string_view property) const;
    MaterialTexture& TextureSlot(std::string_view property);
};

}  // namespace engine
