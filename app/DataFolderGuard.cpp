#include "app/DataFolderGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"

namespace app {

namespace {
std::string Reason() { return std::strerror(errno); }

// A file made, written and removed again: the folder's permissions may say yes to a check and its
// file system still no (read-only, full).
bool CanWrite(const std::string& folder, std::string& error) {
    std::string probe = folder + "/.korvan-write-check-" + std::to_string(getpid());
    int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "the data folder " + folder + " cannot be written (" + Reason() + ")";
        return false;
    }
    bool written = write(fd, "k", 1) == 1;
    std::string reason = written ? "" : Reason();
    close(fd);
    unlink(probe.c_str());
    if (!written) error = "the data folder " + folder + " cannot be written (" + reason + ")";
    return written;
}

constexpr std::string_view kProcess = "process ";

// The process the note names, or "".
std::string HolderOf(const std::string& note) {
    char buffer[512] = {};
    const int fd = open(note.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const ssize_t n = fd < 0 ? 0 : read(fd, buffer, sizeof buffer - 1);
    if (fd >= 0) close(fd);
    const std::string text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    const size_t at = text.find(kProcess);
    if (at == std::string::npos) return "";
    const size_t from = at + kProcess.size();
    const size_t to = text.find_first_not_of("0123456789", from);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

void WriteNote(const std::string& path, const std::string& text) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return;
    // A courtesy: a short write leaves a short note, and a full disk shows at the first save.
    [[maybe_unused]] const ssize_t written = write(fd, text.data(), text.size());
    close(fd);
}
}  // namespace

std::unique_ptr<DataFolderGuard> DataFolderGuard::Take(const std::string& folder, std::string& error) {
    if (!CanWrite(folder, error)) return nullptr;
    // The lock is on the folder itself, which no one removes while it holds the save: a lock on a file
    // in it would end for whoever deletes that file as stale.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "the data folder " + folder + " cannot be opened (" + Reason() + ")";
        return nullptr;
    }
    const std::string note = folder + "/" + kLockName;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        error = busy ? "the data folder " + folder + " is in use by another copy of the game"
                     : "the data folder " + folder + " cannot be locked (" + Reason() + ")";
        if (std::string holder = HolderOf(note); busy && !holder.empty()) error += " (process " + holder + ")";
        close(fd);
        return nullptr;
    }
    // Only a note for whoever looks; the lock holds without it, so it is not synced: a sync here would
    // hold every start on the disk, and after a crash the note is stale anyway.
    WriteNote(note, "korvan " + engine::Application::version() + ", " + std::string(kProcess) +
                        std::to_string(getpid()) +
                        ", plays on this data folder.\n"
                        "The lock is on the folder itself: deleting this file does not free it; the folder "
                        "is free once that process has ended.\n");
    return std::unique_ptr<DataFolderGuard>(new DataFolderGuard(fd, note));
}

DataFolderGuard::~DataFolderGuard() {
    engine::File::Delete(note_);  // while the lock still holds, so that no other copy's note goes
    close(fd_);
}

}  // namespace app
