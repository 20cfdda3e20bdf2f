#pragma once
// Small values kept between runs: int, float and string by key. A key holds one value of one kind;
// reading it as another kind gives the default. Each change is written to the file at once
// (to "<file>.new", flushed, renamed over the file). Until Open, values live in memory only.
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    // Loads the JSON file ({"int": {..}, "float": {..}, "string": {..}}); a missing file starts empty.
    // A damaged one is logged, set aside as "<stem>.damaged-<UTC time><ext>" (File::SetAside), shown as
    // a notice, and preferences start empty; that case returns false. When it cannot be set aside,
    // nothing is saved, so that its values are not overwritten. A complete "<file>.new" left by an
    // interrupted save is newer and is taken over.
    static bool Open(const std::string& filePath);
    // Empty preferences that are never written (tests).
    static void OpenInMemory();
    // The file in use, or "" in memory.
    static std::string FilePath();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file now; true in memory. Set and Delete already save, so this is rarely needed.
    static bool Save();
    // Counts every change of a value and every Open, so that what is worked out from the values is
    // worked out again only after one; never counts back.
    static uint64_t Changes();
};

}  // namespace engine
