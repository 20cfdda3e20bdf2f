#pragma once
// Engine-wide log. Lines go to one sink (stderr by default); tests capture them with LogCapture.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Installs a sink and returns the one it replaces; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
    // "debug", "info", "warning", "error".
    static std::string_view LevelName(LogLevel level);
};

// While alive, every line goes here instead of the previous sink; restored on destruction.
// Captures may nest, and may even end out of order: a capture that ends while a later one is
// still installed passes its lines on to the sink it replaced.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const;
    bool Contains(std::string_view substring) const { return Count(substring) > 0; }
    bool Contains(LogLevel level, std::string_view substring) const { return Count(level, substring) > 0; }
    // Number of lines whose text contains the substring.
    int Count(std::string_view substring) const;
    int Count(LogLevel level, std::string_view substring) const;
    void Clear();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
