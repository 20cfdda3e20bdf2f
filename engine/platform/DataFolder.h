#pragma once
// Where the game keeps its files, and which language the system asks for.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The override when given, else $XDG_DATA_HOME/korvan (when absolute), else $HOME/.local/share/korvan.
// Creates the folder with its parents (File::CreateFolder: each made durable before it is used) and
// returns its absolute path without a trailing slash; logs and returns "" when that fails.
std::string ResolveDataFolder(const std::optional<std::string>& overrideDir);
// The same from given values; an empty value counts as unset.
std::string ResolveDataFolderFrom(const std::optional<std::string>& overrideDir, std::string_view xdgDataHome,
                                  std::string_view home);

// The language name ("English", "German", ...) from LC_ALL, LC_MESSAGES or LANG, the first one set.
// "C", "POSIX" and languages the game does not know give "English".
std::string SystemLanguage();
// The same from given values; an empty value counts as unset.
std::string LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

}  // namespace engine
