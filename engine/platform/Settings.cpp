/*
 * Serves typed settings by key from a JSON object held in one shared state. A getter opens the
 * file if nothing is open yet, converts the stored value strictly to the asked type, and falls
 * back to the built-in default table when the value is absent or of the wrong kind. Opening loads
 * the defaults first and replaces them only once the file has parsed as an object. Rules are
 * stored apart from that state and are checked through the same string getter, so they judge the
 * value the game would really read.
 */
#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"
#include "engine/reflect/JsonParse.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The documented keys (docs/settings.md) in file order. Placeholders only: real keys and ids belong
// in the player's own settings file.
const nlohmann::ordered_json& Defaults() {
    // This table has three uses: the text of a new file, the values when no file can be used, and
    // the fallback for a single key. A new setting needs its default here, or reading it when
    // absent gives an empty value and a warning.
    static const nlohmann::ordered_json defaults = {
        {"dataBucket", "korvan-data"},
        {"dataRegion", "local"},
        {"cloudRoot", "cloud"},
        {"cloudLatencySeconds", 0.0},
        {"cloudTransport", "local"},
        {"cloudBaseAddress", "https://example.com/korvan-cloud"},
        {"cloudTimeoutSeconds", 10.0},
        {"cloudMaxObjectBytes", 4194304},
        {"adsAppId", "local-ads-app"},
        {"adsRewardedPlacementId", "rewarded-local"},
        {"adsInterstitialPlacementId", "interstitial-local"},
        {"adsConsent", false},
        {"adsAvailableAfterSeconds", 3.0},
        {"adsPlaySeconds", 5.0},
        {"adsOutcome", "reward"},
        {"adsAutoRequest", true},
        {"analyticsEnabled", true},
        {"attributionDevKey", ""},
        {"attributionAppId", "korvan.local"},
        {"socialAppId", "local-social-app"},
        {"notificationChannelId", "default_channel"},
        {"notificationChannelName", "Default Channel"},
        {"notificationChannelDescription", "Generic notifications"},
        {"gamesServicesClientId", "local-client-id"},
        {"gamesServicesUserName", "Player"},
        {"gamesServicesSignInSucceeds", true},
        {"gamesServicesLatencySeconds", 0.5},
        {"storePageUrl", "https://example.com/korvan/store"},
        {"contactPageUrl", "https://example.com/korvan/contact"},
        {"webPageUrl", "https://example.com/korvan"},
        {"socialPageUrl", "https://example.com/korvan/social"},
        {"secondSocialPageUrl", "https://example.com/korvan/social2"},
        // The save file's scramble table: 202 ASCII characters. Changing it makes existing saves unreadable.
        {"saveScrambleTable",
         "y(S3ZQT+j>*F71+T4IIHrg<t;GEpo_{;mMy]Fsu4m1n%'a!2ju%8IJS%_~*UTXp+!o!*"
         "qai4L+Dv,lsq(nh'psb#p2:Z>K]wGsh3bn#YSH*:?dI)b$g6^{4fg*Yg7R/9U2})x1eb"
         ",!fdeD}f^e,5Eh-sg;$KS1S}/)TX@=$aaVj,+NS[_C1v@}NKpms<gBQ3'e3MM4.p6)"},
    };
    return defaults;
}

