#include "engine/platform/File.h"

#include <simdjson.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/platform/DeviceClock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Unicode.h"

namespace engine {

namespace {

std::string& LastErrorText() {
    static std::string text;
    return text;
}

std::function<bool(std::string_view)>& Injector() {
    static std::function<bool(std::string_view)> injector;
    return injector;
}

bool Fail(std::string message) {
    Log::Error(message);
    LastErrorText() = std::move(message);
    return false;
}

bool SystemFail(std::string_view action, const std::string& path, int error) {
    return Fail("File: cannot " + std::string(action) + " '" + path +
                "': " + std::generic_category().message(error));
}

// True when the injector stops the operation at this step.
bool Interrupted(std::string_view step, const std::string& path) {
    if (!Injector() || !Injector()(step)) return false;
    Fail("File: " + std::string(step) + " on '" + path + "' interrupted by an injected fault");
    return true;
}

constexpr std::uintmax_t kNoLimit = std::numeric_limits<std::uintmax_t>::max();

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Only a sync that succeeds counts: a file system that cannot sync (EINVAL) cannot promise the
// order a save relies on either.
bool SyncFd(int fd, std::string_view action, const std::string& path) {
    if (::fsync(fd) == 0) return true;
    return SystemFail(action, path, errno);
}

// Makes a rename or link in the folder durable.
bool SyncFolder(const std::string& path) {
    const std::string folder = FolderOf(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return SystemFail("open folder", folder, errno);
    const bool synced = SyncFd(fd, "sync folder", folder);
    ::close(fd);
    return synced;
}

// A link where the game writes a file of its own is never followed: its target may be anything.
bool OpenFailed(std::string_view action, const std::string& path, int error) {
    if (error == ELOOP) return Fail("File: cannot " + std::string(action) + " '" + path +
                                    "': a link is in its place, and links are not followed");
    return SystemFail(action, path, error);
}

// The file's bytes into `bytes`, whose room is reused.
bool ReadBytesInto(const std::string& path, std::uintmax_t maxBytes, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SystemFail("open", path, errno);
    // A regular file's size is known: room for it at once, not grown chunk by chunk. It is only a
    // hint, as the file may grow or shrink meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) <= maxBytes)
        bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            SystemFail("read", path, errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        // Checked as it grows: a device or a pipe has no size to look at first.
        if (bytes.size() > maxBytes) {
            ::close(fd);
            return Fail("File: '" + path + "' holds more than " + std::to_string(maxBytes) + " bytes; it is not read");
        }
    }
    ::close(fd);
    return true;
}

std::optional<std::string> ReadBytes(const std::string& path, std::uintmax_t maxBytes) {
    std::string bytes;
    if (!ReadBytesInto(path, maxBytes, bytes)) return std::nullopt;
    return bytes;
}

bool WriteAll(int fd, std::string_view bytes, const std::string& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SystemFail("write", path, errno);
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes and syncs an open file and closes it, whatever happens.
bool FillAndClose(int fd, std::string_view bytes, const std::string& path, bool injectable) {
    const bool filled = !(injectable && Interrupted("write.data", path)) && WriteAll(fd, bytes, path) &&
                        !(injectable && Interrupted("write.sync", path)) && SyncFd(fd, "sync", path);
    if (::close(fd) != 0 && filled) return SystemFail("close", path, errno);
    return filled;
}

bool WriteBytes(const std::string& path, std::string_view bytes, bool injectable) {
    if (injectable && Interrupted("write.open", path)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return OpenFailed("open for writing", path, errno);
    return FillAndClose(fd, bytes, path, injectable);
}

bool CopyFile(const std::string& from, const std::string& to) {
    std::optional<std::string> bytes = ReadBytes(from, kNoLimit);
    return bytes && WriteBytes(to, *bytes, false);
}

// Errors that mean "this file system cannot hard-link here", not "something is wrong".
bool LinkUnsupported(int error) {
    return error == EXDEV || error == EPERM || error == EMLINK || error == ENOTSUP || error == EOPNOTSUPP ||
           error == ENOSYS;
}


// "20260305T120000Z": sorts by time and holds no character a file name cannot.
std::string UtcStamp() {
    const DateTime t = DeviceClock::UtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// Renames unless `to` exists, in one step where the file system can.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    std::error_code ignored;
    if (std::filesystem::exists(to, ignored)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Renames `from` to "<base><extension>", or "<base>-2<extension>", "-3" ... when taken, never replacing a
// file; the name it took, or nothing (logged).
std::optional<std::string> RenameToFreeName(const std::string& from, const std::string& base,
                                            const std::string& extension) {
    for (int n = 1; n < 1000; ++n) {
        const std::string name = base + (n == 1 ? "" : "-" + std::to_string(n)) + extension;
        const int error = RenameNoReplace(from, name);
        if (error == EEXIST) continue;
        if (error != 0) {
            SystemFail("rename to '" + name + "'", from, error);
            return std::nullopt;
        }
        return name;
    }
    Fail("File: cannot rename '" + from + "' to '" + base + extension + "': every name for it is taken");
    return std::nullopt;
}

// Each maximal ill-formed subpart becomes one U+FFFD.
std::string CleanUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    DecodeUtf8(bytes, [&out](char32_t c) { AppendUtf8(out, c); });
    return out;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t at) {
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t first = unit(i);
        i += 2;
        if (first >= 0xD800 && first <= 0xDBFF && i + 1 < bytes.size()) {
            const char32_t second = unit(i);
            if (second >= 0xDC00 && second <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, first);  // a lone surrogate becomes U+FFFD
    }
    if (i < bytes.size()) AppendUtf8(out, kReplacementCharacter);  // odd byte at the end
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    for (; i + 3 < bytes.size(); i += 4) {
        char32_t c = 0;
        for (size_t k = 0; k < 4; ++k) {
            const auto byte = static_cast<unsigned char>(bytes[i + (bigEndian ? k : 3 - k)]);
            c = (c << 8) | byte;
        }
        AppendUtf8(out, c);  // no character becomes U+FFFD
    }
    if (i < bytes.size()) AppendUtf8(out, kReplacementCharacter);
    return out;
}

}  // namespace

bool File::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> File::ReadAllBytes(const std::string& path, std::uintmax_t maxBytes) {
    return ReadBytes(path, maxBytes);
}

std::optional<std::string> File::ReadAllText(const std::string& path, std::uintmax_t maxBytes) {
    std::string text;
    if (!ReadAllTextInto(path, text, maxBytes)) return std::nullopt;
    return text;
}

bool File::ReadAllTextInto(const std::string& path, std::string& text, std::uintmax_t maxBytes) {
    if (!ReadBytesInto(path, maxBytes, text)) return false;
    // Most text is valid UTF-8 already: it stays where it was read.
    if (simdjson::validate_utf8(text.data(), text.size())) {
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    } else {
        text = DecodeText(text);
    }
    return true;
}

bool File::WriteAllText(const std::string& path, std::string_view utf8) {
    return WriteBytes(path, utf8, true);
}

bool File::Move(const std::string& from, const std::string& to) {
    if (Interrupted("move.rename", from)) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        if (error != EXDEV) return SystemFail("move to '" + to + "'", from, error);
        // Another file system: copy beside the target, then rename, so `to` is never half written.
        const std::string copy = to + ".moving";
        if (!CopyFile(from, copy)) return false;
        if (::rename(copy.c_str(), to.c_str()) != 0) return SystemFail("move to '" + to + "'", copy, errno);
        if (::unlink(from.c_str()) != 0)
            return SystemFail("delete after copying to '" + to + "'", from, errno);
    }
    if (Interrupted("move.sync-folder", to)) return false;
    return SyncFolder(to);
}

bool File::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return SystemFail("delete", path, errno);
    return true;
}

std::optional<std::uintmax_t> File::Size(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        SystemFail("look at", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail("File: '" + path + "' is not a file");
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(info.st_size);
}

std::optional<std::string> File::SetAside(const std::string& path, std::string_view reason) {
    const std::filesystem::path original(path);
    const std::string base =
        (original.parent_path() / original.stem()).string() + "." + std::string(reason) + "-" + UtcStamp();
    const std::string extension = original.extension().string();
    if (Interrupted("aside.rename", path)) return std::nullopt;
    const std::optional<std::string> aside = RenameToFreeName(path, base, extension);
    if (aside) SyncFolder(*aside);  // the file has its new name either way; a failure here is logged
    return aside;
}

std::optional<std::string> File::WriteNew(const std::string& base, const std::string& extension,
                                          std::string_view utf8) {
    // mkstemp opens with O_EXCL: nothing already at the name, a link least of all, is opened.
    std::string temporary = base + ".writing-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        SystemFail("create a file beside", base + extension, errno);
        return std::nullopt;
    }
    std::optional<std::string> written;
    if (FillAndClose(fd, utf8, temporary, true) && !Interrupted("new.rename", temporary))
        written = RenameToFreeName(temporary, base, extension);
    if (!written) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    if (Interrupted("new.sync-folder", *written) || !SyncFolder(*written)) return std::nullopt;
    return written;
}

bool File::CreateFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path p = fs::path(path).lexically_normal(); !p.empty(); p = p.parent_path()) {
        if (fs::exists(fs::symlink_status(p, error))) break;
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        const std::string folder = it->string();
        if (Interrupted("folder.create", folder)) return false;
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return SystemFail("create the folder", folder, errno);
        // Until its parent is synced, a power loss may take the new folder and all that is saved in it.
        if (Interrupted("folder.sync-parent", folder) || !SyncFolder(folder)) return false;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return SystemFail("look at the folder", path, errno);
    if (!S_ISDIR(info.st_mode)) return Fail("File: cannot create the folder '" + path + "': a file is in the way");
    return true;
}

bool File::Replace(const std::string& source, const std::string& destination, const std::string& backup) {
    if (!Exists(source))
        return Fail("File: cannot replace '" + destination + "': source '" + source + "' is missing");
    if (Exists(destination) && !backup.empty()) {
        // The old file gets a second name before the new one takes the first, so one of them is whole.
        if (Interrupted("replace.unlink-backup", backup)) return false;
        if (::unlink(backup.c_str()) != 0 && errno != ENOENT)
            return SystemFail("delete old backup", backup, errno);
        if (Interrupted("replace.link-backup", backup)) return false;
        if (::link(destination.c_str(), backup.c_str()) != 0) {
            const int error = errno;
            if (!LinkUnsupported(error))
                return SystemFail("link backup '" + backup + "' to", destination, error);
            if (Interrupted("replace.copy-backup", backup) || !CopyFile(destination, backup)) return false;
        }
    }
    if (Interrupted("replace.rename", destination)) return false;
    if (::rename(source.c_str(), destination.c_str()) != 0)
        return SystemFail("rename '" + source + "' over", destination, errno);
    if (Interrupted("replace.sync-folder", destination)) return false;
    return SyncFolder(destination);
}

std::string File::LastError() {
    return LastErrorText();
}

void File::SetFaultInjector(std::function<bool(std::string_view step)> injector) {
    Injector() = std::move(injector);
}

std::string File::DecodeText(std::string_view bytes) {
    // Most text is valid UTF-8 already: one fast check, then one copy.
    if (simdjson::validate_utf8(bytes.data(), bytes.size()))
        return std::string(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
    auto startsWith = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (startsWith("\xEF\xBB\xBF"sv)) return CleanUtf8(bytes.substr(3));
    if (startsWith("\xFF\xFE\x00\x00"sv)) return FromUtf32(bytes.substr(4), false);
    if (startsWith("\x00\x00\xFE\xFF"sv)) return FromUtf32(bytes.substr(4), true);
    if (startsWith("\xFF\xFE"sv)) return FromUtf16(bytes.substr(2), false);
    if (startsWith("\xFE\xFF"sv)) return FromUtf16(bytes.substr(2), true);
    return CleanUtf8(bytes);
}

}  // namespace engine
