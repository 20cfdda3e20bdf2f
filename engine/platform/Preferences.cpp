/*
 * Holds the preferences in one static map from key to int, float or string, and writes the whole
 * map to a JSON file after each change. Open replaces the state and loads the file, first taking
 * over a complete ".new" file if one is there. The setters and deletions change the map, raise the
 * change count and call Save, which writes the ".new" file and moves it over the real one. Getters
 * read only the map, so values stay usable in memory even when saving is off.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"
#include "engine/reflect/JsonParse.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct PreferencesState {
    Values values;
    std::string path;  // empty: in memory
    bool canSave = true;
};

PreferencesState& State() {
    static PreferencesState state;
    return state;
}

// Apart from the state, which Open replaces: the count goes on over it.
uint64_t& ChangeCount() {
    static uint64_t changes = 0;
    return changes;
}

// Gives nothing for a number outside the int range, such as 2147483648, or for one written as a
// fraction, such as 3.0. The unsigned test comes first because is_number_integer is also true for
// unsigned values, and a huge one read as long long would change its value.
std::optional<int> AsInt(const nlohmann::json& item) {
    if (item.is_number_unsigned()) {
        const auto value = item.get<unsigned long long>();
        if (value <= static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return static_cast<int>(value);
    } else if (item.is_number_integer()) {
        const auto value = item.get<long long>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    }
    return std::nullopt;
}

// The values of a well-formed file, or the reason it is not one. Odd entries are skipped, not fatal.
std::optional<Values> Parse(const std::string& text, const std::string& path, std::string& reason) {
    const nlohmann::json root = ParseJson(text);
    if (root.is_discarded()) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    // A missing section counts as empty, but one of the wrong type rejects the whole file before
    // any value is taken.
    for (const char* kind : {"int", "float", "string"}) {
        if (root.contains(kind) && !root[kind].is_object()) {
            reason = std::string("member \"") + kind + "\" is not an object";
            return std::nullopt;
        }
    }
    // One map serves all three sections, so a key found in several keeps the last one read: string
    // over float over int.
    Values values;
    auto skip = [&](const std::string& key, const char* kind) {
        Log::Warning("Preferences: skipped " + std::string(kind) + " \"" + key + "\" in " + path);
    };
    if (root.contains("int")) {
        for (const auto& [key, item] : root["int"].items()) {
            if (std::optional<int> value = AsInt(item)) {
                values[key] = *value;
            } else {
                skip(key, "int");
            }
        }
    }
    if (root.contains("float")) {
        for (const auto& [key, item] : root["float"].items()) {
            // Whole numbers pass too, so a hand-written 2 in this section loads as 2.0f.
            if (item.is_number()) {
                values[key] = static_cast<float>(item.get<double>());
            } else {
                skip(key, "float");
            }
        }
    }
    if (root.contains("string")) {
        for (const auto& [key, item] : root["string"].items()) {
            if (item.is_string()) {
                values[key] = item.get<std::string>();
            } else {
                skip(key, "string");
            }
        }
    }
    return values;
}

std::string Serialise(const Values& values) {
    nlohmann::json root = {{"int", nlohmann::json::object()},
                           {"float", nlohmann::json::object()},
                           {"string", nlohmann::json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            root["int"][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // Widening to double is exact, so the value survives the trip: 0.1f is written as
            // 0.10000000149011612 and narrows back to 0.1f.
            root["float"][key] = static_cast<double>(*f);
        } else {
            root["string"][key] = std::get<std::string>(value);
        }
    }
    // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
    // default handler would throw here.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Stores the value under its own type and saves at once. Setting an equal value of the same type
// does nothing, but int 1 over float 1.0 is a change and moves the key to another section. NaN
// equals nothing, itself included, so setting it again counts and saves each time.
template <class T>
void Set(std::string_view key, T value) {
    PreferencesState& state = State();
    auto it = state.values.find(key);
    if (it != state.values.end()) {
        if (const T* old = std::get_if<T>(&it->second); old && *old == value) return;
        it->second = Value(std::move(value));
    } else {
        state.values.emplace(std::string(key), Value(std::move(value)));
    }
    ++ChangeCount();
    Preferences::Save();
}

// Null both for a missing key and for a key that holds another type, so a getter falls back to its
// default in either case. The pointer is into the map: use it before the next change.
template <class T>
const T* Find(std::string_view key) {
    const PreferencesState& state = State();
    auto it = state.values.find(key);
    return it == state.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

// False means that the file was there but damaged; a missing file is a normal first start and
// gives true.
bool Preferences::Open(const std::string& filePath) {
    ++ChangeCount();
    PreferencesState& state = State();
    state = PreferencesState{};
    state.path = filePath;

    // Saves rename "<file>.new" over the file, so a .new still present is newer than the file. If it
    // parses it is complete (a cut-off JSON object never does), otherwise the save broke off.
    const std::string pending = filePath + ".new";
    if (File::Exists(pending)) {
        std::string reason;
        std::optional<std::string> text = File::ReadAllText(pending);
        std::optional<Values> values = text ? Parse(*text, pending, reason) : std::nullopt;
        if (values) {
            Log::Warning("Preferences: took over " + pending + " left by an interrupted save");
            state.values = std::move(*values);
            File::Move(pending, filePath);
            return true;
        }
        Log::Warning("Preferences: dropped the incomplete " + pending);
        // The file itself was not touched by the broken save, so loading goes on with it below.
        File::Delete(pending);
    }

    if (!File::Exists(filePath)) return true;
    // Stays as it is when the read fails, since Parse then never runs to set a reason.
    std::string reason = "unreadable";
    std::optional<std::string> text = File::ReadAllText(filePath);
    std::optional<Values> values = text ? Parse(*text, filePath, reason) : std::nullopt;
    if (values) {
        state.values = std::move(*values);
        return true;
    }
    Log::Error("Preferences: " + filePath + " is damaged (" + reason + "); starting with empty preferences");
    const std::string name = std::filesystem::path(filePath).filename().string();
    // Once the damaged file is out of the way, the path is free and the next change writes a new
    // file there.
    if (const std::optional<std::string> aside = File::SetAside(filePath, "damaged")) {
        Log::Error("Preferences: kept the damaged file as " + *aside);
        Notices::Post(name + " was damaged; it is kept as " +
                      std::filesystem::path(*aside).filename().string() +
                      " and the preferences start afresh.");
    } else {
        // Saving now would overwrite the only copy of the old values.
        state.canSave = false;
        Log::Error("Preferences: could not set " + filePath + " aside; changes will not be saved");
        Notices::Post(name + " is damaged and could not be set aside; preferences will not be saved.");
    }
    return false;
}

void Preferences::OpenInMemory() {
    ++ChangeCount();
    // The fresh state has an empty path, which makes Save succeed without writing.
    State() = PreferencesState{};
}

std::string Preferences::FilePath() {
    return State().path;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity: the library writes null, which Parse skips as not a
    // number on the next start.
    if (!std::isfinite(value))
        Log::Warning("Preferences: float \"" + std::string(key) +
                     "\" is not finite and will not survive a restart");
    Set(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// True for a key of any type, so GetInt may still return its default for a key that exists as a
// string.
bool Preferences::HasKey(std::string_view key) {
    return State().values.find(key) != State().values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    PreferencesState& state = State();
    auto it = state.values.find(key);
    // Deleting an absent key neither raises the count nor writes the file.
    if (it == state.values.end()) return;
    state.values.erase(it);
    ++ChangeCount();
    Save();
}

void Preferences::DeleteAll() {
    PreferencesState& state = State();
    if (state.values.empty()) return;
    state.values.clear();
    ++ChangeCount();
    Save();
}

uint64_t Preferences::Changes() {
    return ChangeCount();
}

// Writes the complete text beside the file before replacing it, so a break during the write leaves
// the old file whole. Callers inside this class ignore the result: a failed save keeps the new
// value in memory, and the next change tries again with the full map.
bool Preferences::Save() {
    const PreferencesState& state = State();
    if (state.path.empty()) return true;
    if (!state.canSave) return false;
    const std::string pending = state.path + ".new";
    // The move runs only after a successful write, so a failed write cannot replace good values.
    if (File::WriteAllText(pending, Serialise(state.values)) && File::Move(pending, state.path)) return true;
    Log::Error("Preferences: could not save " + state.path);
    return false;
}

}  // namespace engine
