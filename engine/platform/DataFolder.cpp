/*
 * Chooses and creates the program's data folder, and turns the locale into a language name. For
 * both, a thin function reads the environment and passes the values to one that takes them as
 * arguments, so the choice depends on its inputs alone, save for the password entry and current
 * folder. An empty folder string means failure.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr std::string_view kFolderName = "korvan";

// Unset and empty variables both come back empty, and the callers treat them alike. The view
// points into the environment, so it must not be kept across a change to that variable.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// $HOME is normally set; a service started without it still has a password entry.
std::string HomeFromPasswordEntry() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return "";
    // pw_dir points into buffer, so it is copied into the returned string before buffer is freed.
    return found->pw_dir;
}

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},    {"fi", "Finnish"},    {"ga", "Irish"},      {"fr", "French"},
    {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},   {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},   {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"hr", "Croatian"},  {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

std::string ResolveDataFolder(const std::optional<std::string>& overrideDir) {
    return ResolveDataFolderFrom(overrideDir, Env("XDG_DATA_HOME"), Env("HOME"));
}

std::string ResolveDataFolderFrom(const std::optional<std::string>& overrideDir, std::string_view xdgDataHome,
                                  std::string_view home) {
    namespace fs = std::filesystem;
    fs::path folder;
    if (overrideDir && !overrideDir->empty()) {
        // Taken as given: kFolderName is not added to an override.
        folder = *overrideDir;
    } else if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) {
        // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
        folder = fs::path(xdgDataHome) / kFolderName;
    } else {
        std::string homeDir = home.empty() ? HomeFromPasswordEntry() : std::string(home);
        if (homeDir.empty()) {
            Log::Error("DataFolder: neither XDG_DATA_HOME nor HOME is set and no home folder is known");
            return "";
        }
        folder = fs::path(homeDir) / ".local" / "share" / kFolderName;
    }

    std::error_code error;
    // A relative override is fixed against the current folder now, so a later change of working
    // directory does not move it.
    fs::path absolute = fs::absolute(folder, error);
    if (error) {
        Log::Error("DataFolder: cannot make '" + folder.string() + "' absolute: " + error.message());
        return "";
    }
    // Works on the text alone, without following links: "/data/x/../saves/" becomes
    // "/data/saves/", and the loop then drops the last slash. The size test keeps a bare "/".
    std::string text = absolute.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return File::CreateFolder(text) ? text : "";  // File has logged why not
}

std::string SystemLanguage() {
    return LanguageFromLocale(Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG"));
}

std::string LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
    std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    // "de_DE.UTF-8@euro": the language is what comes before the territory, codeset and modifier.
    locale = locale.substr(0, locale.find_first_of("_.@-"));
    std::string code;
    // Only A to Z are folded, by hand, so the result does not depend on the C locale.
    for (char c : locale) code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const LanguageName& language : kLanguages)
        if (language.code == code) return std::string(language.name);
    // Reached with no locale set and for codes not in the table: "C.UTF-8" is cut to "C", folded
    // to "c" and not found.
    return "English";
}

}  // namespace engine
