#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace app {

class ScreenCollector;

struct CommandResult {
    bool ok = true;
    bool quit = false;
    std::string output;
    std::string error;
};

// Runs one command of the front end (typed at the prompt or read from a script) against the current
// engine. A line of one key taps or presses what has it (a drastic one asks first, and "y" confirms);
// two keys ("1a" or "1 a") drag the first onto the second. Touches become pointer input at the object's
// place on the screen.
class CommandRunner {
public:
    // The longest run one command may ask for.
    static constexpr int kMaxFrames = 108000;
    static constexpr double kMaxSeconds = 3600;
    // The furthest one command moves the device clock, either way: ten years.
    static constexpr double kMaxClockShift = 10 * 366 * 86400.0;

    explicit CommandRunner(ScreenCollector& screen) : screen_(screen) {}

    // `confirmed`: a key that asks first was already confirmed by the player.
    CommandResult Run(std::string_view line, bool confirmed = false);

    // The commands, one line each.
    static std::string CommandHelp();
    // The keys on the screen now and what they touch.
    std::string KeysHelp();

private:
    struct Command;
    static const std::vector<Command>& Commands();
    static const Command* Find(std::string_view verb);

    CommandResult Press(std::string_view arg);
    CommandResult Tap(std::string_view arg);
    CommandResult Drag(std::string_view arg);
    CommandResult Set(std::string_view arg);
    CommandResult Frames(std::string_view arg);
    CommandResult Seconds(std::string_view arg);
    CommandResult Clock(std::string_view arg);
    CommandResult Screen(std::string_view arg);
    CommandResult Expect(std::string_view arg);
    CommandResult Pause(std::string_view arg);
    CommandResult Resume(std::string_view arg);
    CommandResult Quit(std::string_view arg);
    CommandResult Help(std::string_view arg);
    CommandResult Keys(std::string_view line, bool confirmed);

    // What a key, path, name or shown text names; null when nothing on the screen does.
    engine::GameObject* Resolve(std::string_view what);
    CommandResult Touch(engine::GameObject& object, std::string_view name);
    CommandResult DragBetween(std::string_view fromName, std::string_view toName);
    CommandResult DragThrough(std::string_view fromName, const std::vector<std::string_view>& toNames);
    // How far above its targets a drag through several goes between them, as a share of the screen.
    static constexpr float kLiftShare = 0.15f;
    CommandResult Confirmed(const std::string& key);

    ScreenCollector& screen_;
    std::string confirming_;  // a key that asked first, waiting for "y"
};

}  // namespace app
