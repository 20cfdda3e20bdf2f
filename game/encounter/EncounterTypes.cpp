/*
 * Makes the encounter's components known to the engine's type registry under fixed string names,
 * so that they can be found by name instead of by C++ type. The one function runs straight down
 * and keeps no state of its own; its results go into the registry singleton and the animation
 * system. Types whose handlers are called by name list those handlers too, each as a string paired
 * with a member pointer.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/encounter/AutoTraitHandler.h"
#include "game/encounter/ChanceCard.h"
#include "game/encounter/CodeAlertSetup.h"
#include "game/encounter/CodeAlertTimer.h"
#include "game/encounter/CodeDatabase.h"
#include "game/encounter/ContinueAdAvailability.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterDatabase.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/encounter/InterrogationManager.h"
#include "game/encounter/Trait.h"
#include "game/encounter/TraitExitAnimBehaviour.h"

namespace game {

// The strings are lookup keys: renaming a class leaves its key alone, while changing a key cuts
// off whatever still uses the old one. The compiler checks the member pointers, but nothing here
// checks the strings.
void RegisterEncounterTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<EncounterDatabase>("EncounterDatabase");
    registry.Register<CodeDatabase>("CodeDatabase");
    registry.Register<EncounterManager>("EncounterManager");
    // The presentation ends each wait of a turn by one of these, from routines and clip events.
    registry.Register<EncounterCore>("EncounterCore")
        .Method("PlayerAnimationComplete", &EncounterCore::PlayerAnimationComplete)
        .Method("PerpAnimationComplete", &EncounterCore::PerpAnimationComplete)
        .Method("WaitBeforePerpDamageOver", &EncounterCore::WaitBeforePerpDamageOver);
    registry.Register<EncounterOutput>("EncounterOutput");
    // The buttons of the encounter's screens are bound to these.
    registry.Register<Encounter>("Encounter")
        .Method("OnContinueButtonPressed", &Encounter::OnContinueButtonPressed)
        .Method("UpdateCutsceneIndex", &Encounter::UpdateCutsceneIndex)
        .Method("SkipCutscene", &Encounter::SkipCutscene)
        .Method("ContinueEncounter", &Encounter::ContinueEncounter)
        .Method("OnBackButtonPressed", &Encounter::OnBackButtonPressed)
        .Method("CodeAlertOutroContinue", &Encounter::CodeAlertOutroContinue)
        .Method("StartInterrogation", &Encounter::StartInterrogation)
        .Method("WinButton", &Encounter::WinButton);
    // Interrogate takes the method's index, 0 to 3, so whatever is bound to it has to supply that
    // number; NextPerp and Skip take nothing.
    registry.Register<InterrogationManager>("InterrogationManager")
        .Method("Interrogate", &InterrogationManager::Interrogate)
        .Method("NextPerp", &InterrogationManager::NextPerp)
        .Method("Skip", &InterrogationManager::Skip);
    registry.Register<ChanceCard>("ChanceCard");
    registry.Register<ContinueAdAvailability>("ContinueAdAvailability");
    registry.Register<CodeAlertSetup>("CodeAlertSetup")
        .Method("DoubleRewardsAd", &CodeAlertSetup::DoubleRewardsAd);
    registry.Register<CodeAlertTimer>("CodeAlertTimer");
    registry.Register<AutoTraitHandler>("AutoTraitHandler");
    registry.Register<Trait>("Trait");
    // A state hook and not a component, which is why it goes to the animation system and not into
    // the registry.
    engine::AnimationSystem::RegisterHook<TraitExitAnimBehaviour>("TraitExitAnimBehaviour");
}

}  // namespace game
