#pragma once
// Whole-file operations for saves, preferences and data. Nothing throws: failures return false or
// nothing, are logged with the path and the system's reason, and LastError() keeps the last message.
//
// Fault injection (tests): the injector is asked before each step below; answering true makes the
// step fail as a crash there would, leaving the files as they are at that moment.
//   WriteAllText: "write.open", "write.data", "write.sync"
//   Move:         "move.rename", "move.sync-folder"
//   Replace:      "replace.sync-source", "replace.unlink-backup", "replace.link-backup",
//                 "replace.copy-backup" (only when linking is not possible), "replace.sync-backup",
//                 "replace.rename", "replace.sync-folder"
//   SetAside:     "aside.rename"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class File {
public:
    // True for an existing regular file (or a link to one), false for folders.
    static bool Exists(const std::string& path);
    // The whole file as UTF-8: a UTF-8 mark is dropped, UTF-16 and UTF-32 (either byte order) are
    // converted when their mark is present, and invalid sequences become U+FFFD.
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Creates or truncates, writes without a mark, flushes to the disk.
    static bool WriteAllText(const std::string& path, std::string_view utf8);
    // Renames, atomically replacing an existing file at `to`; across file systems it copies.
    static bool Move(const std::string& from, const std::string& to);
    // True when the file is gone afterwards, also when it never existed.
    static bool Delete(const std::string& path);
    // The size of an existing file in bytes, found without reading it; nothing when it cannot be told.
    static std::optional<std::uintmax_t> Size(const std::string& path);
    // Renames a file that must not be lost, and must not stay where it is, to a name of its own beside
    // it that says why and when: "<stem>.<reason>-<UTC time><extension>", as in
    // "savedData.damaged-20260305T120000Z.qvd", numbered "-2", "-3" ... when taken. Never replaces a
    // file. The new path, or nothing when the file could not be renamed.
    static std::optional<std::string> SetAside(const std::string& path, std::string_view reason);
    // `source` becomes `destination`, and the old destination becomes `backup` (replacing an older
    // backup; an empty `backup` keeps none). At every instant destination or backup holds a complete
    // file, old or new. Without a destination, source is just renamed to it. Source and destination
    // must be on one file system.
    static bool Replace(const std::string& source, const std::string& destination, const std::string& backup);

    static std::string LastError();
    static void SetFaultInjector(std::function<bool(std::string_view step)> injector);

    // The text decoding of ReadAllText, on bytes already in memory.
    static std::string DecodeText(std::string_view bytes);
};

}  // namespace engine
