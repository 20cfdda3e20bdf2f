#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/scene/TreeCopy.h"

namespace engine {

// Each scene file's objects as last built, kept beside the parses they were built from: a load of the
// same texts copies them instead of reading every field and resolving every reference again (the menu
// and the fight scene are loaded again for every chapter). The kept objects are never live and are left
// out of the component index, so no search meets them.
class SceneTemplates {
public:
    struct Template {
        std::shared_ptr<const nlohmann::json> scene;
        // Every table the build included, in the order it first read them, with the parse it read.
        std::vector<std::pair<std::string, std::shared_ptr<const nlohmann::json>>> tables;
        std::vector<std::unique_ptr<GameObject>> roots;
        size_t entries = 0;            // objects and components in all the roots
        uint64_t typesGeneration = 0;  // the type registry's when it was built
        TreeCopy::RefPlan refs;        // how a copy's references are pointed at the copy
    };

    // The template kept for the file at path, while the component types are those it was built with;
    // null when none.
    static std::shared_ptr<const Template> Find(const std::string& path);
    // Notes a fresh build of the file; true from its second on. Only a file that is loaded again is
    // kept: most are loaded once, at start, where a copy would be time the player waits through.
    static bool NoteBuild(const std::string& path);
    // Keeps a fresh build's roots (never live) for the file, in place of any kept before, and gives the
    // load its first copy of them.
    static std::vector<std::unique_ptr<GameObject>> Keep(
        const std::string& path, std::shared_ptr<const nlohmann::json> scene,
        std::vector<std::pair<std::string, std::shared_ptr<const nlohmann::json>>> tables,
        std::vector<std::unique_ptr<GameObject>> built);
    // Fresh detached copies of the template's roots, as its build gave them.
    static std::vector<std::unique_ptr<GameObject>> CopyOf(const Template& kept);
};

}  // namespace engine
