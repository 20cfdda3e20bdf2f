/*
 * Turns one typed or scripted line into an action on the running game and reports the outcome as a
 * CommandResult. Run settles a pending question first, then looks the first word up in the command
 * table, checks its argument and calls the handler; a line with no such command is read as keys.
 * Handlers that touch something find it on a freshly collected screen, work out its point and send
 * pointer input there, so the game reacts as it would to a finger. Between lines the runner's own
 * state is just the key waiting for a confirmation.
 */
#include "app/CommandRunner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "app/KeyAssigner.h"
#include "app/PointerDriver.h"
#include "app/ScreenHelp.h"
#include "app/QuitSignals.h"
#include "app/ScreenCollector.h"
#include "app/ScreenListing.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Notices.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

namespace {
// The result is a view into the caller's text, as are the words cut from it, so that text must
// outlive them. The cast to unsigned char is needed because isspace is undefined for negative
// values, which UTF-8 bytes are where char is signed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    while (!(s = Trim(s)).empty()) {
        // The last word has no blank after it; min turns npos into the remaining size, which keeps
        // remove_prefix in range.
        size_t end = std::min(s.size(), s.find_first_of(" \t"));
        words.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
    return words;
}

std::string Lower(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return a.size() == b.size() && Lower(a) == Lower(b); }

// A key as typed: letters keep their case (capitals are keys of their own), "Esc" is "esc".
std::string KeyWord(std::string_view w) { return Lower(w) == KeyAssigner::kEscape ? std::string(KeyAssigner::kEscape) : std::string(w); }

