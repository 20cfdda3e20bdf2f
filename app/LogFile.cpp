#include "app/LogFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/platform/DeviceClock.h"

namespace app {

std::string LogFile::TimeText(double utcSeconds) {
    double whole = std::floor(utcSeconds);
    int millis = std::clamp(static_cast<int>(std::lround((utcSeconds - whole) * 1000)), 0, 999);
    engine::DateTime t = engine::DeviceClock::ToDateTime(whole, 0);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, millis);
    return text;
}

LogFile::LogFile(const std::string& path, bool echo)
    : file_(std::make_shared<std::ofstream>(path, std::ios::app)) {
    auto file = file_;
    previous_ = engine::Log::SetSink([file, echo](engine::LogLevel level, std::string_view text) {
        std::string_view name = engine::Log::LevelName(level);
        if (file->is_open()) {
            *file << TimeText(engine::DeviceClock::Current()->UtcNowSeconds()) << " [" << name << "] " << text << "\n";
            file->flush();
        }
        if (echo || !file->is_open()) std::cerr << "[" << name << "] " << text << "\n";
    });
}

LogFile::~LogFile() { engine::Log::SetSink(previous_); }

}  // namespace app
