/*
 * Writes the help texts as plain strings: the keys usable on the present screen, the fixed single
 * keys, and a legend of words, labels, glyphs and colours. The key list and the labels are read
 * from the snapshot passed in and the glyphs from the current glyph table, while the rest is
 * constant text. Nothing is kept between calls.
 */
#include "app/ScreenHelp.h"

#include <algorithm>
#include <set>

#include "app/Glyphs.h"
#include "app/ScreenItems.h"

namespace app {

namespace {
// One space is added even when the text fills or exceeds the width, so the next column never
// touches it: "3" at width 4 becomes "3" and four spaces. The width counts bytes, not screen
// columns.
std::string Padded(std::string s, size_t width) {
    if (s.size() < width) s += std::string(width - s.size(), ' ');
    return s + " ";
}

// The words of the fight's panel and cards, said once.
constexpr const char* kWords[][2] = {
    {"HP", "health: at 0 a fighter is down"},
    {"AR", "armour: taken off a hit before health"},
    {"courage", "a perp whose courage runs out surrenders"},
    {"CARD in N s", "a perp's next move and the seconds of fight time before it lands"},
    {"cost", "how many seconds of fight time a card's move takes"},
    {"level", "the card's level"},
    {"uses", "how many times a support card can still be played"},
    {"copies", "how many of the card Korvan owns"},
};
}  // namespace

const char* ScreenHelp::RoleWord(Role role) {
    // The switch has no default, so a compiler can warn when a new role lacks its word; the return
    // after it serves values outside the enum.
    switch (role) {
        case Role::Card: return "card";
        case Role::Perp: return "perp";
        case Role::Hero: return "Korvan";
        case Role::Trait: return "trait";
        case Role::Button: return "button";
        case Role::Slider: return "slider";
        case Role::Switch: return "switch";
        case Role::Thing: return "touch";
    }
    return "touch";
}

std::string ScreenHelp::Keys(const ScreenSnapshot& snapshot) {
    std::string out;
    // Lists elements in the snapshot's order. A disabled card with key 3 named Jab reads "3    Jab
    // (card), off".
    for (const ScreenElement& e : snapshot.elements)
        if (e.Keyed() && !e.key.empty())
            out += "  " + Padded(e.key, 4) + (e.name.empty() ? "(unnamed)" : e.name) + " (" + RoleWord(e.role) + ")" +
                   (e.enabled ? "" : ", off") + (e.confirm.empty() ? "" : ", asks first") + "\n";
    return out.empty() ? "Nothing on the screen can be touched.\n" : "Keys on the screen:\n" + out;
}

std::string ScreenHelp::SingleKeys() {
    // Fixed text, so it must be changed together with the keys it names; the k for Korvan is the
    // one Describe gives the hero's head.
    return "Keys act when pressed:\n"
           "  KEY        press the button or touch the thing that shows [KEY]\n"
           "  card, KEY  a card's key picks it up; its target's key plays it there (a perp, or k for Korvan)\n"
           "  x, KEY     look at a card or a perp (the same as pressing a picked-up card's key again)\n"
           "  slider     its key, then + or - (10 % a press) or a number and Enter\n"
           "  Space      the screen's way on (Continue, Next); Enter too\n"
           "  Esc        put a picked-up card back; else the screen's [esc] key\n"
           "  [ ]        scroll the fight's messages back and forward (PgUp, PgDn too)\n"
           "  :          type a command (Enter runs it; :help lists them)\n"
           "  Ctrl-L     draw the screen again\n"
           "  q          quit (the game saves first)\n";
}

std::string ScreenHelp::Legend(const ScreenSnapshot& snapshot) {
    std::string out = "Words:\n";
    for (const auto& [word, meaning] : kWords) out += "  " + Padded(word, 16) + meaning + "\n";
    // The set drops repeated labels and sorts the rest, so several bars labelled "HP" are named
    // once.
    std::set<std::string> labels;
    for (const ScreenElement& e : snapshot.elements)
        if (!e.label.empty() && e.kind != ScreenElement::Kind::Icon) labels.insert(e.label);
    if (!labels.empty()) {
        out += "Labels on this screen:";
        for (const std::string& l : labels) out += " " + l + ";";
        // Overwrites the last label's semicolon, which is there because the set is not empty.
        out.back() = '\n';
    }
    const auto& glyphs = Glyphs::Current().All();
    if (!glyphs.empty()) {
        out += "Glyphs:\n";
        // Several sprites may share one glyph and word; such a pair is listed once.
        std::set<std::string> seen;
        for (const auto& [sprite, g] : glyphs)
            if (seen.insert(g.glyph + g.word).second) out += "  " + Padded(g.glyph, 3) + g.word + "\n";
    }
    out += "Colours: a fighter's line green, yellow, then red as health falls, and red when a move lands within\n"
           "a second; dim: cannot be used now, or out of the fight; red on the line under the screen: a notice.\n";
    return out;
}

}  // namespace app
