#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::optional<std::string> script;
    std::optional<std::string> dataDir;
    std::optional<uint64_t> seed;
    // Interactive play on simulated time at this many frames per real frame; 0 moves the game only
    // by commands, so a program that drives it sees the same game for the same commands.
    std::optional<double> speed;
    std::string scene = "Init";
    std::string contentDir;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
