#pragma once
#include <memory>
#include <string>
#include <utility>

namespace app {

// This copy of the game's claim on its data folder: the folder can be written (or no save could be
// kept), and no other copy uses it (two would race on the save files). The claim is an flock on the
// folder itself, held until the guard is destroyed or the process ends; "korvan.lock" in the folder
// says which process holds it and is removed with the guard.
class DataFolderGuard {
public:
    static constexpr const char* kLockName = "korvan.lock";

    // Null, with a message for the player in `error`, when the folder cannot be written or is in use.
    static std::unique_ptr<DataFolderGuard> Take(const std::string& folder, std::string& error);
    ~DataFolderGuard();
    DataFolderGuard(const DataFolderGuard&) = delete;
    DataFolderGuard& operator=(const DataFolderGuard&) = delete;

private:
    DataFolderGuard(int fd, std::string note) : fd_(fd), note_(std::move(note)) {}
    int fd_;
    std::string note_;
};

}  // namespace app
