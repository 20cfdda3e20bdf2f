/*
 * Fills the engine's type registry with the presentation behaviours, then attaches the hero's
 * animator hooks to the animation system. Register pairs a C++ type with a string name, and the
 * Method calls chained on its result pair member functions of that type with names of their own,
 * so that scene events can reach them. A type registered without a chain is known by name only.
 * The two halves use separate stores: behaviours go through the registry instance, hooks through
 * static calls on AnimationSystem.
 */
#include "game/presentation/PresentationTypes.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/combat/PerpManager.h"
#include "game/menus/ScreenCollider.h"
#include "game/presentation/AddAttachmentSlotTest.h"
#include "game/presentation/AssignTargetObject.h"
#include "game/presentation/AudioCaptions.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/AverageMeshNormals.h"
#include "game/presentation/BodyCamTurnOff.h"
#include "game/presentation/CardCam.h"
#include "game/presentation/ChargedEffectsManager.h"
#include "game/presentation/DestroySpeechBubble.h"
#include "game/presentation/DisableChargedEffectOnExit.h"
#include "game/presentation/EffectsAgainstKorvanHandler.h"
#include "game/presentation/EffectsAgainstPerpHandler.h"
#include "game/presentation/EnvironmentCameraHandler.h"
#include "game/presentation/EnvironmentDatabase.h"
#include "game/presentation/EnvironmentGrenadeController.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/EnvironmentSmokeController.h"
#include "game/presentation/EventTest.h"
#include "game/presentation/KorvanFpsInReadyStance.h"
#include "game/presentation/KorvanIntimidationReadyForPerpResponse.h"
#include "game/presentation/KorvanPlaySFX.h"
#include "game/presentation/KorvanThrowWeaponOnExit.h"
#include "game/presentation/KorvanTurnOffWeaponOnExit.h"
#include "game/presentation/KorvanWeaponReadyForLightChanges.h"
#include "game/presentation/KorvanWeaponReadyForNeedleChanges.h"
#include "game/presentation/LightControl.h"
#include "game/presentation/MainLightHandler.h"
#include "game/presentation/ModelAnimationController.h"
#include "game/presentation/ModelManager.h"
#include "game/presentation/ModelMaterialChange.h"
#include "game/presentation/MoveModelOnEnable.h"
#include "game/presentation/MuzzleFlashManager.h"
#include "game/presentation/OffScreenTargets.h"
#include "game/presentation/ParallaxCameraEffect.h"
#include "game/presentation/PerpClueIcon.h"
#include "game/presentation/PerpCreator.h"
#include "game/presentation/PerpCustomizer.h"
#include "game/presentation/PerpEndIcon.h"
#include "game/presentation/PerpEndIconHandler.h"
#include "game/presentation/PerpGunEffectHandler.h"
#include "game/presentation/PerpHUDHandler.h"
#include "game/presentation/PerpTargetSoundOnEnable.h"
#include "game/presentation/PerpTargetingHandler.h"
#include "game/presentation/PerspectiveCameraHandler.h"
#include "game/presentation/RenderNormalsScript.h"
#include "game/presentation/RigAnimationSwitching.h"
#include "game/presentation/RigPerpHandler.h"
#include "game/presentation/RigToggleTesting.h"
#include "game/presentation/RotateCamera.h"
#include "game/presentation/RotateMK1Needle.h"
#include "game/presentation/Rotation.h"
#include "game/presentation/ScrollingTexture.h"
#include "game/presentation/SortingLayerAndOrder.h"
#include "game/presentation/ThrownWeaponManager.h"

