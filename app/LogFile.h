#pragma once
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/Log.h"

namespace app {

// While alive, the engine's log lines go to a file (the data folder's korvan.log), each with its UTC
// time, "2025-03-07T20:05:03.250Z [warning] ...", and also to stderr when `echo` is set.
class LogFile {
public:
    LogFile(const std::string& path, bool echo);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return file_->is_open(); }
    // "2025-03-07T20:05:03.250Z"
    static std::string TimeText(double utcSeconds);

private:
    std::shared_ptr<std::ofstream> file_;
    engine::Log::Sink previous_;
};

}  // namespace app
