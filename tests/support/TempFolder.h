/*
 * Ties a uniquely named directory to an object's lifetime: mkdtemp makes it, and the destructor
 * deletes it with its contents.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / "korvan-test-XXXXXX").string();
        // Overwrites the six X's in place, hence the mutable string; on failure path_ stays empty
        // and Ok() is false.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the folder while the other still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    bool Ok() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
