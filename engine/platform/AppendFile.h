#pragma once
// A file that lines are added to at its end (a log), opened once and never through a link: a link in
// its place is refused. Nothing throws; a failure is told by the result, not logged, since the log
// itself writes through here.
#include <string>
#include <string_view>

namespace engine {

class AppendFile {
public:
    explicit AppendFile(const std::string& path);
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The system's reason when it could not be opened or the last write failed.
    const std::string& Error() const { return error_; }
    // All the bytes in one write where the system allows, so that lines of two writers do not mix.
    bool Write(std::string_view bytes);

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace engine
