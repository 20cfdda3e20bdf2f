/*
 * Routes the engine's log through a sink that stamps each entry with UTC time and level and
 * appends it to a file, falling back to stderr when the write fails. The constructor installs the
 * sink and the destructor puts the earlier one back, so nested instances must end in reverse
 * order.
 */
#include "app/LogFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/platform/DeviceClock.h"
#include "engine/platform/PrintableText.h"

namespace app {

std::string LogFile::TimeText(double utcSeconds) {
    double whole = std::floor(utcSeconds);
    // Rounding can reach 1000: for 12.9996 the whole part is 12 and 999.6 rounds up, so the clamp
    // gives 12.999 and keeps three digits.
    int millis = std::clamp(static_cast<int>(std::lround((utcSeconds - whole) * 1000)), 0, 999);
    engine::DateTime t = engine::DeviceClock::ToDateTime(whole, 0);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, millis);
    return text;
}

LogFile::LogFile(const std::string& path, bool echo) : file_(std::make_shared<engine::AppendFile>(path)) {
    if (!file_->IsOpen())
        std::cerr << "korvan: the log " << engine::PrintableText(path, engine::LineBreaks::Escape)
                  << " cannot be opened (" << file_->Error() << "); log lines go to the error output\n";
    // The sink holds its own share of the file, not `this`.
    auto file = file_;
    previous_ = engine::Log::SetSink([file, echo](engine::LogLevel level, std::string_view text) {
        // One line per entry, whatever the text holds.
        const std::string line = engine::PrintableText(text, engine::LineBreaks::Escape);
        const std::string_view name = engine::Log::LevelName(level);
        const bool written = file->Write(TimeText(engine::DeviceClock::Current()->UtcNowSeconds()) + " [" +
                                         std::string(name) + "] " + line + "\n");
        if (echo || !written) std::cerr << "[" << name << "] " << line << "\n";
    });
}

LogFile::~LogFile() { engine::Log::SetSink(previous_); }

}  // namespace app
