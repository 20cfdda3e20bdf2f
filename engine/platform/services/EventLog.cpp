/*
 * Turns service events into lines of JSON and appends them to one file. Both Append overloads end
 * in the same path: the time is read from the DeviceClock, LineText builds the object, and Write
 * opens the file, adds the line and reports whether that worked. The file is opened anew for each
 * line, so the only state kept between events is the path and whether the missing folder was
 * already told.
 */
#include "engine/platform/services/EventLog.h"

#include <charconv>
#include <cmath>

#include "engine/platform/AppendFile.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"

namespace engine {

namespace {

// to_chars ignores the locale, so the decimal sign is a point everywhere, and it writes the
// shortest text that reads back as the same value: 0.5f gives 0.5.
template <class N>
void AppendNumber(std::string& out, N value) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.append(buf, end);
}

void AppendValue(std::string& out, const EventValue& v) {
    if (const int* i = std::get_if<int>(&v.value)) {
        AppendNumber(out, *i);
    } else if (const float* f = std::get_if<float>(&v.value)) {
        // JSON has no NaN or infinity.
        if (std::isfinite(*f))
            AppendNumber(out, *f);
        else
            out += "null";
    } else if (const bool* b = std::get_if<bool>(&v.value)) {
        out += *b ? "true" : "false";
    } else {
        AppendJsonString(out, std::get<std::string>(v.value));
    }
}

}  // namespace

// An empty folder leaves the path empty, which Write takes as having nowhere to write; "save"
// gives "save/events.jsonl".
EventLog::EventLog(std::string dataFolder)
    : path_(dataFolder.empty() ? std::string() : dataFolder + "/" + std::string(kFileName)) {}

std::string EventLog::LineText(double utcSeconds, std::string_view service, std::string_view name,
                               const EventParameters& parameters) {
    std::string line = "{\"time\":";
    // A time that is not finite would break the JSON, so 0 stands in for it.
    AppendNumber(line, std::isfinite(utcSeconds) ? utcSeconds : 0.0);
    line += ",\"service\":";
    AppendJsonString(line, service);
    line += ",\"name\":";
    AppendJsonString(line, name);
    line += ",\"parameters\":{";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i) line += ',';
        AppendJsonString(line, parameters[i].first);
        line += ':';
        AppendValue(line, parameters[i].second);
    }
    line += "}}";
    return line;
}

bool EventLog::Append(std::string_view service, std::string_view name, const EventParameters& parameters) {
    const double now = DeviceClock::Current()->UtcNowSeconds();
    return Write(LineText(now, service, name, parameters) + "\n");
}

// Values stay text whatever they look like: "5" is written with its quotes.
bool EventLog::Append(std::string_view service, std::string_view name, const StringParameters& parameters) {
    EventParameters values;
    values.reserve(parameters.size());
    for (const auto& [key, text] : parameters) values.emplace_back(key, EventValue(text));
    return Append(service, name, values);
}

bool EventLog::Write(const std::string& line) {
    if (path_.empty()) {
        // Nowhere to write at all (a run without a data folder): said once, not per event.
        if (!toldNoFolder_) Log::Warning("Events: no data folder; events are not written");
        toldNoFolder_ = true;
        return false;
    }
    // Append mode: each line lands at the end, after whatever was written before.
    AppendFile file(path_);
    if (!file.IsOpen()) {
        Log::Error("Events: could not open " + path_ + ": " + file.Error());
        return false;
    }
    if (!file.Write(line)) {
        Log::Error("Events: could not write " + path_ + ": " + file.Error());
        return false;
    }
    return true;
}

}  // namespace engine
