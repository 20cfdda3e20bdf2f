#pragma once
#include <optional>
#include <string>

#include "app/ScreenElement.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace app {

// What an object is for a player who cannot see its pictures: read from its ScreenLabel and from the
// game's own components (a card slot shows its card, a perp's rig its perp, the head target the hero).
struct Description {
    bool covers = false;  // its own texts and pictures below it are not shown apart: the description says them
    bool apart = false;   // a touchable part of what covers it, read on its own (the clue icon over a perp)
    bool hidden = false;  // nothing of it or below it is shown
    std::string label;
    std::string name;
    std::string details;
    std::string key;
    std::string confirm;
    Role role = Role::Thing;
    bool wayOn = false;
    bool drags = false;
    int picks = 1;  // targets a drag picks one after another (a spread shot)
    bool inPanel = false;
    bool row = false;  // what is under it reads as one line
    bool disabled = false;
    // Shown as a text where the object stands when it cannot be touched (the next card's preview).
    std::string text;
    // Shown as a bar with its label (the trait's charge).
    std::optional<float> bar;
};

// Fills `out` (its room kept, for a reading every frame); false when nothing about the object needs saying
// beyond its own texts and pictures.
bool Describe(const engine::GameObject& object, Description& out);
// Whether Describe reads components of this one's type: objects without any need no look.
bool IsDescribed(engine::Component& component);

}  // namespace app
