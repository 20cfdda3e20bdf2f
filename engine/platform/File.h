#pragma once
// Whole-file operations for saves, preferences and data. Nothing throws: failures return false or
// nothing, are logged with the path and the system's reason, and LastError() keeps the last message.
// A file is written only where no link stands: a link in its place is refused, never followed. Only a
// sync that succeeds counts as one.
//
// Fault injection (tests): the injector is asked before each step below; answering true makes the
// step fail as a crash there would, leaving the files as they are at that moment.
//   WriteAllText: "write.open", "write.data", "write.sync"
//   Move:         "move.rename", "move.sync-folder"
//   Replace:      "replace.sync-source", "replace.unlink-backup", "replace.link-backup",
//                 "replace.copy-backup" (only when linking is not possible), "replace.sync-backup",
//                 "replace.rename", "replace.sync-folder"
//   SetAside:     "aside.rename"
//   WriteNew:     "write.data", "write.sync", "new.rename", "new.sync-folder"
//   CreateFolder: "folder.create", "folder.sync-parent", for each folder it makes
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
    // A file of more than `maxBytes` is refused unread (logged), whatever it is: a device or a pipe too.
    static std::optional<std::string> ReadAllText(const std::string& path,
                                                  std::uintmax_t maxBytes = UINTMAX_MAX);
    // ReadAllText into `text`, whose room is reused: for reads that mostly find what they read before.
    // False (logged) when the file cannot be read.
    static bool ReadAllTextInto(const std::string& path, std::string& text, std::uintmax_t maxBytes = UINTMAX_MAX);
    // The file's bytes as they are, bounded as ReadAllText.
    static std::optional<std::string> ReadAllBytes(const std::string& path, std::uintmax_t maxBytes = UINTMAX_MAX);
    // Creates or truncates, writes without a mark, flushes to the disk.
    static bool WriteAllText(const std::string& path, std::string_view utf8);
    // A new file "<base><extension>" (or "<base>-2<extension>", "-3" ... when the name is taken, by a
    // link too) that appears whole or not at all: written and synced under a temporary name beside it,
    // then renamed in without replacing anything. The path it got, or nothing.
    static std::optional<std::string> WriteNew(const std::string& base, const std::string& extension,
                                               std::string_view utf8);
    // Makes the folder and its missing parents (mode 0700), each made durable in its parent before the
    // next one or anything in it is written. True when the path is a folder afterwards.
    static bool CreateFolder(const std::string& path);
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
    // must be on one file system, and the source durable already (written by WriteAllText): the one
    // sync needed is then the folder's, after the rename, which makes the new file the one that stays.
    static bool Replace(const std::string& source, const std::string& destination, const std::string& backup);

    static std::string LastError();
    static void SetFaultInjector(std::function<bool(std::string_view step)> injector);

    // The text decoding of ReadAllText, on bytes already in memory.
    static std::string DecodeText(std::string_view bytes);
};

}  // namespace engine
