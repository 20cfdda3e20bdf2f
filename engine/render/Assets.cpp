/*
 * Loads the asset list and answers lookups by name. Text is read into plain entry records, checked
 * as a whole, and only then moved into the maps, so a rejected file changes none of them. Lookups
 * first make sure that a load has been tried, and fall back on the default file if not. Failed
 * clip and material lookups go through one report set, which limits each to one warning until the
 * next successful load.
 */
#include "engine/render/Assets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"

namespace engine {

namespace {

struct ClipEntry {
    std::string name;
    float length = std::numeric_limits<float>::quiet_NaN();  // JSON has no NaN: still NaN means absent
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("length", length);
    }
};

struct AtlasEntry {
    std::string name;
    std::vector<std::string> regions;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("regions", regions);
    }
};

struct AssetsFile {
    std::vector<ClipEntry> clips;
    std::vector<std::string> sprites;
    std::vector<AtlasEntry> atlases;
    std::vector<Material> materials;
    template <class V>
    void Reflect(V& v) {
        v("clips", clips);
        v("sprites", sprites);
        v("atlases", atlases);
        v("materials", materials);
    }
};

// Builds the place shown in messages: At("clips", 2) gives "clips[2]".
std::string At(const char* section, size_t i) {
    return std::string(section) + "[" + std::to_string(i) + "]";
}

// The checks the field reader cannot make: required values and unique names.
void Check(const AssetsFile& file, std::vector<std::string>& errors) {
    // An empty name is never put in `seen`, so two unnamed entries are both reported as nameless,
    // not as duplicates.
    auto checkName = [&](std::set<std::string, std::less<>>& seen, const std::string& name,
                         const std::string& at) {
        if (name.empty())
            errors.push_back(at + ": needs a name");
        else if (!seen.insert(name).second)
            errors.push_back(at + ": the name \"" + name + "\" is used twice");
    };
    std::set<std::string, std::less<>> seen;
    for (size_t i = 0; i < file.clips.size(); ++i) {
        const auto& c = file.clips[i];
        checkName(seen, c.name, At("clips", i));
        // NaN < 0 is false, so without this test an absent length would pass the check below.
        if (std::isnan(c.length))
            errors.push_back(At("clips", i) + ".length: needs the clip's length in seconds");
        else if (c.length < 0)
            errors.push_back(At("clips", i) + ".length: must not be negative");
    }
    // Names are unique per section only: a clip and a sprite may share one.
    seen.clear();
    for (size_t i = 0; i < file.sprites.size(); ++i) checkName(seen, file.sprites[i], At("sprites", i));
    seen.clear();
    for (size_t i = 0; i < file.atlases.size(); ++i) {
        checkName(seen, file.atlases[i].name, At("atlases", i));
        // A fresh set for each atlas, so two atlases may both have a region "head_01".
        std::set<std::string, std::less<>> regions;
        const auto& list = file.atlases[i].regions;
        for (size_t j = 0; j < list.size(); ++j)
            checkName(regions, list[j], At("atlases", i) + ".regions[" + std::to_string(j) + "]");
    }
    seen.clear();
    for (size_t i = 0; i < file.materials.size(); ++i)
        checkName(seen, file.materials[i].name, At("materials", i));
}

}  // namespace

Assets::Assets(Engine& engine) : defaultPath_(engine.GetOptions().contentDir + "/assets.json") {}

Assets& Assets::Current() {
    return Engine::Current().GetSystem<Assets>();
}

void Assets::EnsureLoaded() {
    if (!loaded_) LoadFile(defaultPath_);
}

bool Assets::LoadFile(const std::string& path) {
    // Set before reading, so that a missing or bad file is tried and logged once, not again on
    // every lookup.
    loaded_ = true;
    auto text = File::ReadAllText(path);
    if (!text) {
        Log::Error("Assets file " + path + ": cannot be read");
        return false;
    }
    return LoadText(*text, path);
}

