#pragma once
#include <string>

#include "engine/object/Component.h"

namespace engine {

// What a text screen must say of an object that a phone shows by a picture, a place or a gesture: the
// word before its value ("HP" before "38 / 41"), the name of a touchable object that shows no text of
// its own, its fixed key, or nothing at all for decoration. The front end reads it; the game never does.
class ScreenLabel : public Component {
public:
    std::string label;    // written before the object's text or bar
    std::string name;     // a touchable object's name, in place of its texts
    std::string key;      // the one key that always touches it; empty: a key by its place on the screen
    std::string confirm;  // a question asked once before the key acts ("Abandon the fight?")
    bool hidden = false;  // decoration: nothing of the object or below it is shown
    bool wayOn = false;   // the screen's way on (Continue, Next): Space and Enter touch it too
    bool drags = false;   // it is dragged onto a target: its key waits for the target's key
    bool row = false;     // what is under it reads as one line (a card of texts stacked on the phone)

    template <class V>
    void Reflect(V& v) {
        v("label", label);
        v("name", name);
        v("key", key);
        v("confirm", confirm);
        v("hidden", hidden);
        v("wayOn", wayOn);
        v("drags", drags);
        v("row", row);
    }
};

}  // namespace engine
