#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

// A scene read from its file: detached object trees, not yet live. On error nothing is kept.
struct LoadedScene {
    std::vector<std::unique_ptr<GameObject>> roots;
    std::string error;  // one message naming the file, the object path and the field
};

// Reads content/scenes/<name>.json (or any path) into detached objects through the type registry.
LoadedScene LoadSceneFile(const std::string& path);
// The same from text already read; `fileLabel` names it in errors.
LoadedScene ParseSceneText(const std::string& text, const std::string& fileLabel, const std::string& baseDir);

}  // namespace engine
