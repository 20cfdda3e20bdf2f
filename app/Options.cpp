/*
 * Turns the command line into an Options value or an error message, and builds the usage text.
 * Arguments are read left to right, and an option that needs a value takes the argument after it,
 * whatever that looks like. A repeated option overwrites its earlier value, and the first error
 * ends the reading.
 */
#include "app/Options.h"

#include <charconv>

#include "app/CommandRunner.h"

namespace app {

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    Options& o = out.options;
    // Set before the loop, so that --content can replace it.
    o.contentDir = KORVAN_CONTENT_DIR;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An empty value is refused too: an unset shell variable must not stand for the default.
        auto value = [&](const char* flag) -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                out.error = std::string(flag) + " needs a value" + (i + 1 < args.size() ? ", not an empty one" : "");
                return std::nullopt;
            }
            // Moves the loop's own index on, so the value is not read again as an option.
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--script") {
            o.script = value("--script");
        } else if (a == "--data-dir") {
            o.dataDir = value("--data-dir");
        } else if (a == "--scene") {
            if (auto v = value("--scene")) o.scene = *v;
        } else if (a == "--content") {
            if (auto v = value("--content")) o.contentDir = *v;
        } else if (a == "--seed") {
            if (auto v = value("--seed")) {
                uint64_t n = 0;
                // from_chars skips no spaces and takes no sign for an unsigned type, so " 5" and
                // "-1" fail, as does a number beyond 64 bits. It stops without error at the x of
                // "12x", hence the check that it reached the end.
                auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
                if (ec != std::errc() || p != v->data() + v->size())
                    out.error = "--seed needs a whole number, not '" + *v + "'";
                else
                    o.seed = n;
            }
        } else if (a == "--speed") {
            if (auto v = value("--speed")) {
                double x = -1;
                auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), x);
                // Written as a negated range so that NaN, which from_chars can parse and which
                // fails every comparison, is refused too.
                if (ec != std::errc() || p != v->data() + v->size() || !(x >= 0 && x <= 1000))
                    out.error = "--speed needs a number from 0 to 1000, not '" + *v + "'";
                else
                    o.speed = x;
            }
        } else {
            out.error = "unknown option '" + a + "'";
        }
        // Stopping here keeps a later argument from replacing the first message.
        if (!out.error.empty()) break;
    }
    return out;
}

std::string UsageText() {
    return "Usage: korvan [options]\n"
           "  --script FILE    run the commands in FILE at simulated speed, then exit\n"
           "  --data-dir DIR   keep the save and preferences in DIR\n"
           "  --seed N         seed the random numbers\n"
           "  --speed X        play on simulated time, X times as fast (0: only commands move the game)\n"
           "  --scene NAME     first scene (default Init)\n"
           "  --content DIR    content folder (default: the one built in)\n"
           "  --version        print the version\n"
           "  --help           print this text\n"
           "\n"
           "Commands (typed at the prompt or in a script):\n" +
           CommandRunner::CommandHelp();
}

}  // namespace app
