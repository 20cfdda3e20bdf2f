#pragma once
// What the scene and table reader's fuzz target does with one input, kept here so that the tests
// replay every input it found with the very same reading.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/File.h"
#include "engine/reflect/JsonParse.h"
#include "engine/scene/SceneFile.h"

namespace fuzzing {

// The shipped tables by path, and the component types that the shipped scenes fill from a table.
struct ShippedContent {
    std::string dir;
    std::map<std::string, std::string> tables;
    std::set<std::string> tableTypes;
};

inline ShippedContent ReadShippedContent(const std::string& contentDir) {
    ShippedContent content{contentDir, {}, {}};
    for (const auto& entry : std::filesystem::directory_iterator(contentDir + "/scenes")) {
        const auto text = engine::File::ReadAllText(entry.path().string());
        const nlohmann::json scene = engine::ParseJson(text.value_or(""));
        // Components sit at any depth: walk the objects and their children.
        std::vector<const nlohmann::json*> objects;
        if (scene.is_object() && scene.contains("objects"))
            for (const auto& o : scene["objects"]) objects.push_back(&o);
        while (!objects.empty()) {
            const nlohmann::json& o = *objects.back();
            objects.pop_back();
            if (!o.is_object()) continue;
            if (auto comps = o.find("components"); comps != o.end() && comps->is_array())
                for (const auto& c : *comps)
                    if (c.is_object() && c.contains("$include") && c.contains("type") &&
                        c["type"].is_string()) {
                        const std::string path = contentDir + "/" + c["$include"].get<std::string>();
                        content.tableTypes.insert(c["type"].get<std::string>());
                        content.tables[path] = engine::File::ReadAllText(path).value_or("");
                    }
            if (auto kids = o.find("children"); kids != o.end() && kids->is_array())
                for (const auto& child : *kids) objects.push_back(&child);
        }
    }
    return content;
}

// Whatever is read either loads or fails with one message that names a file, and a failure keeps no
// objects. Returns the broken rule, or nothing.
inline std::string CheckLoaded(const engine::LoadedScene& loaded, std::string_view what) {
    if (loaded.error.empty()) return {};
    if (!loaded.roots.empty()) return std::string(what) + ": failed but kept objects: " + loaded.error;
    if (loaded.error.find(".json: ") == std::string::npos)
        return std::string(what) + ": the message names no file: " + loaded.error;
    return {};
}

// Reads the bytes as a scene file (its tables served from the shipped ones) and as the table of every
// type that has one, as reading them from the disk would.
inline std::string CheckSceneReaderInput(std::string_view bytes, const ShippedContent& content) {
    const std::string text = engine::File::DecodeText(bytes);
    const std::string inputPath = content.dir + "/tables/input.json";
    const engine::IncludeReader read = [&](const std::string& path) -> std::optional<std::string> {
        if (path == inputPath) return text;
        auto it = content.tables.find(path);
        return it == content.tables.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    if (std::string broken =
            CheckLoaded(engine::ParseSceneText(text, "input.json", content.dir, read), "scene");
        !broken.empty())
        return broken;
    for (const std::string& type : content.tableTypes) {
        const std::string scene = R"({"objects": [{"name": "Table", "components": [{"type": ")" + type +
                                  R"(", "$include": "tables/input.json"}]}]})";
        if (std::string broken = CheckLoaded(engine::ParseSceneText(scene, "table.json", content.dir, read),
                                             "table of " + type);
            !broken.empty())
            return broken;
    }
    return {};
}

}  // namespace fuzzing