// The whole text has to be the number: "12x" stops at the x and fails, and so do a leading "+" and
// a value too large for N. A failed call may still have changed out, as "12x" leaves 12 in it.
template <class N>
bool ParseNumber(std::string_view s, N& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

CommandResult Fail(std::string message) {
    CommandResult r;
    r.ok = false;
    r.error = std::move(message);
    return r;
}

CommandResult Output(std::string text) {
    CommandResult r;
    r.output = std::move(text);
    return r;
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

std::vector<std::string> NoticeTexts() {
    std::vector<std::string> texts;
    for (const engine::Notice& n : engine::Notices::Recent()) texts.push_back(n.text);
    return texts;
}

// Runs frames until the count or the time is reached, the game quits or a signal asks it to.
bool Stopping() { return QuitSignals::Received() != 0 || engine::Engine::Current().QuitRequested(); }
}  // namespace

// What follows a command's name.
enum class Takes { Nothing, Number, Text, Drag };

// A row of the command table. Run checks the argument against takes before it calls run, so a
// handler gets a trimmed argument, and a non-empty one unless takes is Nothing.
struct CommandRunner::Command {
    std::vector<std::string_view> names;
    Takes takes;
    std::string_view usage;
    std::string_view help;
    CommandResult (CommandRunner::*run)(std::string_view);
};

const std::vector<CommandRunner::Command>& CommandRunner::Commands() {
    // Built once and kept for the whole run, so the pointers Find hands out stay valid. The order
    // here is the order of the help.
    static const std::vector<Command> kCommands = {
        {{"press"}, Takes::Text, "press KEY|PATH|LABEL", "press a button by its key, object path or label",
         &CommandRunner::Press},
        {{"tap"}, Takes::Text, "tap KEY|NAME", "touch an object by its key, name, path or text",
         &CommandRunner::Tap},
        {{"drag"}, Takes::Drag, "drag NAME to NAME", "drag one object onto another (keys or names; to KEY KEY...: through each)",
         &CommandRunner::Drag},
        {{"look", "x"}, Takes::Text, "look KEY|NAME", "look at a card or a perp, as a tap on it shows it",
         &CommandRunner::Tap},
        {{"set"}, Takes::Text, "set KEY|NAME PERCENT", "move a slider to a value (0 to 100)", &CommandRunner::Set},
        {{"frames"}, Takes::Number, "frames N", "run N frames (0 to 108000)", &CommandRunner::Frames},
        {{"seconds", "wait"}, Takes::Number, "seconds S", "run S seconds of game time (0 to 3600)",
         &CommandRunner::Seconds},
        {{"clock"}, Takes::Number, "clock S", "move the device's clock S seconds on (back when negative)",
         &CommandRunner::Clock},
        {{"screen", "print"}, Takes::Nothing, "screen", "print the screen as lines", &CommandRunner::Screen},
        {{"expect"}, Takes::Text, "expect TEXT", "fail unless TEXT is on the screen", &CommandRunner::Expect},
        {{"pause"}, Takes::Nothing, "pause", "send the game to the background", &CommandRunner::Pause},
        {{"resume"}, Takes::Nothing, "resume", "bring it back", &CommandRunner::Resume},
        {{"help", "?"}, Takes::Nothing, "help | ?", "list the commands and the keys on the screen",
         &CommandRunner::Help},
        {{"quit", "exit"}, Takes::Nothing, "quit", "leave the game (it saves first)", &CommandRunner::Quit},
    };
    return kCommands;
}

// Names match exactly, capitals included: "Tap" is not found, and Run then tries it as keys.
const CommandRunner::Command* CommandRunner::Find(std::string_view verb) {
    for (const Command& c : Commands())
        if (std::find(c.names.begin(), c.names.end(), verb) != c.names.end()) return &c;
    return nullptr;
}

std::string CommandRunner::CommandHelp() {
    constexpr size_t kColumn = 26;
    auto line = [](std::string_view usage, std::string_view help) {
        std::string out = "  " + std::string(usage);
        // Help texts start at column 26: a usage of 20 characters plus the indent of 2 gets 4
        // spaces. One that reaches the column still gets a single space.
        out += std::string(kColumn > out.size() ? kColumn - out.size() : 1, ' ');
        return out + std::string(help) + "\n";
    };
    std::string out = line("KEY", "tap or press what shows [KEY] on the screen (esc: the [esc] key)");
    out += line("KEY KEY", "drag the first onto the second (\"1a\" or \"1 a\")");
    out += line("y", "confirm a key that asked first (abandon a fight, skip the tutorial)");
    for (const Command& c : Commands()) out += line(c.usage, c.help);
    return out;
}

std::string CommandRunner::KeysHelp() { return ScreenHelp::Keys(screen_.Collect()); }

// The order of the steps decides what a line means: blank or comment, answer to a question,
// command, then keys. A command name therefore wins over a key with the same letter: "x" alone is
// the look command, and fails for want of a name.
CommandResult CommandRunner::Run(std::string_view line, bool confirmed) {
    line = Trim(line);
    // Comes before the question is taken, so a blank line or a comment in a script leaves it
    // waiting.
    if (line.empty() || line.front() == '#') return {};
    if (!confirming_.empty()) {
        // The question is cleared whatever the answer is. A line that is neither yes nor no drops
        // it and runs as usual, so a later "y" cannot confirm something asked long before.
        const std::string key = std::exchange(confirming_, {});
        if (line == "y" || line == "Y" || Lower(line) == key) return Confirmed(key);
        if (line == "n" || line == "N") return Output("Not done.");
    }
    size_t space = line.find_first_of(" \t");
    std::string_view verb = line.substr(0, space);
    std::string_view arg = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space + 1));
    const Command* command = Find(verb);
    // The whole line goes on, not just the verb: in "1 a" the verb is "1", but both keys are
    // needed.
    if (!command) return Keys(line, confirmed);
    // Catches a wrong argument before the handler runs; "frames 1 2" fails here with a clearer
    // message than the number parser would lead to.
    switch (command->takes) {
        case Takes::Nothing:
            if (!arg.empty()) return Fail(Quoted(verb) + " takes nothing after it, not " + Quoted(arg));
            break;
        case Takes::Number:
            if (arg.empty()) return Fail(Quoted(verb) + " needs a number: " + std::string(command->usage));
            if (Words(arg).size() > 1) return Fail(Quoted(verb) + " takes one number, not " + Quoted(arg));
            break;
        case Takes::Text:
        case Takes::Drag:
            if (arg.empty()) return Fail(Quoted(verb) + " needs more: " + std::string(command->usage));
            break;
    }
    return (this->*command->run)(arg);
}

