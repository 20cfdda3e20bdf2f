/*
 * Checks how runs of key codes become text commands such as "drag 1 to a", with no game running.
 * Fight() builds a screen by hand, Press() feeds the keys one at a time to a new app::KeyInput,
 * and the tests compare the commands, messages and prompts that come out. The tests change
 * elements of a Fight() copy by index, so its order matters to them as much as its content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KeyInput.h"

namespace {

using Kind = app::KeyInput::Action::Kind;

// `drags` decides what the key does: '1' (Jab) is picked up and waits for a target, while 'a'
// (Punk) gives its command at once.
app::ScreenElement Keyed(std::string key, std::string name, bool drags = false) {
    app::ScreenElement e;
    e.kind = app::ScreenElement::Kind::Touchable;
    e.key = std::move(key);
    e.name = std::move(name);
    e.drags = drags;
    return e;
}

// A fight's screen: a card, a spread shot, two perps, the hero, a way on, and a drastic key.
app::ScreenSnapshot Fight() {
    app::ScreenSnapshot s;
    s.elements = {Keyed("1", "Jab", true), Keyed("a", "Punk"), Keyed("k", "Korvan"), Keyed("2", "Next"),
                  Keyed("esc", "Back"), Keyed("3", "Scatter Blast", true), Keyed("b", "Brute")};
    // Indexes follow the list above: 2 is Korvan, 3 Next, 4 Back, 5 Scatter Blast. Inserting an
    // element before these shifts them here and in the tests.
    s.elements[2].role = app::Role::Hero;
    // The third target plays the shot without Enter, and one target may be picked twice: 3 a b a
    // gives "drag 3 to a b a".
    s.elements[5].picks = 3;
    s.elements.push_back(Keyed("4", "Music volume"));
    s.elements.back().role = app::Role::Slider;
    // The slider's value stands only in this text, so + and - step from 70 to 80 or 60.
    s.elements.back().details = "70 %";
    s.elements[3].kind = app::ScreenElement::Kind::Button;
    s.elements[4].kind = app::ScreenElement::Kind::Button;
    s.elements[4].confirm = "Abandon the fight?";
    return s;
}

// What a run of keys does: the commands it gives, in order, and what the last key said or asks.
struct Keys {
    // Filled in step with `confirmed`: the same index in both is the same command.
    std::vector<std::string> commands;
    std::vector<bool> confirmed;
    std::string said, prompt;
};

// One KeyInput takes the whole run, so a picked-up card or an open question lasts from key to key.
// The screen stays the same throughout, as no command is carried out.
Keys Press(std::vector<int> keys, const app::ScreenSnapshot& screen = Fight()) {
    app::KeyInput input;
    Keys r;
    for (int k : keys) {
        const app::KeyInput::Action a = input.Feed(k, screen);
        // Keys that only pick up, ask or cancel add nothing, which is why such cases expect an
        // empty list.
        if (a.kind == Kind::Command) {
            r.commands.push_back(a.command);
            r.confirmed.push_back(a.confirmed);
        }
    }
    r.said = input.Said();
    r.prompt = input.Prompt();
    return r;
}

TEST(KeyInput, EachKeyActsAsItIsPressed) {
    constexpr int kEsc = app::KeyInput::kEscape, kEnter = app::KeyInput::kEnter;
    struct Case {
        const char* what;
        std::vector<int> keys;
        std::vector<std::string> commands;
        std::string prompt;
    };
    // Cases ending in mid-action expect a prompt, finished ones an empty prompt. In Esc, n, Space
    // the n only declines, so Space still gives "2"; a typed 300 is held to 100.
    for (const Case& c : std::vector<Case>{
             {"a card, then a target: a drag", {'1', 'a'}, {"drag 1 to a"}, ""},
             {"a card, then the hero", {'1', 'k'}, {"drag 1 to k"}, ""},
             {"a spread shot takes its targets", {'3', 'a', 'b', 'a'}, {"drag 3 to a b a"}, ""},
             {"Enter plays it on fewer", {'3', 'b', kEnter}, {"drag 3 to b"}, ""},
             {"and says which are picked", {'3', 'b'}, {}, "Scatter Blast: targets' keys, up to 3 (b) · Enter plays · Esc: put back"},
             {"a card waits for its target", {'1'}, {}, "Jab picked up: its target's key plays it (k: Korvan) · Esc: put back"},
             {"Esc puts the card back", {'1', kEsc, 'a'}, {"a"}, ""},
             {"the card's key again looks at it", {'1', '1'}, {"look 1"}, ""},
             {"x, then a key: a look", {'x', 'a'}, {"look a"}, ""},
             {"a thing that is not dragged is touched", {'a'}, {"a"}, ""},
             {"Space takes the way on", {' '}, {"2"}, ""},
             {"so does Enter", {kEnter}, {"2"}, ""},
             {"a drastic key asks first", {kEsc}, {}, "Abandon the fight? (y: yes, any other key: no)"},
             {"and y does it", {kEsc, 'y'}, {"esc"}, ""},
             {"any other key does not", {kEsc, 'n', ' '}, {"2"}, ""},
             {"q asks before quitting", {'q', 'y'}, {"quit"}, ""},
             {"a slider's key, then +", {'4', '+'}, {"set 4 80"}, ""},
             {"or -", {'4', '-'}, {"set 4 60"}, ""},
             {"or a number and Enter", {'4', '2', '5', kEnter}, {"set 4 25"}, ""},
             {"and past the ends it stops", {'4', '3', '0', '0', kEnter}, {"set 4 100"}, ""},
             {"a slider waits for its value", {'4', '5'}, {}, "Music volume: + or - by 10 %, or a number 0 to 100 and Enter (5) · Esc: leave it"},
             {"a typed command after ':'", {':', 'h', 'e', 'l', 'p', kEnter}, {"help"}, ""},
             {"Esc leaves a typed command", {':', 'h', kEsc, 'a'}, {"a"}, ""},
         }) {
        const Keys r = Press(c.keys);
        EXPECT_EQ(r.commands, c.commands) << c.what;
        EXPECT_EQ(r.prompt, c.prompt) << c.what;
    }
    const Keys confirmed = Press({kEsc, 'y'});
    EXPECT_EQ(confirmed.confirmed, std::vector<bool>{true});  // the runner does not ask again
    // A drastic button that cannot be pressed asks nothing: the runner says why it does nothing.
    app::ScreenSnapshot off = Fight();
    off.elements[4].enabled = false;
    const Keys unasked = Press({kEsc}, off);
    EXPECT_EQ(unasked.commands, std::vector<std::string>{"esc"});
    EXPECT_EQ(unasked.prompt, "");

    // Off a fight a card goes onto a slot, not the hero: the prompt does not name one.
    app::ScreenSnapshot deck = Fight();
    // Korvan keeps the key k but is no longer the hero, so "(k: Korvan)" drops out of the prompt.
    deck.elements[2].role = app::Role::Thing;
    EXPECT_EQ(Press({'1'}, deck).prompt, "Jab picked up: its target's key plays it · Esc: put back");
}

TEST(KeyInput, KeysThatDoNothingSaySo) {
    EXPECT_EQ(Press({'z'}).said, "No key 'z' on this screen (? lists them).");
    EXPECT_EQ(Press({app::KeyInput::kOther}).said, "That key does nothing here (? lists the keys).");
    EXPECT_EQ(Press({app::KeyInput::kEscape, 'n'}).said, "Not done.");
    // With a card in hand, Space does not take the way on.
    EXPECT_EQ(Press({'1', ' '}).said, "Press the target's key, or Esc to put Jab back.");
    app::ScreenSnapshot noWayOn = Fight();
    // Removes Next. Back is still a button, yet Space does not fall back on it.
    noWayOn.elements.erase(noWayOn.elements.begin() + 3);
    EXPECT_EQ(Press({' '}, noWayOn).said, "Nothing to go on with here: press a thing's key (? lists them).");
    EXPECT_TRUE(Press({'z'}).commands.empty());
}

}  // namespace
