#pragma once
// The test player of FightPolicy.h, playing the built program instead of the engine in the test: it
// reads the program's plain screen listing and answers with the program's own commands, a key to press
// a button and two keys to drag a card onto a perp or the hero. It sees only what the listing shows, so
// every card may go onto a perp or the hero as far as it can tell; the choices are FightRule's.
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
    // One line of the listing with a key: "  [1] Continue", "  [1] Continue (off)", "  [c] <Slot0> Stun".
    struct Keyed {
        std::string key;
        std::string name;  // a touchable object's name; empty for a button
        std::string caption;
        bool enabled = true;
    };

    int cardsTried = 0;
    int buttonsPressed = 0;
    bool continueByAdvert = false;  // at the lose screen: watch the advert when one is offered, else give up
    std::string lastScreen;

    ProgramFightPolicy(KorvanProcess& game, uint64_t seed) : game_(game), rule_(seed) {}

    // The screen as the program lists it now; empty when the program does not answer.
    std::string Look() {
        const size_t from = game_.Output().size();
        game_.Write("screen\nhelp\n");
        if (!game_.ReadUntil(kHelpLine, 30, from)) return lastScreen = "";
        const std::string& out = game_.Output();
        // "...\n> " the screen "\n> " then the help: the screen is the block just before the help. A
        // prompt starts its line; a touchable's "<Name> " does not.
        const size_t end = out.rfind("\n> ", out.find(kHelpLine, from));
        if (end == std::string::npos || end < from) return lastScreen = "";
        const size_t before = end > from ? out.rfind("\n> ", end - 1) : std::string::npos;
        const size_t begin = before == std::string::npos || before < from ? from : before + 3;
        lastScreen = out.substr(begin, end + 1 - begin);
        return lastScreen;
    }

    static std::vector<Keyed> KeyedLines(const std::string& screen) {
        std::vector<Keyed> lines;
        size_t at = 0;
        while (at < screen.size()) {
            size_t eol = screen.find('\n', at);
            if (eol == std::string::npos) eol = screen.size();
            const std::string line = screen.substr(at, eol - at);
            at = eol + 1;
            if (line.rfind("  [", 0) != 0) continue;
            const size_t close = line.find("] ", 3);
            if (close == std::string::npos) continue;
            Keyed k;
            k.key = line.substr(3, close - 3);
            std::string rest = line.substr(close + 2);
            if (rest.rfind("<", 0) == 0 && rest.find('>') != std::string::npos) {
                k.name = rest.substr(1, rest.find('>') - 1);
                rest = rest.size() > k.name.size() + 3 ? rest.substr(k.name.size() + 3) : "";
            } else if (const std::string off = " (off)";
                       rest.size() >= off.size() &&
                       rest.compare(rest.size() - off.size(), off.size(), off) == 0) {
                k.enabled = false;
                rest.resize(rest.size() - off.size());
            }
            k.caption = rest;
            lines.push_back(k);
        }
        return lines;
    }

    // One look and at most one answer, then half a second of the game's time.
    void Step() {
        const std::vector<Keyed> keyed = KeyedLines(Look());
        std::vector<std::string> captions;
        for (const Keyed& k : keyed)
            if (k.name.empty() && k.enabled) captions.push_back(k.caption);
        // An advert being watched covers the lose screen: nothing is touched until that screen goes.
        const bool lost = std::find(captions.begin(), captions.end(), FightRule::kGiveUpWay) != captions.end();
        if (advertLooks_ > 0 && lost) {
            --advertLooks_;
        } else if (const auto way = FightRule::WayAmong(captions, continueByAdvert)) {
            advertLooks_ = 0;
            for (const Keyed& k : keyed)
                if (k.name.empty() && k.enabled && k.caption == *way) {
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
                if (k.name.rfind("Slot", 0) == 0) {
                    cards.push_back({slots.size(), FightRule::Aim::Either});
                    slots.push_back(&k);
                } else if (k.name == "PerpRig") {
                    perps.push_back(&k);
                } else if (k.name == "HeadTarget") {
                    head = &k;
                } else if (k.name == "TraitSlot") {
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
    KorvanProcess& game_;
    FightRule rule_;
    int advertLooks_ = 0;  // half-second looks left to wait for an advert being watched
};

}  // namespace testsupport