// Reads the line as one key to touch or two to drag between. A single word of two characters that
// is not a key itself is split, so "1a" drags "1" onto "a" just as "1 a" does. Words that fit
// neither form are reported as an unknown command.
CommandResult CommandRunner::Keys(std::string_view line, bool confirmed) {
    std::vector<std::string_view> words = Words(line);
    bool keys = words.size() <= 2 &&
                std::all_of(words.begin(), words.end(), [](std::string_view w) { return KeyAssigner::LooksLikeKey(KeyWord(w)); });
    // Two keys typed together.
    if (!keys && words.size() == 1 && words.front().size() == 2 && KeyAssigner::LooksLikeKey(words.front().substr(0, 1)) &&
        KeyAssigner::LooksLikeKey(words.front().substr(1)))
        return DragBetween(words.front().substr(0, 1), words.front().substr(1));
    if (!keys) return Fail("unknown command " + Quoted(words.front()) + " (help lists the commands)");
    std::string first = KeyWord(words.front());
    ScreenSnapshot s = screen_.Collect();
    if (words.size() == 2) return DragBetween(first, KeyWord(words[1]));
    if (const ScreenElement* e = s.ByKey(first)) {
        // A disabled key skips the question and goes on to Touch, so the player is not asked to
        // confirm something that may be refused anyway.
        if (!e->confirm.empty() && !confirmed && e->enabled) {
            // Keeps the key and not the object, which may be gone by the time the answer comes;
            // Confirmed looks the key up again.
            confirming_ = first;
            return Output(e->confirm + " (y to confirm)");
        }
        return Touch(*e->object, e->Caption());
    }
    return Fail("no key " + Quoted(first) + " on the screen (? lists them)");
}

CommandResult CommandRunner::Confirmed(const std::string& key) {
    // Collected anew, because the screen may have changed since the question was asked.
    ScreenSnapshot s = screen_.Collect();
    const ScreenElement* e = s.ByKey(key);
    if (!e) return Fail("no key " + Quoted(key) + " on the screen any more");
    return Touch(*e->object, e->Caption());
}

// Tries the meanings from the most exact to the loosest: key, full path, object name, shown text.
// Paths and names are sought among all active objects, not just the collected elements, so a
// result may have no point on the screen; callers check that themselves.
engine::GameObject* CommandRunner::Resolve(std::string_view what) {
    ScreenSnapshot s = screen_.Collect();
    if (const ScreenElement* e = s.ByKey(KeyWord(what)); e && KeyAssigner::LooksLikeKey(KeyWord(what))) return e->object;
    engine::GameObject* byName = nullptr;
    engine::GameObject* byPath = nullptr;
    engine::Engine::Current().Scenes().ForEachActiveObject([&](engine::GameObject& go) {
        if (go.Path() == what) byPath = &go;
        // The first object with the name is kept, but an exact path found later still wins over
        // it.
        if (!byName && go.name == what) byName = &go;
        return byPath == nullptr;
    });
    if (byPath) return byPath;
    if (byName) return byName;
    for (const ScreenElement& e : s.elements) {
        // Elements that can have a key are compared by their name, others only if they are texts,
        // with the markup taken off first. Case does not matter here, unlike for paths and object
        // names.
        bool shows = e.Keyed() ? EqualsIgnoreCase(e.name, what)
                               : e.kind == ScreenElement::Kind::Text &&
                                     EqualsIgnoreCase(engine::Text::StripMarkup(e.text), what);
        // The owner is an index into the same snapshot, negative when there is none. Naming a
        // label that belongs to something gives the object it belongs to, which is the one to
        // touch.
        if (shows) return e.owner >= 0 ? s.elements[e.owner].object : e.object;
    }
    return nullptr;
}

// Success means the tap was sent, not that the game did anything with it. An object without a
// Button, or with one whose component is disabled, is not refused here; it only needs a point that
// a tap can reach.
CommandResult CommandRunner::Touch(engine::GameObject& object, std::string_view name) {
    if (auto* button = object.GetComponent<engine::Button>(); button && button->enabled() && !button->IsInteractable())
        return Fail("button " + Quoted(name) + " cannot be pressed now");
    auto point = TapPointOf(object);
    if (!point) return Fail(Quoted(name) + " cannot be reached by a tap");
    // The app:: is needed: inside the class, plain Tap is the member that handles the command.
    app::Tap(*point);
    return {};
}

// The two ends are held to different rules. The start must be reachable by a tap, since the drag
// has to pick it up; the target only needs a place on the screen. Both are checked before any
// input is sent.
CommandResult CommandRunner::DragBetween(std::string_view fromName, std::string_view toName) {
    engine::GameObject* from = Resolve(fromName);
    engine::GameObject* to = Resolve(toName);
    if (!from) return Fail("nothing called " + Quoted(fromName) + " is on the screen");
    if (!to) return Fail("nothing called " + Quoted(toName) + " is on the screen");
    auto a = TapPointOf(*from);
    if (!a) return Fail(Quoted(fromName) + " cannot be reached by a tap");
    auto b = ScreenPointOf(*to);
    if (!b) return Fail(Quoted(toName) + " is not on the screen");
    app::Drag(*a, *b);
    return {};
}