bool Assets::LoadText(std::string_view text, const std::string& label) {
    loaded_ = true;
    AssetsFile file;
    JsonReadContext ctx;
    ctx.strict = true;
    FromJson(text, file, &ctx);
    // Runs only on a cleanly read file; otherwise a length that failed to read could still be NaN
    // and be reported a second time as absent.
    if (ctx.errors.empty()) Check(file, ctx.errors);
    if (!ctx.errors.empty()) {
        for (const auto& e : ctx.errors) Log::Error("Assets file " + label + ": " + e);
        return false;
    }
    // Nothing can be rejected from here on. Materials added in code are dropped as well, while
    // clips and materials already handed out live on with their holders.
    clips_.clear();
    sprites_.clear();
    atlases_.clear();
    materials_.clear();
    // A name missing from the previous file may warn again for this one.
    reported_.clear();
    for (auto& c : file.clips) {
        auto clip = std::make_shared<AudioClip>(AudioClip{c.name, c.length});
        clips_.emplace(c.name, std::move(clip));
    }
    sprites_.insert(file.sprites.begin(), file.sprites.end());
    for (auto& a : file.atlases) atlases_.emplace(a.name, std::move(a.regions));
    for (auto& m : file.materials) {
        // The key is copied first because the next statement moves the whole material, its name
        // included, into the shared object.
        std::string name = m.name;
        materials_.emplace(std::move(name), std::make_shared<Material>(std::move(m)));
    }
    label_ = label;
    return true;
}

void Assets::ReportMissing(std::string_view kind, std::string_view name) {
    // The kind is part of the key, so a clip and a material both missing as "Alley" ("audio
    // clip:Alley", "material:Alley") get a warning each.
    std::string key = std::string(kind) + ":" + std::string(name);
    if (!reported_.insert(key).second) return;
    Log::Warning("Assets: no " + std::string(kind) + " named \"" + std::string(name) + "\" in " +
                 (label_.empty() ? defaultPath_ : label_));
}

std::shared_ptr<AudioClip> Assets::FindClip(std::string_view name) {
    // Tested before EnsureLoaded, so an unassigned clip does not cause the file to be read.
    if (name.empty()) return nullptr;
    EnsureLoaded();
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    ReportMissing("audio clip", name);
    return nullptr;
}

bool Assets::HasSprite(std::string_view name) {
    EnsureLoaded();
    // Unlike the clip and material lookups, an unknown name is not logged here.
    return sprites_.contains(name);
}

const std::vector<std::string>* Assets::FindAtlas(std::string_view name) {
    EnsureLoaded();
    auto it = atlases_.find(name);
    // The pointer leads into the map and is valid only until the next successful load clears it.
    return it == atlases_.end() ? nullptr : &it->second;
}

bool Assets::HasAtlasRegion(std::string_view atlas, std::string_view region) {
    const auto* regions = FindAtlas(atlas);
    return regions && std::find(regions->begin(), regions->end(), region) != regions->end();
}

std::shared_ptr<Material> Assets::FindMaterial(std::string_view name) {
    if (name.empty()) return nullptr;
    EnsureLoaded();
    auto it = materials_.find(name);
    if (it != materials_.end()) return it->second;
    ReportMissing("material", name);
    return nullptr;
}

bool Assets::AddMaterial(std::shared_ptr<Material> material) {
    // Loading has to come first: a default file read by a later lookup would clear the material
    // just added, and a name already taken by the file would go unnoticed.
    EnsureLoaded();
    if (!material || material->name.empty()) {
        Log::Error("Assets: a material needs a name to be added");
        return false;
    }
    if (materials_.contains(material->name)) {
        Log::Error("Assets: a material named \"" + material->name + "\" already exists");
        return false;
    }
    std::string name = material->name;
    materials_.emplace(std::move(name), std::move(material));
    return true;
}

}  // namespace engine
