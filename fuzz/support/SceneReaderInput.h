#pragma once
// What the scene and table reader's fuzz target does with one input, kept here so that the tests
// replay every input it found with the very same reading.
//
// An input is one file read one way: its first line names the reading, "scene" or the component type
// whose table it is ("CardDatabase"), and the rest is the file. A scene's tables are served as empty
// ones, so that each execution reads the input and nothing else; an unknown name reads it as a scene.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/File.h"
#include "engine/reflect/JsonParse.h"
#include "engine/scene/SceneFile.h"

namespace fuzzing {

// The component types that the shipped scenes fill from a table.
struct ShippedContent {
    std::string dir;
    std::set<std::string> tableTypes;
};

inline ShippedContent ReadShippedContent(const std::string& contentDir) {
    ShippedContent content{contentDir, {}};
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
                    if (c.is_object() && c.contains("$include") && c.contains("type") && c["type"].is_string())
                        content.tableTypes.insert(c["type"].get<std::string>());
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

// Reads the file text one way: as a scene ("scene"), or as the table of a type, as reading them from
// the disk would.
inline std::string CheckReading(const std::string& text, const std::string& reading, const ShippedContent& content) {
    const std::string inputPath = content.dir + "/tables/input.json";
    const engine::IncludeReader read = [&](const std::string& path) -> std::optional<std::string> {
        return path == inputPath ? text : std::string("{}");
    };
    if (!content.tableTypes.contains(reading))
        return CheckLoaded(engine::ParseSceneText(text, "input.json", content.dir, read), "scene");
    const std::string scene = R"({"objects": [{"name": "Table", "components": [{"type": ")" + reading +
                              R"(", "$include": "tables/input.json"}]}]})";
    return CheckLoaded(engine::ParseSceneText(scene, "table.json", content.dir, read), "table of " + reading);
}

// The fuzz target's reading of an input: its first line names the reading, the rest is the file.
inline std::string CheckSceneReaderInput(std::string_view bytes, const ShippedContent& content) {
    const size_t end = bytes.find('\n');
    const std::string reading(bytes.substr(0, end));
    const std::string file = end == std::string_view::npos ? std::string() : std::string(bytes.substr(end + 1));
    return CheckReading(engine::File::DecodeText(file), reading, content);
}

}  // namespace fuzzing
