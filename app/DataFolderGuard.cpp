#include "app/DataFolderGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

std::string HolderOf(int fd) {
    char buffer[32] = {};
    ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text.empty() || text.find_first_not_of("0123456789") != std::string::npos ? "" : text;
}
}  // namespace

std::unique_ptr<DataFolderGuard> DataFolderGuard::Take(const std::string& folder, std::string& error) {
    if (!CanWrite(folder, error)) return nullptr;
    std::string path = folder + "/" + kLockName;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "the lock file " + path + " cannot be opened (" + Reason() + ")";
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        error = busy ? "the data folder " + folder + " is in use by another copy of the game" : 
                       "the lock file " + path + " cannot be locked (" + Reason() + ")";
        if (std::string holder = HolderOf(fd); busy && !holder.empty()) error += " (process " + holder + ")";
        close(fd);
        return nullptr;
    }
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock holds without the note of who has it.
    }
    return std::unique_ptr<DataFolderGuard>(new DataFolderGuard(fd));
}

DataFolderGuard::~DataFolderGuard() { close(fd_); }

}  // namespace app