// Looks at buttons only and takes the first in screen order that matches in any of the four ways,
// so a label on an earlier button beats a key on a later one.
CommandResult CommandRunner::Press(std::string_view arg) {
    ScreenSnapshot s = screen_.Collect();
    for (const ScreenElement& e : s.elements) {
        if (e.kind != ScreenElement::Kind::Button) continue;
        if (e.key == arg || e.object->Path() == arg || e.object->name == arg || EqualsIgnoreCase(e.name, arg))
            return Touch(*e.object, e.Caption());
    }
    return Fail("no button " + Quoted(arg) + " on the screen");
}

CommandResult CommandRunner::Tap(std::string_view arg) {
    engine::GameObject* go = Resolve(arg);
    if (!go) return Fail("nothing called " + Quoted(arg) + " is on the screen");
    return Touch(*go, arg);
}

CommandResult CommandRunner::Drag(std::string_view arg) {
    // Splits at the first " to ", so the dragged object's name cannot contain it but a target's
    // can. Run has trimmed the argument, which means neither side can be blank: "drag 1 to "
    // arrives as "1 to" and fails here.
    size_t to = arg.find(" to ");
    if (to == std::string_view::npos) return Fail("'drag' needs: drag NAME to NAME");
    const std::string_view from = Trim(arg.substr(0, to)), onto = Trim(arg.substr(to + 4));
    // Keys after "to": targets picked one after another; anything else names one target.
    const std::vector<std::string_view> targets = Words(onto);
    const bool keys = targets.size() > 1 && std::all_of(targets.begin(), targets.end(), [](std::string_view w) {
        return KeyAssigner::LooksLikeKey(KeyWord(w));
    });
    if (!keys) return DragBetween(from, onto);
    return DragThrough(from, targets);
}

CommandResult CommandRunner::DragThrough(std::string_view fromName, const std::vector<std::string_view>& toNames) {
    engine::GameObject* from = Resolve(fromName);
    if (!from) return Fail("nothing called " + Quoted(fromName) + " is on the screen");
    auto a = TapPointOf(*from);
    if (!a) return Fail(Quoted(fromName) + " cannot be reached by a tap");
    // Every target is resolved before the drag begins, so one missing name fails the command
    // without leaving a card half dragged.
    std::vector<engine::Vector2> points;
    for (std::string_view name : toNames) {
        engine::GameObject* to = Resolve(KeyWord(name));
        if (!to) return Fail("nothing called " + Quoted(name) + " is on the screen");
        auto b = ScreenPointOf(*to);
        if (!b) return Fail(Quoted(name) + " is not on the screen");
        points.push_back(*b);
    }
    // The lift is a share of the screen height: 0.15 of 1000 is 150.
    app::DragThrough(*a, points, screen_.Collect().screenSize.y * kLiftShare);
    return {};
}

CommandResult CommandRunner::Set(std::string_view arg) {
    // The last word is the percent and all before it the name, so names may have spaces: "set
    // Music volume 40" moves "Music volume".
    const size_t space = arg.find_last_of(" \t");
    double percent = -1;
    // The range is tested as "not inside" because from_chars accepts "nan", and a NaN would slip
    // past a test for below 0 or above 100.
    if (space == std::string_view::npos || !ParseNumber(Trim(arg.substr(space + 1)), percent) || !(percent >= 0 && percent <= 100))
        return Fail("'set' needs: set KEY|NAME PERCENT, a number from 0 to 100");
    const std::string_view what = Trim(arg.substr(0, space));
    engine::GameObject* object = Resolve(what);
    const ScreenSnapshot s = screen_.Collect();
    const ScreenElement* slider = nullptr;
    for (const ScreenElement& e : s.elements)
        if (e.object == object && e.role == Role::Slider) slider = &e;
    if (!slider) return Fail("no slider " + Quoted(what) + " on the screen");
    if (!slider->enabled) return Fail("slider " + Quoted(what) + " cannot be moved now");
    // A touch along the slider's rectangle, left for the least.
    const engine::Rect& r = slider->rect;
    // The clamp keeps the touch off the very edges of the rectangle. With x 100 and width 200, 0
    // percent touches 101, 50 touches 200 and 100 touches 299.
    app::Tap({r.x + r.width * static_cast<float>(std::clamp(percent, 0.5, 99.5) / 100), r.y + r.height / 2});
    return {};
}

