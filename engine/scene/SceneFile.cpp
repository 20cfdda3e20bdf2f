#include "engine/scene/SceneFile.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/platform/File.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {
using nlohmann::json;

// Builds detached objects; the first error stops the build with one message.
class SceneBuilder {
public:
    SceneBuilder(std::string fileLabel, std::string baseDir)
        : file_(std::move(fileLabel)), baseDir_(std::move(baseDir)) {}

    LoadedScene Build(const json& doc) {
        LoadedScene out;
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
            out.error = file_ + ": a scene needs an \"objects\" array";
            return out;
        }
        for (auto& [key, value] : doc.items())
            if (key != "objects") {
                out.error = Message("(scene)", key, "unknown member");
                return out;
            }
        for (const json& o : doc["objects"]) {
            auto root = BuildObject(o, "");
            if (!error_.empty()) break;
            out.roots.push_back(std::move(root));
        }
        if (error_.empty()) ResolveRefs(out.roots);
        if (!error_.empty()) {
            out.roots.clear();
            out.error = error_;
        }
        return out;
    }

private:
    struct PendingRef {
        RefRequest request;
        std::string objectPath;
    };

    std::string Message(const std::string& path, const std::string& field, const std::string& why) const {
        return file_ + ": object '" + path + "': " + field + ": " + why;
    }
    void SetError(const std::string& path, const std::string& field, const std::string& why) {
        if (error_.empty()) error_ = Message(path, field, why);
    }

    std::unique_ptr<GameObject> BuildObject(const json& o, const std::string& parentPath) {
        if (!o.is_object()) {
            SetError(parentPath + "?", "(object)", "expected an object");
            return nullptr;
        }
        std::string name = o.value("name", std::string("GameObject"));
        if (o.contains("name") && !o["name"].is_string())
            SetError(parentPath + "?", "name", "expected a string");
        auto go = std::make_unique<GameObject>(name);
        std::string path = parentPath + name;
        for (auto& [key, value] : o.items()) {
            if (key == "name" || key == "components" || key == "children") continue;
            if (key == "tag") {
                if (!value.is_string()) return SetError(path, key, "expected a string"), nullptr;
                go->tag = value.get<std::string>();
            } else if (key == "active") {
                if (!value.is_boolean()) return SetError(path, key, "expected true or false"), nullptr;
                go->SetActive(value.get<bool>());
            } else if (key == "position" || key == "rotation" || key == "scale") {
                // handled with the transform below
            } else {
                SetError(path, key, "unknown member");
                return nullptr;
            }
        }
        {
            json t = json::object();
            for (const char* k : {"position", "rotation", "scale"})
                if (o.contains(k)) t[k] = o[k];
            JsonReadContext ctx;
            ctx.strict = true;
            ReadJsonFields(t, *go->transform(), ctx);
            if (!ctx.errors.empty())
                return SetError(path, "Transform." + ctx.errors.front(), "invalid"), nullptr;
        }
        if (o.contains("components")) {
            const json& comps = o["components"];
            if (!comps.is_array()) return SetError(path, "components", "expected an array"), nullptr;
            for (const json& c : comps) {
                if (!BuildComponent(c, *go, path)) return nullptr;
            }
        }
        if (o.contains("children")) {
            const json& kids = o["children"];
            if (!kids.is_array()) return SetError(path, "children", "expected an array"), nullptr;
            for (const json& k : kids) {
                auto child = BuildObject(k, path + "/");
                if (!child) return nullptr;
                go->AdoptChild(std::move(child));
            }
        }
        return go;
    }

    bool BuildComponent(const json& c, GameObject& go, const std::string& path) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            SetError(path, "components", "each component needs a \"type\" name");
            return false;
        }
        std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = TypeRegistry::Instance().Find(typeName);
        if (!type || !type->create || !type->readFields) {
            SetError(path, typeName, "unknown component type");
            return false;
        }
        json fields = json::object();
        if (c.contains("$include")) {
            if (!c["$include"].is_string()) {
                SetError(path, typeName + ".$include", "expected a file name");
                return false;
            }
            std::string includePath = baseDir_ + "/" + c["$include"].get<std::string>();
            auto text = File::ReadAllText(includePath);
            if (!text) {
                SetError(path, typeName + ".$include", "cannot read " + includePath);
                return false;
            }
            json included = json::parse(*text, nullptr, false);
            if (included.is_discarded() || !included.is_object()) {
                SetError(path, typeName + ".$include", includePath + " is not a JSON object");
                return false;
            }
            fields = std::move(included);
        }
        for (auto& [key, value] : c.items())
            if (key != "type" && key != "$include") fields[key] = value;
        Component* made = go.AddComponent(*type);
        JsonReadContext ctx;
        ctx.strict = true;
        type->readFields(*made, &fields, &ctx, "");
        if (!ctx.errors.empty()) {
            std::string e = ctx.errors.front();
            size_t colon = e.find(": ");
            SetError(path, typeName + "." + e.substr(0, colon),
                     colon == std::string::npos ? "invalid" : e.substr(colon + 2));
            return false;
        }
        for (auto& r : ctx.refs) pending_.push_back({r, path + "|" + typeName});
        return true;
    }

    void ResolveRefs(std::vector<std::unique_ptr<GameObject>>& roots) {
        for (auto& p : pending_) {
            std::string objectPath = p.objectPath.substr(0, p.objectPath.find('|'));
            std::string typeName = p.objectPath.substr(p.objectPath.find('|') + 1);
            std::string field = typeName + "." + p.request.field;
            GameObject* target = FindByPath(roots, p.request.path);
            if (!target) return SetError(objectPath, field, "no object at '" + p.request.path + "'");
            Object* chosen = nullptr;
            if (p.request.component.empty() && p.request.accepts(target)) {
                chosen = target;
            } else {
                for (auto& comp : target->components()) {
                    bool nameMatches =
                        p.request.component.empty() || comp->Type().name == p.request.component ||
                        (p.request.component == "Transform" && comp.get() == target->transform());
                    if (nameMatches && p.request.accepts(comp.get())) {
                        chosen = comp.get();
                        break;
                    }
                }
            }
            if (!chosen) {
                std::string what = p.request.component.empty() ? "matching component" : p.request.component;
                return SetError(objectPath, field, "'" + p.request.path + "' has no " + what);
            }
            RefAccess::Rebind(*p.request.ref, chosen->Handle());
        }
    }

    static GameObject* FindByPath(std::vector<std::unique_ptr<GameObject>>& roots, const std::string& path) {
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (auto& r : roots) {
            if (r->name != first) continue;
            if (slash == std::string::npos) return r.get();
            if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }

    std::string file_;
    std::string baseDir_;
    std::string error_;
    std::vector<PendingRef> pending_;
};
}  // namespace

LoadedScene ParseSceneText(const std::string& text, const std::string& fileLabel,
                           const std::string& baseDir) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        LoadedScene out;
        out.error = fileLabel + ": not valid JSON (" + e.what() + ")";
        return out;
    }
    return SceneBuilder(fileLabel, baseDir).Build(doc);
}

LoadedScene LoadSceneFile(const std::string& path) {
    auto text = File::ReadAllText(path);
    if (!text) {
        LoadedScene out;
        out.error = path + ": cannot read the scene file";
        return out;
    }
    // Included tables are found relative to the content folder, the scene folder's parent.
    std::string base = std::filesystem::path(path).parent_path().parent_path().string();
    return ParseSceneText(*text, path, base);
}

}  // namespace engine