namespace game {

// A new presentation behaviour or hook needs its include above and an entry here. The compiler
// checks the type and the member pointers but not the strings: renaming a class or method in C++
// leaves its registered name as it was, and whatever looks it up by that name depends on the
// string staying the same.
void RegisterPresentationTypes() {
    // Bound by reference, so the entries land in the shared instance and not in a local copy.
    auto& registry = engine::TypeRegistry::Instance();
    // Each string repeats the member's own spelling, so a name found in scene data can be searched
    // for directly in the code. A plain member pointer has to mean one function, so adding an
    // overload to one of these methods can make its line here ambiguous.
    registry.Register<AudioManager>("AudioManager")
        .Method("LoadAudioSettings", &AudioManager::LoadAudioSettings)
        .Method("SaveMusicSettings", &AudioManager::SaveMusicSettings)
        .Method("SaveSFXSettings", &AudioManager::SaveSFXSettings)
        .Method("OnMusicSliderChange", &AudioManager::OnMusicSliderChange)
        .Method("OnSFXSliderChange", &AudioManager::OnSFXSliderChange)
        .Method("MusicAudioOn", &AudioManager::MusicAudioOn)
        .Method("MusicAudioOff", &AudioManager::MusicAudioOff)
        .Method("SFXAudioOn", &AudioManager::SFXAudioOn)
        .Method("SFXAudioOff", &AudioManager::SFXAudioOff)
        // Members no code calls, left for scene events.
        .Method("PlayBattleMusic", &AudioManager::PlayBattleMusic)
        .Method("PlayRainAmbience", &AudioManager::PlayRainAmbience)
        .Method("PlayStarsAppear", &AudioManager::PlayStarsAppear)
        .Method("PlaySpendConfirmed", &AudioManager::PlaySpendConfirmed)
        .Method("PlayKorvanAttackVO", &AudioManager::PlayKorvanAttackVO)
        .Method("PlayPerpArrestWiggle", &AudioManager::PlayPerpArrestWiggle)
        .Method("PlayUpgrade", &AudioManager::PlayUpgrade)
        .Method("PlayMainMenuCycleCards", &AudioManager::PlayMainMenuCycleCards)
        .Method("PlayStartGame", &AudioManager::PlayStartGame);
    // With no Method chain, a type has no member bound by string here; its work has to start from
    // its engine callbacks or from C++ callers.
    registry.Register<AudioCaptions>("AudioCaptions");
    registry.Register<CardCam>("CardCam");
    registry.Register<DestroySpeechBubble>("DestroySpeechBubble");
    registry.Register<EnvironmentDatabase>("EnvironmentDatabase");
    // The chain hangs on the result of Register, so these three methods belong to
    // EnvironmentManager. The semicolon ends the chain; a Method line placed after it would not
    // compile.
    registry.Register<EnvironmentManager>("EnvironmentManager")
        .Method("MoveEnvironmentOnScreen", &EnvironmentManager::MoveEnvironmentOnScreen)
        .Method("CleanUpEnvironment", &EnvironmentManager::CleanUpEnvironment)
        .Method("ToggleNameplate", &EnvironmentManager::ToggleNameplate);
    // Only the call that turns the grenade off is bound by name; turning it on has no entry here.
    registry.Register<EnvironmentGrenadeController>("EnvironmentGrenadeController")
        .Method("TurnOffGrenade", &EnvironmentGrenadeController::TurnOffGrenade);
    // Both directions are bound for the smoke, unlike the grenade controller above, so an event
    // can start it as well as stop it.
    registry.Register<EnvironmentSmokeController>("EnvironmentSmokeController")
        .Method("TurnOnSmoke", &EnvironmentSmokeController::TurnOnSmoke)
        .Method("TurnOffSmoke", &EnvironmentSmokeController::TurnOffSmoke);
    registry.Register<MainLightHandler>("MainLightHandler");
    // Each axis has its own entry, so an event selects the axis by the method name it calls.
    registry.Register<LightControl>("LightControl")
        .Method("ChangeXRotation", &LightControl::ChangeXRotation)
        .Method("ChangeYRotation", &LightControl::ChangeYRotation);
    registry.Register<EffectsAgainstKorvanHandler>("EffectsAgainstKorvanHandler");
    registry.Register<EffectsAgainstPerpHandler>("EffectsAgainstPerpHandler");
    registry.Register<MuzzleFlashManager>("MuzzleFlashManager");
    // Only the pose reset and the two kicks are bound. ThrownWeaponManager also calls
    // TurnOffBootKnife and TurnOffAllGrenades on this class, but directly from C++, which needs no
    // entry.
    registry.Register<ModelAnimationController>("ModelAnimationController")
        .Method("ResetKorvanPose", &ModelAnimationController::ResetKorvanPose)
        .Method("PlaySideKick", &ModelAnimationController::PlaySideKick)
        .Method("PlayFrontKick", &ModelAnimationController::PlayFrontKick);
    registry.Register<ChargedEffectsManager>("ChargedEffectsManager");
    registry.Register<PerspectiveCameraHandler>("PerspectiveCameraHandler");
    // No methods are bound: SetThrownMove, FollowModel and Throw take a move or a weapon enum and
    // are called from C++.
    registry.Register<ThrownWeaponManager>("ThrownWeaponManager");
    registry.Register<PerpCreator>("PerpCreator");
    registry.Register<PerpTargetingHandler>("PerpTargetingHandler");
    registry.Register<PerpTargetSoundOnEnable>("PerpTargetSoundOnEnable");
    registry.Register<EnvironmentCameraHandler>("EnvironmentCameraHandler")
        .Method("ResetBodyCam", &EnvironmentCameraHandler::ResetBodyCam);
    registry.Register<PerpHUDHandler>("PerpHUDHandler").Method("TurnOffHUD", &PerpHUDHandler::TurnOffHUD);
    registry.Register<BodyCamTurnOff>("BodyCamTurnOff");
    // Nothing in the game shows the end icons one by one; scene events may.
    registry.Register<PerpEndIconHandler>("PerpEndIconHandler")
        .Method("DisplayArresstedIcon", &PerpEndIconHandler::DisplayArresstedIcon)
        .Method("DisplayDeadIcon", &PerpEndIconHandler::DisplayDeadIcon)
        .Method("DisplaySurrenderIcon", &PerpEndIconHandler::DisplaySurrenderIcon)
        .Method("ResetAllIcons", &PerpEndIconHandler::ResetAllIcons)
        .Method("HideRemainingIcons", &PerpEndIconHandler::HideRemainingIcons)
        .Method("ShowRemainingIcons", &PerpEndIconHandler::ShowRemainingIcons);
    // A separate type from PerpEndIconHandler above; registering the handler does not register the
    // icon.
    registry.Register<PerpEndIcon>("PerpEndIcon");
    registry.Register<PerpClueIcon>("PerpClueIcon");
    registry.Register<PerpGunEffectHandler>("PerpGunEffectHandler");
    // The dial setting arrives through a C++ call to PellatorMK1NeedleRotation, so only the type
    // is named here. Its speed and six markers are exposed by its own Reflect.
    registry.Register<RotateMK1Needle>("RotateMK1Needle");
    registry.Register<ParallaxCameraEffect>("ParallaxCameraEffect")
        .Method("InitialiseParallaxCamera", &ParallaxCameraEffect::InitialiseParallaxCamera)
        .Method("CancelCameraOverridePosition", &ParallaxCameraEffect::CancelCameraOverridePosition);
    // The two calls work as a pair: enabling snaps the view to its rest turn and allows dragging,
    // disabling forbids dragging and eases the view back. StopResetRotationRoutine is not bound,
    // so it stays a call for C++ code.
    registry.Register<RotateCamera>("RotateCamera")
        .Method("EnableRotateCamera", &RotateCamera::EnableRotateCamera)
        .Method("DisableRotateCamera", &RotateCamera::DisableRotateCamera);
    registry.Register<AssignTargetObject>("AssignTargetObject");
    registry.Register<OffScreenTargets>("OffScreenTargets");
    // What scene objects carry for their look.
    registry.Register<AverageMeshNormals>("AverageMeshNormals")
        .Method("CopyOverSmoothedNormals", &AverageMeshNormals::CopyOverSmoothedNormals);
    // Runs wholly from Update, with the line length as its one reflected setting, so there is
    // nothing for an event to call.
    registry.Register<RenderNormalsScript>("RenderNormalsScript");
    registry.Register<ScrollingTexture>("ScrollingTexture");
    // StartStopSpin takes a bool, so an event bound to it has to pass true to start the spin or
    // false to stop it.
    registry.Register<Rotation>("Rotation").Method("StartStopSpin", &Rotation::StartStopSpin);
    // Applies its settings in Awake, so it needs no method that an event could call later.
    registry.Register<SortingLayerAndOrder>("SortingLayerAndOrder");
    // The perp workshop's tools.
    registry.Register<PerpCustomizer>("PerpCustomizer")
        .Method("ApplyChanges", &PerpCustomizer::ApplyChanges)
        .Method("SetAsNewPerp", &PerpCustomizer::SetAsNewPerp);
    // This tool polls the keyboard in Update, while the next two act in OnEnable; enabling the
    // component is what triggers those, so none of the three has a bound method.
    registry.Register<RigAnimationSwitching>("RigAnimationSwitching");
    registry.Register<RigPerpHandler>("RigPerpHandler");
    registry.Register<RigToggleTesting>("RigToggleTesting");
    registry.Register<AddAttachmentSlotTest>("AddAttachmentSlotTest");
    registry.Register<EventTest>("EventTest");
    registry.Register<ModelManager>("ModelManager")
        .Method("MoveModel", &ModelManager::MoveModel)
        .Method("ResetToOrigin", &ModelManager::ResetToOrigin)
        .Method("ChangeMainMenuKorvan", &ModelManager::ChangeMainMenuKorvan);
    // There is one method for each look, so an event chooses the look by the name it calls.
    registry.Register<ModelMaterialChange>("ModelMaterialChange")
        .Method("SwitchToCelShaded", &ModelMaterialChange::SwitchToCelShaded)
        .Method("SwitchToUntexturedCelShaded", &ModelMaterialChange::SwitchToUntexturedCelShaded)
        .Method("SwitchToRealistic", &ModelMaterialChange::SwitchToRealistic);
    registry.Register<MoveModelOnEnable>("MoveModelOnEnable");

    // The hooks on the hero's animator states.
    using engine::AnimationSystem;
    // Hooks are registered through a static template call, not through the registry variable
    // above. Each string again equals the class name, and the same rule holds: renaming the class
    // does not rename the hook.
    AnimationSystem::RegisterHook<KorvanFpsInReadyStance>("KorvanFpsInReadyStance");
    AnimationSystem::RegisterHook<KorvanIntimidationReadyForPerpResponse>(
        "KorvanIntimidationReadyForPerpResponse");
    AnimationSystem::RegisterHook<KorvanPlaySFX>("KorvanPlaySFX");
    AnimationSystem::RegisterHook<KorvanThrowWeaponOnExit>("KorvanThrowWeaponOnExit");
    AnimationSystem::RegisterHook<KorvanTurnOffWeaponOnExit>("KorvanTurnOffWeaponOnExit");
    AnimationSystem::RegisterHook<KorvanWeaponReadyForLightChanges>("KorvanWeaponReadyForLightChanges");
    AnimationSystem::RegisterHook<KorvanWeaponReadyForNeedleChanges>("KorvanWeaponReadyForNeedleChanges");
    // Registered like the hooks above although its name lacks their prefix; a search for that
    // prefix would miss it.
    AnimationSystem::RegisterHook<DisableChargedEffectOnExit>("DisableChargedEffectOnExit");
}

}  // namespace game
