#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The green smoke of the environment. The first effect's object is the one shown and hidden; turning
// the smoke off stops both emissions and hides it once the last of it has drifted away.
class EnvironmentSmokeController : public MonoSingleton<EnvironmentSmokeController> {
public:
    engine::Ref<engine::ParticleSystem> greenSmokeAlphaBlend;
    engine::Ref<engine::ParticleSystem> greenSmoke;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("greenSmokeAlphaBlend", greenSmokeAlphaBlend);
        v("greenSmoke", greenSmoke);
    }

    void TurnOnSmoke();
    void TurnOffSmoke();
    void TurnOffSmokeInstantlyOnCleanUp();

private:
    bool IsShown() const;
    // Hides the smoke object and switches both emissions on again.
    void HideSmoke();
    engine::Routine EndSmokeRoutine();
};

}  // namespace game
