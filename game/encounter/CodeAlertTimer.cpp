/*
 * Counts an alert button down from a random span to its removal. Awake draws the span, and each
 * fixed step takes time off it, rewrites the label and fires the two warnings once each.
 * SetUpTimer supplies the map and the button that RemoveAfterDeath needs once the count has run
 * out.
 */
#include "game/encounter/CodeAlertTimer.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/platform/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "game/encounter/CodeAlertSetup.h"
#include "game/menus/TarvosMap.h"

namespace game {

void CodeAlertTimer::Awake() {
    setTimer = engine::Random::Range(minTimeInSeconds, maxTimeInSeconds);
    Trigger("Spawn");
}

void CodeAlertTimer::SetUpTimer(TarvosMap* mcMap, engine::GameObject* codeAlert) {
    map = engine::Ref<TarvosMap>(mcMap);
    parentButton = engine::Ref<engine::GameObject>(codeAlert);
}

std::string CodeAlertTimer::TimerText(float seconds) {
    // Whole milliseconds keep the float from falling just under a second: 65.4 gives 65400, so
    // 01m:05s. A span of 60 minutes wraps to 00m.
    const long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long minutes = ms / 60000 % 60;
    const long long secs = ms / 1000 % 60;
    return engine::FormatPadded(minutes, 2) + "m:" + engine::FormatPadded(secs, 2) + "s";
}

void CodeAlertTimer::FixedUpdate() {
    if (engine::Preferences::GetInt("Tutorial") != 1 || selected) return;
    if (setTimer >= 0) {
        setTimer -= engine::Time::fixedDeltaTime();
        if (timerText) timerText->SetText(TimerText(setTimer));
        if (setTimer <= 30 && !warning) {
            warning = true;
            Trigger("Warning");
        }
        if (setTimer <= 10 && !finalWarning) {
            finalWarning = true;
            Trigger("FinalWarning");
        }
        if (setTimer <= 1)
            if (CodeAlertSetup* setup = codeAlertSetup.TryGet(); setup && setup->watchAddButton)
                setup->watchAddButton->onClick.RemoveAllListeners();
        return;
    }
    setTimer = 0;
    if (timerText) timerText->SetText(TimerText(0));
    // The reset to 0 lets the count slip below zero again two steps later, so this flag keeps the
    // death trigger and its routine to one run.
    if (death) return;
    death = true;
    Trigger("Death");
    StartCoroutine(RemoveAfterDeath());
}

void CodeAlertTimer::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

engine::Routine CodeAlertTimer::RemoveAfterDeath() {
    co_await engine::WaitForSeconds{deathClip};
    if (TarvosMap* owner = map.TryGet()) owner->RecreateCodeAlertButton(parentButton.Get(), -1);
}

}  // namespace game
