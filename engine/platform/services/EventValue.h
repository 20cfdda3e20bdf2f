#pragma once
// Parameters of analytics, attribution and social events: names with values, kept in the order given.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// An int, float, string or bool. Text given as a literal stays text (never turns into a bool).
struct EventValue {
    std::variant<int, float, std::string, bool> value;

    EventValue(int v) : value(v) {}
    EventValue(float v) : value(v) {}
    EventValue(double v) : value(static_cast<float>(v)) {}
    EventValue(bool v) : value(v) {}
    EventValue(const char* v) : value(std::string(v ? v : "")) {}
    EventValue(std::string_view v) : value(std::string(v)) {}
    EventValue(std::string v) : value(std::move(v)) {}
    friend bool operator==(const EventValue&, const EventValue&) = default;
};

using EventParameters = std::vector<std::pair<std::string, EventValue>>;
using StringParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace engine
