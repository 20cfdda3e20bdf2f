#pragma once
// The test player of FightPolicy.h, playing the built program instead of the engine in the test: it
// reads the program's plain screen listing and its keys help, and answers with the program's own
// commands, a key to press a button and two keys to drag a card onto a perp or the hero. It sees only
// what the program shows, so every card may go onto a perp or the hero as far as it can tell; the
// choices are FightRule's.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/KorvanProcess.h"
#include "tests/support/FightRule.h"

namespace testsupport {

class ProgramFightPolicy {
public:
    // One key of the help's list: "  1    Jab (card)", "  2    Back (button), off".
    struct Keyed {
        std::string key;
        std::string name;
        std::string role;  // "card", "perp", "Korvan", "trait", "button", "touch"
        bool enabled = true;
    };

    int cardsTried = 0;
    int buttonsPressed = 0;
    bool continueByAdvert = false;  // at the lose screen: watch the advert when one is offered, else give up
    std::string lastScreen;
    std::string lastKeys;

    ProgramFightPolicy(KorvanProcess& game, uint64_t seed) : game_(game), rule_(seed) {}

    // The screen as the program lists it now, and the keys the help lists; empty when the program does
    // not answer.
    std::string Look() {
        const size_t from = game_.Output().size();
        game_.Write("screen\nhelp\n");
        if (!game_.ReadUntil(kHelpLine, 30, from)) return lastScreen = lastKeys = "";
        const size_t help = game_.Output().find(kHelpLine, from);
        if (!game_.ReadUntil(kHelpEnd, 30, help)) return lastScreen = lastKeys = "";
        const std::string& out = game_.Output();
        // "...\n> " the screen "\n> " then the help: the screen is the block just before the help.
        const size_t end = out.rfind("\n> ", help);
        if (end == std::string::npos || end < from) return lastScreen = lastKeys = "";
        const size_t before = end > from ? out.rfind("\n> ", end - 1) : std::string::npos;
        const size_t begin = before == std::string::npos || before < from ? from : before + 3;
        lastScreen = out.substr(begin, end + 1 - begin);
        const size_t keys = out.find(kKeysLine, help);
        lastKeys = keys == std::string::npos ? "" : out.substr(keys, out.find(kHelpEnd, help) - keys + 1);
        return lastScreen;
    }

    static std::vector<Keyed> KeyedLines(const std::string& keys) {
        std::vector<Keyed> lines;
        size_t at = 0;
        while (at < keys.size()) {
            size_t eol = keys.find('\n', at);
            if (eol == std::string::npos) eol = keys.size();
            std::string line = keys.substr(at, eol - at);
            at = eol + 1;
            if (line.rfind("  ", 0) != 0 || line.size() < 8) continue;
            Keyed k;
            k.key = line.substr(2, line.find(' ', 2) - 2);
            std::string rest = line.substr(7);
            for (const std::string suffix : {", asks first", ", off"})
                if (rest.size() > suffix.size() && rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) == 0) {
                    if (suffix == ", off") k.enabled = false;
                    rest.resize(rest.size() - suffix.size());
                }
            const size_t open = rest.rfind(" (");
            if (open == std::string::npos || rest.back() != ')') continue;
            k.name = rest.substr(0, open);
            k.role = rest.substr(open + 2, rest.size() - open - 3);
            lines.push_back(k);
        }
        return lines;
    }

    // The key of the first thing the listing shows by this name ("  [5] Play", "  [1] Jab: cost 2"),
    // top of the screen first; empty when none can be touched now.
    static std::string ListedKey(const std::string& screen, const std::string& name) {
        size_t at = 0;
        while (at < screen.size()) {
            size_t eol = screen.find('\n', at);
            if (eol == std::string::npos) eol = screen.size();
            const std::string line = screen.substr(at, eol - at);
            at = eol + 1;
            if (line.rfind("  [", 0) != 0) continue;
            const size_t close = line.find("] ");
            if (close == std::string::npos) continue;
            const std::string rest = line.substr(close + 2);
            const bool off = rest.size() >= 6 && rest.compare(rest.size() - 6, 6, " (off)") == 0;
            if (!off && (rest == name || rest.rfind(name + ": ", 0) == 0)) return line.substr(3, close - 3);
        }
        return "";
    }

    // One look and at most one answer, then half a second of the game's time.
    void Step() {
        Look();
        const std::vector<Keyed> keyed = KeyedLines(lastKeys);
        std::vector<std::string> captions;
        for (const Keyed& k : keyed)
            if (k.role == "button" && k.enabled) captions.push_back(k.name);
        // An advert being watched covers the lose screen: nothing is touched until that screen goes.
        const bool lost = std::find(captions.begin(), captions.end(), FightRule::kGiveUpWay) != captions.end();
        if (advertLooks_ > 0 && lost) {
            --advertLooks_;
        } else if (const auto way = FightRule::WayAmong(captions, continueByAdvert)) {
            advertLooks_ = 0;
            for (const Keyed& k : keyed)
                if (k.role == "button" && k.enabled && k.name == *way) {
                    game_.Write(k.key + "\n");
                    ++buttonsPressed;
                    if (*way == FightRule::kAdvertWay) advertLooks_ = static_cast<int>(FightRule::kAdvertSeconds * 2);
                    break;
                }
        } else {
            std::vector<const Keyed*> slots, perps;
            const Keyed* head = nullptr;
            std::vector<FightRule::Card> cards;
            for (const Keyed& k : keyed) {
                if (k.role == "card") {
                    cards.push_back({slots.size(), FightRule::Aim::Either});
                    slots.push_back(&k);
                } else if (k.role == "perp") {
                    perps.push_back(&k);
                } else if (k.role == "Korvan") {
                    head = &k;
                } else if (k.role == "trait") {
                    // Whether the trait is full does not show: it is one more choice, tapped.
                    cards.push_back({slots.size(), FightRule::Aim::Tap});
                    slots.push_back(&k);
                }
            }
            if (auto play = rule_.NextPlay(cards, perps.size(), head != nullptr)) {
                if (play->tap) {
                    game_.Write(slots[play->card]->key + "\n");
                } else {
                    game_.Write(slots[play->card]->key + " " + (play->perp ? perps[*play->perp] : head)->key +
                                "\n");
                    ++cardsTried;
                }
            }
        }
        game_.Write("seconds 0.5\n");
    }

    // Steps until `done` holds for the listing or `looks` looks have been taken; true when done.
    bool PlayUntil(const std::function<bool(const std::string&)>& done, int looks) {
        for (int i = 0; i < looks; ++i) {
            if (done(Look())) return true;
            if (lastScreen.empty()) return false;
            Step();
        }
        return false;
    }

private:
    static constexpr const char* kHelpLine = "tap or press what shows [KEY] on the screen";
    static constexpr const char* kKeysLine = "Keys on the screen:";
    // The help ends with its keys, before the next prompt.
    static constexpr const char* kHelpEnd = "\n> ";
    KorvanProcess& game_;
    FightRule rule_;
    int advertLooks_ = 0;  // half-second looks left to wait for an advert being watched
};

}  // namespace testsupport
