#pragma once
// Named assets the game refers to, read once per engine from <contentDir>/assets.json on first use.
//
// The file is one JSON object. Every section is optional; every entry needs a name, unique in its section:
//   {
//     "clips":     [{"name": "MainMenuMusic", "length": 96.5}],   length in seconds, required, >= 0
//     "sprites":   ["CardBack", "ButtonBlue"],
//     "atlases":   [{"name": "PerpAtlas", "regions": ["head_01", "torso_01"]}],
//     "materials": [{"name": "FightBackground", "color": {"r": 1, "g": 1, "b": 1, "a": 1},
//                    "textures": [{"name": "_MainTex", "texture": "Alley"}]}]
//   }
// A material takes the fields of engine::Material (name, color, floats, colors, textures), all but the
// name optional. Unknown members, wrong types, missing names or lengths and duplicate names reject the
// whole file; each problem is logged with the file and its place ("clips[2].length: ...").
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/loop/Engine.h"
#include "engine/render/Material.h"

namespace engine {

class Assets final : public EngineSystem {
public:
    explicit Assets(Engine& engine);
    // The assets of the current engine.
    static Assets& Current();

    // Replaces the assets with the file's. On failure (logged) they stay as they were. After either,
    // the default file is no longer read on its own.
    bool LoadFile(const std::string& path);
    // The same from text already read; `label` names it in messages.
    bool LoadText(std::string_view text, const std::string& label);

    // The shared clip of that name. Null for an empty name (an unassigned clip, silently) or an unknown
    // one (logged once per name).
    std::shared_ptr<AudioClip> FindClip(std::string_view name);
    bool HasSprite(std::string_view name);
    // The region names of an atlas; null when there is no atlas of that name.
    const std::vector<std::string>* FindAtlas(std::string_view name);
    bool HasAtlasRegion(std::string_view atlas, std::string_view region);
    // The shared material of that name; null and logged once per name when unknown.
    std::shared_ptr<Material> FindMaterial(std::string_view name);
    // Makes a material built in code findable by its name. False (logged) for an empty or taken name.
    bool AddMaterial(std::shared_ptr<Material> material);

    // The file the assets came from, empty before anything was loaded.
    const std::string& SourceLabel() const { return label_; }

private:
    void EnsureLoaded();
    void ReportMissing(std::string_view kind, std::string_view name);

    std::string defaultPath_;
    bool loaded_ = false;
    std::string label_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> sprites_;
    std::map<std::string, std::vector<std::string>, std::less<>> atlases_;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
