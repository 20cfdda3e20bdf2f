#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/loop/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class CodeAlertSetup;
class TarvosMap;

// The lifetime of one alert button on the patrol board: a random number of seconds counted down on
// the fixed steps once the tutorial is done, two warnings as it runs out, the advert offer closed in
// the last second, and at the end the map replaces the button after the death animation.
class CodeAlertTimer : public engine::Behaviour {
public:
    engine::Ref<CodeAlertSetup> codeAlertSetup;
    engine::Ref<engine::Animator> anim;  // triggers "Spawn", "Warning", "FinalWarning", "Death"
    float minTimeInSeconds = 60;
    float maxTimeInSeconds = 300;
    engine::Ref<engine::Text> timerText;  // optional
    float deathClip = 1;                  // seconds of the death animation, waited before the replacement
    bool selected = false;                // frozen: the double-rewards advert was asked for
    engine::Ref<TarvosMap> map;
    float setTimer = 0;  // seconds left
    engine::Ref<engine::GameObject> parentButton;
    bool warning = false;
    bool finalWarning = false;
    bool death = false;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("codeAlertSetup", codeAlertSetup);
        v("anim", anim);
        v("minTimeInSeconds", minTimeInSeconds);
        v("maxTimeInSeconds", maxTimeInSeconds);
        v("timerText", timerText);
        v("deathClip", deathClip);
    }

    void Awake() override;
    void SetUpTimer(TarvosMap* mcMap, engine::GameObject* codeAlert);
    float GetTimer() const { return setTimer; }
    void FixedUpdate() override;
    // "05m:09s": the minutes and seconds of a span of that many seconds, to the millisecond.
    static std::string TimerText(float seconds);

private:
    void Trigger(const char* name);
    engine::Routine RemoveAfterDeath();
};

}  // namespace game
