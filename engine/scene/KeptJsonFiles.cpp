/*
 * Reads the file on each call and compares its whole text with the kept one, so an edited file is
 * parsed again.
 */
#include "engine/scene/KeptJsonFiles.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "engine/reflect/JsonParse.h"

namespace engine {

namespace {
struct Kept {
    std::string text;
    std::shared_ptr<const nlohmann::json> doc;
};
}  // namespace

KeptJsonFiles::Parsed KeptJsonFiles::Read(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, Kept> kept;
    Parsed out;
    std::optional<std::string> text = File::ReadAllText(path);
    if (!text) return out;
    {
        const std::lock_guard lock(mutex);
        if (auto it = kept.find(path); it != kept.end() && it->second.text == *text) {
            out.doc = it->second.doc;
            return out;
        }
    }
    // Parsing happens outside the lock, so other files are not held up; two threads may parse the
    // same file, and the later store replaces the earlier.
    std::string error;
    nlohmann::json doc = ParseJson(*text, &error);
    if (doc.is_discarded()) {
        out.parseError = error;
        return out;
    }
    out.doc = std::make_shared<const nlohmann::json>(std::move(doc));
    const std::lock_guard lock(mutex);
    kept[path] = {std::move(*text), out.doc};
    return out;
}

}  // namespace engine
