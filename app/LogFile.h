#pragma once
#include <memory>
#include <string>

#include "engine/platform/AppendFile.h"
#include "engine/platform/Log.h"

namespace app {

// While alive, the engine's log lines go to a file (the data folder's korvan.log), each with its UTC
// time, "2025-03-07T20:05:03.250Z [warning] ...", and also to stderr when `echo` is set or the file
// cannot be written. Each entry is one line: line ends and other control characters in it are escaped.
class LogFile {
public:
    LogFile(const std::string& path, bool echo);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // "2025-03-07T20:05:03.250Z"
    static std::string TimeText(double utcSeconds);

private:
    std::shared_ptr<engine::AppendFile> file_;
    engine::Log::Sink previous_;
};

}  // namespace app
