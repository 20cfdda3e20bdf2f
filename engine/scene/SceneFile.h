#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

// A scene read from its file: detached object trees, not yet live. On error nothing is kept.
struct LoadedScene {
    std::vector<std::unique_ptr<GameObject>> roots;
    // One message naming the file that holds the fault (the scene or a table it includes), the object
    // path and the field.
    std::string error;
};

// Reads a table that a scene includes, by path; nothing when it cannot be read.
using IncludeReader = std::function<std::optional<std::string>(const std::string& path)>;

// Reads content/scenes/<name>.json (or any path) into detached objects through the type registry.
LoadedScene LoadSceneFile(const std::string& path);
// The same from text already read; `fileLabel` names it in errors. Tables named by "$include" are
// found under baseDir and read through readInclude (from the disk when empty).
LoadedScene ParseSceneText(const std::string& text, const std::string& fileLabel, const std::string& baseDir,
                           const IncludeReader& readInclude = {});
// Parses a scene or table file ahead of its load, from any thread: the load then finds it parsed.
void ParseContentFileAhead(const std::string& path);

}  // namespace engine
