/*
 * Turns single key presses into command lines and prompts. Feed is a small state machine: a typed
 * line, an open slider and a pending question take the key first, in that order; then come the
 * keys that are the same on every screen, and last the keys of things on the screen, which may be
 * looked at, picked up, dropped on or touched. Prompt describes the state that Feed has left, and
 * said_ holds the answer to the latest key.
 */
#include "app/KeyInput.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace app {

namespace {
// Ways on where the scene names none: the first enabled button with one of these captions.
constexpr std::array<std::string_view, 5> kWaysOn = {"Tap to continue", "Continue", "Next", "OK", "Close"};

const ScreenElement* ByKey(const ScreenSnapshot& s, const std::string& key) { return key.empty() ? nullptr : s.ByKey(key); }

const ScreenElement* WayOn(const ScreenSnapshot& s) {
    // A button the scene marks as the way on wins over any caption.
    for (const ScreenElement& e : s.elements)
        if (e.Keyed() && e.wayOn && e.enabled) return &e;
    // Captions are the outer loop, so their order decides and not the place on the screen:
    // "Continue" is taken before "Close" even if "Close" comes first among the elements.
    for (std::string_view way : kWaysOn)
        for (const ScreenElement& e : s.elements)
            if (e.Keyed() && e.enabled && e.name == way) return &e;
    return nullptr;
}

// Space is left out because Feed uses it to go on; keys without a name give "", which ByKey turns
// into null.
std::string KeyOf(int key) {
    if (key == KeyInput::kEscape) return "esc";
    if (key > ' ' && key < 0x7F) return std::string(1, static_cast<char>(key));
    return "";
}
}  // namespace

KeyInput::Action KeyInput::Command(std::string line) {
    Action a;
    a.kind = Action::Kind::Command;
    a.command = std::move(line);
    return a;
}

// Card 2 with targets a and b gives "drag 2 to a b". The line is built before the state is
// cleared, as it is made from it.
KeyInput::Action KeyInput::Play() {
    std::string line = "drag " + pending_ + " to";
    for (const std::string& t : targets_) line += " " + t;
    pending_.clear();
    targets_.clear();
    return Command(std::move(line));
}

KeyInput::Action KeyInput::Touch(const ScreenElement& e) {
    // A button that cannot be pressed asks nothing: the command says why.
    if (!e.confirm.empty() && e.enabled) {
        // No command goes out yet: the key is remembered, and the next press in Feed settles the
        // question.
        confirmKey_ = e.key;
        question_ = e.confirm + " (y: yes, any other key: no)";
        return {};
    }
    return Command(e.key);
}

// The states are tested in the order Feed tests them for a line, a slider and a question, so the
// prompt shown belongs to the state that takes the next key.
std::string KeyInput::Prompt() const {
    if (typing_) return ":" + line_.Text();
    if (!question_.empty()) return question_;
    if (!slider_.empty())
        return sliderName_ + ": + or - by 10 %, or a number 0 to 100 and Enter" + (number_.empty() ? "" : " (" + number_ + ")") +
               " \u00B7 Esc: leave it";
    if (!pending_.empty() && picks_ > 1) {
        std::string picked;
        for (const std::string& t : targets_) picked += " " + t;
        return pendingName_ + ": targets' keys, up to " + std::to_string(picks_) + (picked.empty() ? "" : " (" + picked.substr(1) + ")") +
               " \u00B7 Enter plays \u00B7 Esc: put back";
    }
    if (!pending_.empty())
        return pendingName_ + " picked up: its target's key plays it" + heroHint_ + " \u00B7 Esc: put back";
    if (looking_) return "Look at what? Press its key (Esc: never mind)";
    return "";
}

