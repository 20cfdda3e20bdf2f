/*
 * Turns scene JSON into detached object trees. LoadSceneFile parses the file and, when the scene
 * and its included tables still give the same documents, hands out a copy of a kept template;
 * otherwise it runs a SceneBuilder. The builder works in two passes: it builds the objects with
 * their components and children, queueing references as it goes, then binds those references by
 * path once every object exists. The passes share that queue and one error string, and an error
 * empties the result. ParseSceneText runs the same builder on text in hand, without templates.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/platform/File.h"
#include "engine/platform/KeptParses.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonParse.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneTemplates.h"

namespace engine {

namespace {
using nlohmann::json;

// Callers test parseError first, so a null doc after that test means there was no text to read.
struct Parsed {
    std::shared_ptr<const json> doc;         // null when the text cannot be read or is not JSON
    std::optional<std::string> parseError;  // set when the text was read but is not JSON
};

Parsed ParseText(const std::string& path, std::optional<std::string_view> text) {
    Parsed out;
    if (!text) return out;
    // The callback returns only a document or null, so the parser's message leaves through the
    // captured out. Unchanged text gives back the kept document itself, which is why code further
    // down compares doc pointers to see whether a file changed.
    out.doc = KeptParses<json>::Of(path, *text, [&out](const std::string& t) {
        std::string error;
        json doc = ParseJson(t, &error);
        if (doc.is_discarded()) {
            out.parseError = error;
            return std::shared_ptr<const json>();
        }
        return std::make_shared<const json>(std::move(doc));
    });
    return out;
}

// Content files are read into one buffer per thread, kept from read to read: most reads only confirm
// that a kept parse still holds, and a new string the size of a large file every time is fresh memory
// every time. The text is good until the thread's next read.
std::optional<std::string_view> ReadContentFile(const std::string& path) {
    thread_local std::string buffer;
    if (!File::ReadAllTextInto(path, buffer)) return std::nullopt;
    return buffer;
}

// The transform is recognised by its address and goes by "Transform" whatever its registered type
// name, so a reference can name it that way.
std::string_view ComponentName(const GameObject& o, const Component& c) {
    if (&c == o.transform()) return "Transform";
    return c.Type().name.empty() ? std::string_view("an unregistered component") : std::string_view(c.Type().name);
}

// Why a reference found its object but nothing there it can point at.
std::string NoMatchingComponent(const GameObject& target, const RefRequest& request) {
    const std::string who = "'" + request.path + "'";
    // With no component named, the field's own type ruled out everything, so the message lists
    // what the object has, such as "it has Transform, Light". With a name, the two cases below
    // tell a component of the wrong type from one that is absent.
    if (request.component.empty()) {
        std::string found;
        for (auto& comp : target.components())
            found.append(found.empty() ? "" : ", ").append(ComponentName(target, *comp));
        return who + " has no component of this field's type (it has " + found + ")";
    }
    for (auto& comp : target.components())
        if (ComponentName(target, *comp) == request.component)
            return who + " has a " + request.component + ", which this field cannot hold";
    return who + " has no " + request.component;
}

// Tables come from the content folder alone: a name that climbs out of it ("../") or starts at the root
// could read any file.
bool InsideContent(const std::string& name) {
    // Normalising first brings a hidden climb to the front: "levels/../../a.json" becomes
    // "../a.json" and is refused, while "levels/../a.json" becomes "a.json" and passes. A name
    // that folds to the folder itself, such as "levels/..", becomes "." and is refused too. The
    // root name has its own test because on Windows "C:a.json" has one without being absolute.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    if (name.empty() || relative.is_absolute() || relative.has_root_name() || relative.empty()) return false;
    const std::string first = relative.begin()->string();
    return first != ".." && first != ".";
}

// A missing table is the loader's one message; File reports any other failure itself.
Parsed ReadTableFromDisk(const std::string& table) {
    return ParseText(table, File::Exists(table) ? ReadContentFile(table) : std::nullopt);
}

using TablesRead = std::vector<std::pair<std::string, std::shared_ptr<const json>>>;

// Builds detached objects; the first error stops the build with one message.
class SceneBuilder {
public:
    // `alreadyRead` holds tables this load has read before the build, which it does not read again.
    SceneBuilder(std::string fileLabel, std::string baseDir, const IncludeReader& readInclude,
                 std::vector<std::pair<std::string, Parsed>> alreadyRead = {})
        : file_(std::move(fileLabel)),
          baseDir_(std::move(baseDir)),
          readInclude_(readInclude),
          alreadyRead_(std::move(alreadyRead)) {}

    // The tables the build included, in the order it first read each, with the parse it read.
    TablesRead& Tables() { return tables_; }

    // Returns either every root or no root and a message. A builder serves one document, as its
    // error, queue and table list are not reset between calls.
    LoadedScene Build(const json& doc) {
        LoadedScene out;
        const json* objects = detail::JsonFind(doc, "objects");
        if (!objects || !objects->is_array()) {
            out.error = file_ + ": a scene needs an \"objects\" array";
            return out;
        }
        for (auto& [key, value] : doc.items())
            if (key != "objects") {
                out.error = Message(file_, "(scene)", key, "unknown member");
                return out;
            }
        for (const json& o : *objects) {
            auto root = BuildObject(o, "");
            // BuildObject returns null only after setting error_, so this test also keeps null
            // roots out of the list.
            if (!error_.empty()) break;
            out.roots.push_back(std::move(root));
        }
        // Must wait until all roots are built, as a reference may name an object that stands later
        // in the file.
        if (error_.empty()) ResolveRefs(out.roots);
        if (!error_.empty()) {
            out.roots.clear();
            out.error = error_;
        }
        return out;
    }

private:
    // A reference waiting for the second pass. It carries its own file, object path and type name
    // because an error found then can no longer ask the first pass where it was.
    struct PendingRef {
        RefRequest request;
        std::string file;  // the scene or the table that gave the reference
        std::string objectPath;
        std::string typeName;
    };

    static std::string Message(const std::string& file, const std::string& path, const std::string& field,
                               const std::string& why) {
        return file + ": object '" + path + "': " + field + ": " + why;
    }
    void SetError(const std::string& path, const std::string& field, const std::string& why) {
        SetErrorIn(file_, path, field, why);
    }
    void SetErrorIn(const std::string& file, const std::string& path, const std::string& field,
                    const std::string& why) {
        // Later calls change nothing, so the message names the first fault and not one that
        // follows from it.
        if (error_.empty()) error_ = Message(file, path, field, why);
    }

    // Builds one object and its subtree, depth first. Null means error_ is set; each level of the
    // recursion then returns at once, which frees the partial tree. parentPath is empty for a root
    // and otherwise ends in "/", so a child "Lamp" of "Hall" gets the path "Hall/Lamp".
    std::unique_ptr<GameObject> BuildObject(const json& o, const std::string& parentPath) {
        if (!o.is_object()) {
            SetError(parentPath + "?", "(object)", "expected an object");
            return nullptr;
        }
        // The name is settled before the other members because every later message needs the path.
        // Until then the object appears as "?", for example "Hall/?".
        std::string name = "GameObject";
        if (const json* given = detail::JsonFind(o, "name")) {
            if (!given->is_string())
                return SetError(parentPath + "?", "name", detail::MismatchText("a string", *given)), nullptr;
            name = given->get<std::string>();
        }
        auto go = std::make_unique<GameObject>(name);
        std::string path = parentPath + name;
        for (auto& [key, value] : o.items()) {
            // These are read outside the loop, the name before it and the other two after the
            // transform, so their place among the file's members does not matter.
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
            // The loop above checked every other member: the transform's three are read where they stand.
            JsonReadContext ctx;
            ctx.strict = true;
            ReadGivenFields(o, *go->transform(), ctx);
            if (!ctx.errors.empty())
                return SetError(path, "Transform." + ctx.errors.front(), "invalid"), nullptr;
        }
        if (const json* found = detail::JsonFind(o, "components")) {
            const json& comps = *found;
            if (!comps.is_array()) return SetError(path, "components", "expected an array"), nullptr;
            for (const json& c : comps) {
                if (!BuildComponent(c, *go, path)) return nullptr;
            }
        }
        if (const json* found = detail::JsonFind(o, "children")) {
            const json& kids = *found;
            if (!kids.is_array()) return SetError(path, "children", "expected an array"), nullptr;
            for (const json& k : kids) {
                auto child = BuildObject(k, path + "/");
                if (!child) return nullptr;
                go->AdoptChild(std::move(child));
            }
        }
        return go;
    }

    // Adds one component to the object and fills it from up to two layers: the scene's own members
    // and, beneath them, the table named by "$include". False means error_ is set. References are
    // only queued, since their targets may not exist yet.
    bool BuildComponent(const json& c, GameObject& go, const std::string& path) {
        const json* typeField = detail::JsonFind(c, "type");  // null when c is no object
        if (!typeField || !typeField->is_string()) {
            SetError(path, "components", "each component needs a \"type\" name");
            return false;
        }
        const std::string& typeName = typeField->get_ref<const std::string&>();
        const ComponentType* type = TypeRegistry::Instance().Find(typeName);
        // A type registered without a way to create it or read its fields cannot come from a file,
        // so it is refused like an unknown name.
        if (!type || !type->create || !type->readFields) {
            SetError(path, typeName, "unknown component type");
            return false;
        }
        JsonLayers fields{&c, nullptr};
        // Declared outside the include block so that the document stays alive while fields.table,
        // a raw pointer into it, is in use by readFields.
        Parsed included;
        std::string table;  // the included file, which gives every member the scene does not
        if (const json* include = detail::JsonFind(c, "$include")) {
            if (!include->is_string()) {
                SetError(path, typeName + ".$include", "expected a file name");
                return false;
            }
            const std::string& name = include->get_ref<const std::string&>();
            if (!InsideContent(name)) {
                SetError(path, typeName + ".$include", "'" + name + "' is not a file inside the content folder");
                return false;
            }
            table = baseDir_ + "/" + name;
            included = ReadTable(table);
            // Broken JSON is charged to the table, where the fault lies; a table that cannot be
            // read is charged to the scene, which holds the name.
            if (included.parseError) {
                SetErrorIn(table, path, typeName, "not valid JSON (" + *included.parseError + ")");
                return false;
            }
            if (!included.doc) {
                SetError(path, typeName + ".$include", "cannot read " + table);
                return false;
            }
            if (!included.doc->is_object()) {
                SetErrorIn(table, path, typeName, detail::MismatchText("a JSON object", *included.doc));
                return false;
            }
            fields.table = included.doc.get();
        }
        // A field path "levels[2].value" comes from the scene when the scene gives "levels" itself.
        auto fileOf = [&](const std::string& fieldPath) -> const std::string& {
            // Takes the part before the first "." or "[": "levels[2].value" is looked up as
            // "levels", and a plain "speed" is taken whole. The scene's "type" and "$include"
            // direct the build, so having them does not count as giving a field of that name.
            const std::string member = fieldPath.substr(0, fieldPath.find_first_of(".["));
            const bool inScene = member != "type" && member != "$include" && detail::JsonFind(c, member);
            return table.empty() || inScene ? file_ : table;
        };
        // Added before its fields are read because readFields writes into the component itself. On
        // an error it goes away with its object.
        Component* made = go.AddComponent(*type);
        JsonReadContext ctx;
        ctx.strict = true;
        type->readFields(*made, &fields, &ctx, "");
        if (!ctx.errors.empty()) {
            const std::string& e = ctx.errors.front();
            // Splits "field: reason" at the first ": ". For "speed: expected a number" the colon
            // is at 5, giving the field "speed" and, from 7 on, the reason. With no such mark the
            // whole text is the field and the reason is "invalid".
            const size_t colon = e.find(": ");
            const std::string field = e.substr(0, colon);
            SetErrorIn(fileOf(field), path, typeName + "." + field,
                       colon == std::string::npos ? "invalid" : e.substr(colon + 2));
            return false;
        }
        for (auto& r : ctx.refs) {
            // Worked out before the push, which moves r and its field path away.
            std::string file = fileOf(r.field);
            pending_.push_back({std::move(r), std::move(file), path, typeName});
        }
        return true;
    }

    // Takes a parse this load has already made, else asks the caller's reader, else goes to the
    // disk. A table included by several components is listed once and one without a document not
    // at all, so a template records just the documents its build used.
    Parsed ReadTable(const std::string& table) {
        Parsed read;
        auto given = std::find_if(alreadyRead_.begin(), alreadyRead_.end(),
                                  [&table](const auto& t) { return t.first == table; });
        if (given != alreadyRead_.end())
            read = given->second;
        else
            read = readInclude_ ? ParseText(table, readInclude_(table)) : ReadTableFromDisk(table);
        const bool known =
            std::any_of(tables_.begin(), tables_.end(), [&table](const auto& t) { return t.first == table; });
        if (read.doc && !known) tables_.emplace_back(table, read.doc);
        return read;
    }

    // Binds the queued references in the order they were read. The first that fails ends the pass,
    // and Build then drops all the objects.
    void ResolveRefs(std::vector<std::unique_ptr<GameObject>>& roots) {
        for (auto& p : pending_) {
            auto field = [&p] { return p.typeName + "." + p.request.field; };
            GameObject* target = FindByPath(roots, p.request.path);
            if (!target)
                return SetErrorIn(p.file, p.objectPath, field(), "no object at '" + p.request.path + "'");
            Object* chosen = nullptr;
            // An unnamed reference prefers the object itself when the field accepts it; otherwise
            // the first component that fits is taken. A named one looks at components only.
            if (p.request.component.empty() && p.request.accepts(target)) {
                chosen = target;
            } else {
                for (auto& comp : target->components()) {
                    bool nameMatches =
                        p.request.component.empty() || ComponentName(*target, *comp) == p.request.component;
                    if (nameMatches && p.request.accepts(comp.get())) {
                        chosen = comp.get();
                        break;
                    }
                }
            }
            if (!chosen)
                return SetErrorIn(p.file, p.objectPath, field(), NoMatchingComponent(*target, p.request));
            RefAccess::Rebind(*p.request.ref, chosen->Handle());
        }
    }

    // The first part picks a root and Transform::Find follows the rest: "Hall/Shelf/Lamp" finds
    // the root "Hall", then "Shelf/Lamp" below it. Roots may share a name: a longer path goes on
    // to the next such root when this one has no match, while a bare name gives the first.
    static GameObject* FindByPath(std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path) {
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        for (auto& r : roots) {
            if (r->name != first) continue;
            if (slash == std::string_view::npos) return r.get();
            if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }

    std::string file_;
    std::string baseDir_;
    // Held by reference, so the reader must outlive the builder.
    const IncludeReader& readInclude_;
    std::vector<std::pair<std::string, Parsed>> alreadyRead_;
    TablesRead tables_;
    std::string error_;
    std::vector<PendingRef> pending_;
};

// Whether the tables a kept build included still read as they did; each one read is added to `read`,
// for a build to use instead of reading it again. Stops at the first that changed, as a build would.
bool TablesHold(const TablesRead& tables, std::vector<std::pair<std::string, Parsed>>& read) {
    for (auto& [table, doc] : tables) {
        // Added before the test, so a table that changed or can no longer be read is handed to the
        // build as well, which then reports any fault in it.
        read.emplace_back(table, ReadTableFromDisk(table));
        if (read.back().second.doc != doc) return false;
    }
    return true;
}
}  // namespace

LoadedScene ParseSceneText(const std::string& text, const std::string& fileLabel, const std::string& baseDir,
                           const IncludeReader& readInclude) {
    std::string error;
    const json doc = ParseJson(text, &error);
    if (doc.is_discarded()) {
        LoadedScene out;
        out.error = fileLabel + ": not valid JSON (" + error + ")";
        return out;
    }
    // The scene text is parsed anew on each call, but its tables still pass through ParseText and
    // so through the kept parses.
    return SceneBuilder(fileLabel, baseDir, readInclude).Build(doc);
}

void ParseContentFileAhead(const std::string& path) {
    // The result is dropped because only the parse held by KeptParses matters here. A parse error
    // is dropped too; the load reports it.
    ParseText(path, ReadContentFile(path));
}

LoadedScene LoadSceneFile(const std::string& path) {
    LoadedScene out;
    if (!File::Exists(path)) {
        out.error = path + ": no such scene file";
        return out;
    }
    const Parsed parsed = ParseText(path, ReadContentFile(path));
    if (parsed.parseError) {
        out.error = path + ": not valid JSON (" + *parsed.parseError + ")";
        return out;
    }
    if (!parsed.doc) {
        out.error = path + ": cannot read the scene file";
        return out;
    }
    std::vector<std::pair<std::string, Parsed>> read;
    auto kept = SceneTemplates::Find(path);
    // The tables are read only when the scene itself is unchanged. All the documents must match,
    // as a change in any of them could change the objects.
    if (kept && kept->scene == parsed.doc && TablesHold(kept->tables, read)) {
        out.roots = SceneTemplates::CopyOf(*kept);
        return out;
    }
    // Included tables are found relative to the content folder, the scene folder's parent.
    std::string base = std::filesystem::path(path).parent_path().parent_path().string();
    // Left empty, which sends ReadTable to the disk. It is a named variable because the builder
    // keeps a reference to it, and a temporary would be gone before Build runs.
    const IncludeReader fromDisk;
    SceneBuilder builder(path, base, fromDisk, std::move(read));
    out = builder.Build(*parsed.doc);
    // Only a build without errors may become a template. Keep takes the roots together with the
    // documents they came from, which the next load compares, and gives back the roots to return.
    if (out.error.empty() && SceneTemplates::NoteBuild(path))
        out.roots = SceneTemplates::Keep(path, parsed.doc, std::move(builder.Tables()), std::move(out.roots));
    return out;
}

}  // namespace engine
