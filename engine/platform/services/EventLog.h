#pragma once
// The file the local analytics, attribution and social services write: "events.jsonl" in the data
// folder, one JSON object per line, appended:
//   {"time":1700000000.5,"service":"analytics","name":"Upgraded Card","parameters":{"CardType":"Action"}}
// time is UTC seconds from the DeviceClock; parameters keep their given order. A line that cannot be
// written is logged and dropped; nothing else happens. Without a data folder nothing is written, which
// the log says once.
#include <string>
#include <string_view>

#include "engine/platform/services/EventValue.h"

namespace engine {

class EventLog {
public:
    static constexpr std::string_view kFileName = "events.jsonl";

    explicit EventLog(std::string dataFolder);

    bool Append(std::string_view service, std::string_view name, const EventParameters& parameters);
    bool Append(std::string_view service, std::string_view name, const StringParameters& parameters);
    const std::string& FilePath() const { return path_; }

    // One line without its newline.
    static std::string LineText(double utcSeconds, std::string_view service, std::string_view name,
                                const EventParameters& parameters);

private:
    bool Write(const std::string& line);

    std::string path_;
    bool toldNoFolder_ = false;
};

}  // namespace engine