KeyInput::Action KeyInput::Feed(int key, const ScreenSnapshot& screen) {
    // An answer lasts for one key: whatever the last press said is gone before this one is
    // handled.
    said_.clear();
    if (typing_) {
        if (key == kEscape) {
            typing_ = false;
            line_.Clear();
            return {};
        }
        // Codes below kOther reach the line editor as kOther. A returned line means the input is
        // complete; until then the editor keeps what was typed.
        if (auto line = line_.Feed(key < kOther ? kOther : key)) {
            typing_ = false;
            return Command(std::move(*line));
        }
        return {};
    }
    if (!slider_.empty()) {
        auto set = [&](int percent) {
            // Taking the key out of slider_ also closes the slider, so one setting ends it.
            const std::string key = std::exchange(slider_, {});
            number_.clear();
            // The clamp covers both steps and typed numbers: 95 and + make 105, set as 100; 5 and
            // - make -5, set as 0; a typed 250 is set as 100.
            return Command("set " + key + " " + std::to_string(std::clamp(percent, 0, 100)));
        };
        if (key == '+' || key == '=') return set(sliderValue_ + 10);
        if (key == '-') return set(sliderValue_ - 10);
        // Three digits at most, so stoi below cannot overflow. A fourth digit falls through and
        // closes the slider like any unrelated key, as does Enter with no number typed.
        if (key >= '0' && key <= '9' && number_.size() < 3) {
            number_ += static_cast<char>(key);
            return {};
        }
        if (key == kBackspace && !number_.empty()) {
            number_.pop_back();
            return {};
        }
        if (key == kEnter && !number_.empty()) return set(std::stoi(number_));
        slider_.clear();
        number_.clear();
        if (key != kEscape) said_ = "The slider is left as it was.";
        return {};
    }
    if (!confirmKey_.empty()) {
        const std::string k = std::exchange(confirmKey_, {});
        question_.clear();
        if (key == 'y' || key == 'Y') {
            Action a = Command(k == "quit" ? "quit" : k);
            // Marks the command as answered, so that whoever runs it can tell it from one that was
            // not asked about.
            a.confirmed = true;
            return a;
        }
        said_ = "Not done.";
        return {};
    }
    switch (key) {
        case ':':
            typing_ = true;
            return {};
        case '?':
            return {Action::Kind::Help, ""};
        case kRedraw:
            return {Action::Kind::Redraw, ""};
        case kPageUp:
        case '[':
            return {Action::Kind::ScrollBack, ""};
        case kPageDown:
        case ']':
            return {Action::Kind::ScrollForward, ""};
        case 'q':
            confirmKey_ = "quit";
            question_ = "Quit the game? It saves first. (y: yes, any other key: no)";
            // targets_ may keep its old keys here: it is read only while a card is pending, and
            // picking up the next card clears it.
            pending_.clear();
            return {};
        case 'x':
            looking_ = true;
            pending_.clear();
            return {};
        default:
            break;
    }
    // Esc is taken here only when there is something to call off; otherwise it goes on as "esc"
    // and can be the key of a thing on the screen.
    if (key == kEscape && (looking_ || !pending_.empty())) {
        if (!pending_.empty()) said_ = pendingName_ + " is put back.";
        looking_ = false;
        pending_.clear();
        targets_.clear();
        return {};
    }
    if (key == ' ' || key == kEnter) {
        // With at least one target chosen, Enter or space plays the card without waiting for the
        // full number of picks.
        if (!pending_.empty() && !targets_.empty()) return Play();
        if (!pending_.empty()) {
            said_ = "Press the target's key, or Esc to put " + pendingName_ + " back.";
            return {};
        }
        if (const ScreenElement* way = WayOn(screen)) return Touch(*way);
        said_ = "Nothing to go on with here: press a thing's key (? lists them).";
        return {};
    }
    const std::string k = KeyOf(key);
    const ScreenElement* e = ByKey(screen, k);
    if (!e) {
        said_ = k.empty() ? "That key does nothing here (? lists the keys)."
                          : "No key '" + k + "' on this screen (? lists them).";
        return {};
    }
    // Looking comes before the tests for enabled, so a disabled thing can be looked at too.
    if (looking_) {
        looking_ = false;
        return Command("look " + k);
    }
    if (!pending_.empty()) {
        // Pressing a card's key twice looks at it and puts it back. Once a target has been chosen,
        // the same key counts as one more target.
        if (pending_ == k && targets_.empty()) {
            pending_.clear();
            return Command("look " + k);
        }
        targets_.push_back(k);
        // With one pick the first target plays the card at once; with two, a then b are gathered
        // and the second press plays it.
        if (static_cast<int>(targets_.size()) >= picks_) return Play();
        return {};
    }
    if (e->role == Role::Slider && e->enabled) {
        slider_ = k;
        sliderName_ = e->name;
        // atoi reads the leading number of the details, so "70 %" gives 70, and text that starts
        // with no number gives 0.
        sliderValue_ = std::atoi(e->details.c_str());
        return {};
    }
    // A disabled card is not picked up: it goes on to Touch, which sends its key as a plain
    // command.
    if (e->drags && e->enabled) {
        pending_ = k;
        pendingName_ = e->name;
        // At least one pick, so a card with 0 still waits for a target.
        picks_ = std::max(1, e->picks);
        targets_.clear();
        // Off a fight (a deck slot is the target) there is no hero to name.
        const auto hero = std::find_if(screen.elements.begin(), screen.elements.end(),
                                       [](const ScreenElement& h) { return h.role == Role::Hero && !h.key.empty(); });
        heroHint_ = hero == screen.elements.end() ? "" : " (" + hero->key + ": " + hero->name + ")";
        return {};
    }
    return Touch(*e);
}

}  // namespace app
