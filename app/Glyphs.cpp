/*
 * Reads the table that gives a sprite its glyph, word and colour, and looks sprites up in it.
 * Current loads the table for the running engine's content folder and keeps it until that folder
 * changes; Parse does the reading of the JSON and takes a table whole or not at all.
 */
#include "app/Glyphs.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "app/StyledText.h"
#include "engine/loop/Engine.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/reflect/JsonParse.h"

namespace app {

// One bad entry rejects the whole table: the result is then empty and the reason goes to `error`,
// which may be null.
Glyphs Glyphs::Parse(std::string_view json, std::string* error) {
    Glyphs out;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return Glyphs{};
    };
    std::string parseError;
    const nlohmann::json doc = engine::ParseJson(json, &parseError);
    if (doc.is_discarded()) return fail(parseError);
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object())
        return fail("expected an object with \"sprites\"");
    for (const auto& [sprite, entry] : doc["sprites"].items()) {
        // value() throws on anything but an object, so is_object comes first. A missing field
        // yields a null value, which fails is_string like a wrong type does.
        const bool strings = entry.is_object() && entry.value("glyph", nlohmann::json()).is_string() &&
                             entry.value("word", nlohmann::json()).is_string();
        if (!strings) return fail("sprite \"" + sprite + "\" needs a glyph and a word");
        Glyph g{entry["glyph"].get<std::string>(), entry["word"].get<std::string>(), -1};
        // The colour is optional: when it is absent or not a string the entry keeps -1.
        if (entry.contains("color") && entry["color"].is_string())
            g.color = StyledText::NamedColor(entry["color"].get<std::string>());
        out.sprites_.emplace(sprite, std::move(g));
    }
    if (error) error->clear();
    return out;
}

// The reference is good until a call finds another content folder, which destroys the old table;
// don't hold it across such a change.
const Glyphs& Glyphs::Current() {
    static std::string folder;
    static std::unique_ptr<Glyphs> table;
    engine::Engine* e = engine::Engine::TryCurrent();
    const std::string wanted = e ? e->GetOptions().contentDir : std::string();
    if (!table || folder != wanted) {
        // The folder is noted before the file is read, so a missing or damaged file is not tried
        // again at each call. A file that cannot be read leaves an empty table and logs nothing
        // here.
        folder = wanted;
        table = std::make_unique<Glyphs>();
        const std::string path = folder + "/glyphs.json";
        if (auto text = engine::File::ReadAllText(path)) {
            std::string error;
            *table = Parse(*text, &error);
            if (!error.empty()) engine::Log::Error("Glyphs: " + path + " is not a glyph table (" + error + "); no picture is drawn");
        }
    }
    return *table;
}

const Glyphs::Glyph* Glyphs::ForSprite(std::string_view sprite) const {
    auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace app
