#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {

// Content files parsed once and reused while the file holds the same text: every chapter loads the same
// scenes and tables again, and parsing them is most of a load, while reading and comparing is cheap.
class KeptJsonFiles {
public:
    struct Parsed {
        std::shared_ptr<const nlohmann::json> doc;  // null when the file cannot be read or is not JSON
        std::optional<std::string> parseError;      // set when the file was read but is not JSON
    };
    // The file read through File::ReadAllText and parsed with ParseJson; only good documents are kept.
    static Parsed Read(const std::string& path);
};

}  // namespace engine
