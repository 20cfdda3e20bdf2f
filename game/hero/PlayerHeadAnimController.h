#pragma once
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/TextMesh.h"
#include "game/core/MonoSingleton.h"

namespace game {

enum class BenefitTextColour : int32_t { Blue = 0, Green = 1 };

// The hero's head target at the bottom of the fight view, on which cards for the hero are dropped.
// Only what the card input and the hero's effects call is here so far.
class PlayerHeadAnimController : public MonoSingleton<PlayerHeadAnimController> {
public:
    engine::Ref<engine::Animator> playerHeadAnim;
    engine::Ref<engine::TextMesh> benefitText;
    engine::Color blueColour;
    engine::Color greenColour;
    std::string intParamName = "State";

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("playerHeadAnim", playerHeadAnim);
        v("benefitText", benefitText);
        v("blueColour", blueColour);
        v("greenColour", greenColour);
        v("intParamName", intParamName);
    }

    // A card for the hero is held.
    void HoveringOverHead();
    // A card for the hero was released on the head.
    void ReleasedOverHead();
    void MovedFromHead();
    // "+value" in the colour of armour or health.
    void DisplayBenefitText(int value, BenefitTextColour colour);

private:
    void SetState(int state);
};

}  // namespace game
