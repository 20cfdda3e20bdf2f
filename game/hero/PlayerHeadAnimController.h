#pragma once
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/loop/Routine.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/TextMesh.h"
#include "game/core/MonoSingleton.h"

namespace game {

enum class BenefitTextColour : int32_t { Blue = 0, Green = 1 };

// The hero's head target at the bottom of the fight view, on which cards for the hero are dropped. Its
// animator follows the held card; the floating "+N" tells of armour or health the hero gained.
class PlayerHeadAnimController : public MonoSingleton<PlayerHeadAnimController> {
public:
    engine::Ref<engine::Animator> playerHeadAnim;
    engine::Ref<engine::TextMesh> benefitText;
    float benefitTextDuration = 1;  // seconds the text takes from its start to its end
    engine::Ref<engine::Transform> textStartPos;
    engine::Ref<engine::Transform> textEndPos;
    engine::Color blueColour;   // armour
    engine::Color greenColour;  // health
    std::string intParamName = "State";

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("playerHeadAnim", playerHeadAnim);
        v("benefitText", benefitText);
        v("benefitTextDuration", benefitTextDuration);
        v("textStartPos", textStartPos);
        v("textEndPos", textEndPos);
        v("blueColour", blueColour);
        v("greenColour", greenColour);
        v("intParamName", intParamName);
    }

    // A card for the hero is held.
    void HoveringOverHead();
    // A card for the hero was released on the head.
    void ReleasedOverHead();
    void MovedFromHead();
    // "+value" in the colour of armour or health, rising and fading; a text already rising is not stopped.
    void DisplayBenefitText(int value, BenefitTextColour colour);

private:
    void SetState(int state);
    engine::Routine BenefitTextRoutine();
    // The text at the fraction t of its way, with alpha 1 - t.
    void PlaceText(float t);
};

}  // namespace game
