#pragma once
#include <memory>
#include <string>

namespace app {

// This copy of the game's claim on its data folder: the folder can be written (or no save could be
// kept), and no other copy uses it (two would race on the save files). The claim is an flock on
// "korvan.lock" in the folder, held until the guard is destroyed or the process ends.
class DataFolderGuard {
public:
    static constexpr const char* kLockName = "korvan.lock";

    // Null, with a message for the player in `error`, when the folder cannot be written or is in use.
    static std::unique_ptr<DataFolderGuard> Take(const std::string& folder, std::string& error);
    ~DataFolderGuard();
    DataFolderGuard(const DataFolderGuard&) = delete;
    DataFolderGuard& operator=(const DataFolderGuard&) = delete;

private:
    explicit DataFolderGuard(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace app
