#pragma once
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "game/menus/ScreenSelect.h"

namespace game {

// The main menu's top bar: the hero's level and the player's credits, Eagles and clue cards, kept
// current after every frame. It is also where experience becomes levels, one level a frame.
class PlayerUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> creditsText;
    engine::Ref<engine::Text> judgeJewelsText;
    engine::Ref<engine::Text> varnelsText;
    engine::Ref<ScreenSelect> screenSelect;  // the tab bar, whose deck mark a level-up refreshes

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("levelText", levelText);
        v("creditsText", creditsText);
        v("judgeJewelsText", judgeJewelsText);
        v("varnelsText", varnelsText);
        v("screenSelect", screenSelect);
    }

    void LateUpdate() override;
    // One level: the surplus experience carries over; the new level's row refills health and armour,
    // sets the experience for the next one and pays its credits. Nothing is saved here.
    void LevelUp();

private:
    bool reportedLastRow_ = false;
    std::optional<int> shown_[4];  // the level, credits, Eagles and clue cards as last written
};

}  // namespace game
