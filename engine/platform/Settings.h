#pragma once
// Keys, ids and addresses for the online services, read once from "settings.json" in the data folder.
// The file is one flat JSON object; docs/settings.md documents every key and its default. A missing
// file is created with the defaults; an existing one is never rewritten, so unknown keys stay. A key
// that is missing or has the wrong type reads its default (logged once per key); a damaged file is
// logged with its path, shown as a notice, and the defaults are used, leaving the file as it is.
// Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // Reads the file, first creating it with the defaults when there is none. False when it could not
    // be created or read, or is damaged; the defaults are used then.
    static bool Open(const std::string& filePath);
    // The documented defaults, with no file (tests).
    static void OpenDefaults();
    // Forgets what was read; the next getter opens "<data folder>/settings.json".
    static void Reset();
    static bool IsOpen();
    // The file in use, or "" for the defaults alone.
    static std::string FilePath();

    // Values by key; the getters open the data folder's file on first use.
    static std::string GetString(std::string_view key);
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static bool GetBool(std::string_view key);

    // A check a string value must pass for the game to run at all: what is wrong with it, or nothing.
    using Rule = std::function<std::optional<std::string>(const std::string& value)>;
    // Set by the game at registration, once per key; kept across Open and Reset.
    static void AddRule(std::string_view key, Rule rule);
    // One line per key whose value in use breaks its rule, naming the file and the key; empty when the
    // settings are usable. The program asks before it starts the game, and refuses to start otherwise.
    static std::vector<std::string> Problems();

    // A key or id as logs may show it: "not set", "set", or "set (...abcd)" for long values.
    static std::string Masked(std::string_view value);
    // What a new settings file holds: every documented key with its default, in documented order.
    static std::string DefaultFileText();
};

}  // namespace engine
