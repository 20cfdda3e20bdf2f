#pragma once
// The shipped scenes "Data" and "MainMenu" (the encounter tests' world) with what the progress screens'
// tests reach for: an object of the menu by its path, a button pressed as the player presses it, and
// a tap on the tap catcher.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/ScreenCollider.h"
#include "tests/game/encounter/EncounterTestWorld.h"

namespace progresstest {

struct ProgressWorld : encountertest::EncounterWorld {
    game::MainMenuCanvas* menu = game::MainMenuCanvas::Instance();

    // An object below the menu's canvas ("TopBar/Level"), or below the templates' root.
    engine::GameObject* Menu(const std::string& path) const {
        engine::Transform* t = menu->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    std::string TextOf(const std::string& path) const {
        engine::GameObject* o = Menu(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* o = Menu(path);
        return o && o->activeInHierarchy();
    }
    // The button at the path pressed as the player presses it, then a frame; false when it cannot be.
    bool Press(const std::string& path) {
        engine::GameObject* o = Menu(path);
        auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
        if (!button || !o->activeInHierarchy() || !button->Press()) return false;
        engine->RunFrame();
        return true;
    }
    // A tap on the armed tap catcher; false while nothing waits for one.
    bool Tap() {
        game::ScreenCollider* catcher = game::ScreenCollider::Current();
        if (!catcher || !catcher->gameObject()->activeInHierarchy()) return false;
        catcher->GetComponent<engine::Button>()->Press();
        engine->RunFrame();
        return true;
    }
};

}  // namespace progresstest