CommandResult CommandRunner::Frames(std::string_view arg) {
    int frames = 0;
    // Parsing into an int refuses "1.5", as the parser stops at the point and leaves text over.
    if (!ParseNumber(arg, frames) || frames < 0 || frames > kMaxFrames)
        return Fail("'frames' needs a whole number from 0 to " + std::to_string(kMaxFrames) + ", not " + Quoted(arg));
    engine::Engine& e = engine::Engine::Current();
    // Stopping is asked before each frame, so none runs once a quit is requested. Ending early is
    // still a success, and the result's quit stays false.
    for (int i = 0; i < frames && !Stopping(); ++i) e.RunFrame();
    return {};
}

CommandResult CommandRunner::Seconds(std::string_view arg) {
    double seconds = 0;
    // isfinite is there for NaN, which neither comparison would catch.
    if (!ParseNumber(arg, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxSeconds)
        return Fail("'seconds' needs a number from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) +
                    ", not " + Quoted(arg));
    engine::Engine::Current().RunUntil(Stopping, seconds);
    return {};
}

// As a player who changes the phone's time: game time runs on, and what reads the device clock sees the
// new time from now on.
CommandResult CommandRunner::Clock(std::string_view arg) {
    double seconds = 0;
    if (!ParseNumber(arg, seconds) || !std::isfinite(seconds) || std::abs(seconds) > kMaxClockShift)
        return Fail("'clock' needs a number of seconds from -" + std::to_string(static_cast<long long>(kMaxClockShift)) +
                    " to " + std::to_string(static_cast<long long>(kMaxClockShift)) + ", not " + Quoted(arg));
    std::shared_ptr<engine::DeviceClock> base = engine::DeviceClock::Current();
    // Shifts add up, but clocks do not nest. An already shifted clock is opened, its shift added
    // and its base used again: 3600 and then -600 leave one clock 3000 seconds ahead of the
    // original base. The limit above holds for each command, not for the sum.
    double shift = seconds;
    if (const auto* shifted = dynamic_cast<const engine::ShiftedClock*>(base.get())) {
        shift += shifted->ShiftSeconds();
        base = shifted->Base();
    }
    engine::DeviceClock::Set(std::make_shared<engine::ShiftedClock>(base, shift));
    const engine::DateTime now = engine::DeviceClock::LocalNow();
    return Output("The device clock reads " + engine::DeviceClock::ShortDateText(now) + " " +
                  engine::DeviceClock::ShortTimeText(now) + ".\n");
}

CommandResult CommandRunner::Screen(std::string_view) {
    return Output(ScreenListing::Render(screen_.Collect(), NoticeTexts()));
}

CommandResult CommandRunner::Expect(std::string_view arg) {
    // Searches the very text the screen command prints, notices included. The match is
    // case-sensitive, and a failure carries the whole screen so a script's log shows what was
    // there instead.
    std::string screen = ScreenListing::Render(screen_.Collect(), NoticeTexts());
    if (screen.find(arg) == std::string::npos) return Fail(Quoted(arg) + " is not on the screen:\n" + screen);
    return {};
}

CommandResult CommandRunner::Pause(std::string_view) {
    engine::Engine& e = engine::Engine::Current();
    // Focus changes before the pause state, here and in Resume, so listeners to both get them in
    // that order.
    e.SendApplicationFocus(false);
    e.SendApplicationPause(true);
    return {};
}

CommandResult CommandRunner::Resume(std::string_view) {
    engine::Engine& e = engine::Engine::Current();
    e.SendApplicationFocus(true);
    e.SendApplicationPause(false);
    return {};
}

CommandResult CommandRunner::Quit(std::string_view) {
    engine::Application::Quit();
    CommandResult r;
    // Tells the caller that this command asked to leave; no other handler sets it.
    r.quit = true;
    return r;
}

CommandResult CommandRunner::Help(std::string_view) { return Output(CommandHelp() + KeysHelp()); }

}  // namespace app
