/*
 * Passes each line to the one installed sink, which is stderr until SetSink puts another in its
 * place. A capture is itself a sink: its constructor swaps it in and keeps the one it replaced,
 * and its destructor swaps that back. The capture and its sink share one state, so the sink can
 * outlive the capture object.
 */
#include "engine/platform/Log.h"

#include <cstdio>

#include "engine/platform/PrintableText.h"

namespace engine {

struct LogCapture::State {
    std::vector<LogLine> lines;
    Log::Sink previous;
    bool active = true;
};

namespace {

void WriteToStderr(LogLevel level, std::string_view text) {
    std::string_view name = Log::LevelName(level);
    // Line breaks in the text are escaped so that one entry stays on one line of output.
    const std::string line = PrintableText(text, LineBreaks::Escape);
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(name.size()), name.data(), line.c_str());
}

// A named type, so that a capture can recognise its own sink when it ends.
struct CaptureSink {
    std::shared_ptr<LogCapture::State> state;
    void operator()(LogLevel level, std::string_view text) const {
        if (state->active) {
            // Nothing is forwarded while the capture lives, so an outer capture misses the lines
            // of an inner one.
            state->lines.push_back({level, std::string(text)});
        } else if (state->previous) {
            state->previous(level, text);
        }
    }
};

// Held by shared pointer so that a sink may replace itself while it runs.
std::shared_ptr<const Log::Sink>& CurrentSink() {
    static std::shared_ptr<const Log::Sink> sink = std::make_shared<const Log::Sink>(WriteToStderr);
    return sink;
}

bool& InsideSink() {
    static bool inside = false;
    return inside;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // A sink that logs would recurse forever; its own lines go straight to stderr.
    if (InsideSink()) {
        WriteToStderr(level, text);
        return;
    }
    std::shared_ptr<const Sink> sink = CurrentSink();
    // Set around the call only; a Write made from inside the sink sees it and returns before
    // reaching this point.
    InsideSink() = true;
    (*sink)(level, text);
    InsideSink() = false;
}

Log::Sink Log::SetSink(Sink sink) {
    if (!sink) sink = WriteToStderr;
    Sink previous = *CurrentSink();
    CurrentSink() = std::make_shared<const Sink>(std::move(sink));
    return previous;
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    state_->previous = Log::SetSink(CaptureSink{state_});
}

LogCapture::~LogCapture() {
    state_->active = false;
    // Gives null when the installed sink is of another type. If a later capture is installed, it
    // is left in place, and its saved copy of this sink keeps the state alive for forwarding.
    const CaptureSink* installed = CurrentSink()->target<CaptureSink>();
    if (installed && installed->state == state_) Log::SetSink(std::move(state_->previous));
}

const std::vector<LogLine>& LogCapture::Lines() const {
    return state_->lines;
}

int LogCapture::Count(std::string_view substring) const {
    int n = 0;
    for (const LogLine& line : state_->lines)
        if (line.text.find(substring) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(LogLevel level, std::string_view substring) const {
    int n = 0;
    for (const LogLine& line : state_->lines)
        if (line.level == level && line.text.find(substring) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    state_->lines.clear();
}

}  // namespace engine