struct SettingsState {
    // True even after a failed Open, so that getters go on with the defaults instead of trying the
    // file again on each call.
    bool open = false;
    std::string path;
    Json values = Json::object();
    std::set<std::string, std::less<>> reported;  // keys already logged as missing or mistyped
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// Kept apart from the state: rules are set once at registration and outlive Reset.
std::map<std::string, Settings::Rule, std::less<>>& Rules() {
    // Ordered by key, which is also the order in which Problems lists its lines.
    static std::map<std::string, Settings::Rule, std::less<>> rules;
    return rules;
}

// Both branches leave the state open, so the folder is looked up once until the next Reset.
void EnsureOpen() {
    if (State().open) return;
    const std::string& folder = Application::persistentDataPath();
    if (folder.empty()) {
        Log::Warning("Settings: no data folder; using the defaults");
        Settings::OpenDefaults();
        return;
    }
    Settings::Open(folder + "/" + std::string(Settings::kFileName));
}

// Logs once per key and opening, so that a getter called every frame does not flood the log.
void ReportOnce(std::string_view key, const std::string& message) {
    SettingsState& state = State();
    if (state.reported.contains(key)) return;
    state.reported.emplace(key);
    Log::Warning(message);
}

std::optional<std::string> AsString(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

std::optional<int> AsInt(const Json& v) {
    using L = std::numeric_limits<int>;
    // The unsigned test must come first, because the library's is_number_integer is true for
    // unsigned numbers as well. A value such as 4294967296 fits no int and gives nothing.
    if (v.is_number_unsigned()) {
        const auto x = v.get<unsigned long long>();
        if (x <= static_cast<unsigned long long>(L::max())) return static_cast<int>(x);
    } else if (v.is_number_integer()) {
        const auto x = v.get<long long>();
        if (x >= L::min() && x <= L::max()) return static_cast<int>(x);
    } else if (v.is_number_float()) {
        // A whole number written as "3.0" is still an integer.
        const double d = v.get<double>();
        // The range is checked before the cast, since converting a double outside int's range is
        // undefined. 3.5 fails the trunc test and gives nothing.
        if (d == std::trunc(d) && d >= L::min() && d <= L::max()) return static_cast<int>(d);
    }
    return std::nullopt;
}

std::optional<float> AsFloat(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Whole numbers are accepted too, so 10 reads as 10.0. A number beyond float's range, such as
    // 1e39, is refused rather than converted, and the negated comparison also refuses NaN.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

// Strict on purpose of type: 1 and "true" are not booleans and give nothing.
std::optional<bool> AsBool(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    return std::nullopt;
}

// The one path behind the four getters. T and convert set the type asked for, and kind is only the
// wording for the log. A mistyped value and a missing one both end in the default, but are logged
// differently.
template <class T>
T Get(std::string_view key, std::optional<T> (*convert)(const Json&), const char* kind) {
    // Must run before the values are searched, since it may fill them.
    EnsureOpen();
    const SettingsState& state = State();
    const std::string name(key);
    auto it = state.values.find(name);
    const bool present = it != state.values.end();
    if (present) {
        if (std::optional<T> value = convert(*it)) return *value;
    }
    auto fallback = Defaults().find(name);
    // The default goes through the same converter, so asking for a documented key as the wrong
    // type finds no usable default either.
    const std::optional<T> value = fallback != Defaults().end() ? convert(*fallback) : std::nullopt;
    const std::string instead = value ? "using the default" : "using an empty value";
    const std::string where = state.path.empty() ? "the defaults" : state.path;
    // Three cases: present with the wrong type, absent with no usable default, and absent from a
    // file. Without a file the path is empty and the last case stays silent.
    if (present)
        ReportOnce(key, "Settings: \"" + name + "\" in " + where + " is not " + kind + "; " + instead);
    else if (!value)
        ReportOnce(key, "Settings: \"" + name + "\" is not set and has no default; " + instead);
    else if (!state.path.empty())
        ReportOnce(key, "Settings: \"" + name + "\" is missing from " + where + "; " + instead);
    // With no usable default the result is "", 0, 0.0 or false.
    return value.value_or(T{});
}

Json DefaultValues() {
    // Goes through text to turn the ordered object into the plain Json type that the state holds.
    return Json::parse(Defaults().dump());
}

}  // namespace

bool Settings::Open(const std::string& filePath) {
    SettingsState& state = State();
    // Also clears the set of reported keys, so a reopened file can log its problems again.
    state = SettingsState{};
    state.open = true;
    state.path = filePath;
    // Set before the file is touched, so that each early return below leaves usable values behind.
    state.values = DefaultValues();

    if (!File::Exists(filePath)) {
        // Written beside it and renamed, so that a crash never leaves half a settings file.
        const std::string pending = filePath + ".new";
        // The move is tried only after a complete write. On success the defaults loaded above stay
        // in use, being what was just written.
        if (File::WriteAllText(pending, DefaultFileText()) && File::Move(pending, filePath)) {
            Log::Info("Settings: created " + filePath + " with the defaults");
            return true;
        }
        // Removes what a failed write or move may have left beside the target.
        File::Delete(pending);
        Log::Error("Settings: could not create " + filePath + "; using the defaults");
        return false;
    }
    std::optional<std::string> text = File::ReadAllText(filePath);
    if (!text) {
        Log::Error("Settings: could not read " + filePath + "; using the defaults");
        return false;
    }
    Json root = ParseJson(*text);
    if (root.is_discarded() || !root.is_object()) {
        const char* reason = root.is_discarded() ? "not valid JSON" : "not a JSON object";
        Log::Error("Settings: " + filePath + " is damaged (" + reason + "); using the defaults");
        Notices::Post(std::filesystem::path(filePath).filename().string() +
                      " is damaged; the game runs with the default settings and leaves the file as it is.");
        return false;
    }
    // Replaces the defaults as a whole instead of merging, so that Get can see which keys the file
    // lacks and report them.
    state.values = std::move(root);
    return true;
}

// Leaves the path empty, which is how Get and Problems know that no file is in use.
void Settings::OpenDefaults() {
    SettingsState& state = State();
    state = SettingsState{};
    state.open = true;
    state.values = DefaultValues();
}

void Settings::Reset() {
    // Clears the open flag as well, which is what makes the next getter open the file again. Rules
    // are not touched.
    State() = SettingsState{};
}

bool Settings::IsOpen() {
    return State().open;
}

std::string Settings::FilePath() {
    return State().path;
}

std::string Settings::GetString(std::string_view key) {
    return Get<std::string>(key, AsString, "a string");
}

int Settings::GetInt(std::string_view key) {
    return Get<int>(key, AsInt, "an integer");
}

float Settings::GetFloat(std::string_view key) {
    return Get<float>(key, AsFloat, "a number");
}

bool Settings::GetBool(std::string_view key) {
    return Get<bool>(key, AsBool, "a boolean");
}

void Settings::AddRule(std::string_view key, Rule rule) {
    // A second rule for the same key replaces the first.
    Rules()[std::string(key)] = std::move(rule);
}

std::vector<std::string> Settings::Problems() {
    std::vector<std::string> problems;
    for (const auto& [key, rule] : Rules()) {
        // An absent or mistyped value is judged by its default, or as "" when there is none, so a
        // rule must cope with an empty string.
        const std::optional<std::string> problem = rule(GetString(key));
        if (!problem) continue;
        // Read after GetString, because that call may be the one that opens the file and sets the
        // path.
        const std::string where = State().path.empty() ? std::string(kFileName) : State().path;
        problems.push_back(where + ": \"" + key + "\" " + *problem);
    }
    return problems;
}

std::string Settings::Masked(std::string_view value) {
    if (value.empty()) return "not set";
    // Short values would be given away by their last characters.
    if (value.size() < 12) return "set";
    // From 12 characters on, only the last four are shown: "abcdefghijkl" gives "set (...ijkl)".
    return "set (..." + std::string(value.substr(value.size() - 4)) + ")";
}

std::string Settings::DefaultFileText() {
    return Defaults().dump(2) + "\n";
}

}  // namespace engine
