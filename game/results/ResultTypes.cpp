/*
 * Ties the classes of the results screens to the names by which the engine can find them.
 * Components go into the shared TypeRegistry, some with methods that are also bound to names,
 * while animation hooks are registered through the AnimationSystem. Each name is a plain string:
 * the compiler checks the class and the method pointer, but not that the string is spelled as its
 * users expect.
 */
#include "game/results/ResultTypes.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/menus/ScreenCollider.h"
#include "game/results/ClueCardWonHooks.h"
#include "game/results/CodeAlertResultsInteractionBehaviour.h"
#include "game/results/CodeAlertsRewardsHandler.h"
#include "game/results/CommendationRewardHooks.h"
#include "game/results/CommendationsManager.h"
#include "game/results/DailyRosterButtonChecks.h"
#include "game/results/DailyRosterManager.h"
#include "game/results/KorvanStatPanel.h"
#include "game/results/LevelUpLoopBehaviour.h"
#include "game/results/MissionsButtonChecks.h"
#include "game/results/PlayerProfile.h"
#include "game/results/PlayerUI.h"
#include "game/results/ReduceActionCardsToDisplayBehaviour.h"
#include "game/results/ResultHandler.h"
#include "game/results/ResultsSounds.h"
#include "game/results/ResultsVisualHandler.h"
#include "game/results/RewardsCountUpBehaviour.h"
#include "game/results/StyleCommendation.h"
#include "game/results/StyleDailyTask.h"
#include "game/results/UnlockPatrols.h"
#include "game/results/VarnelsResultsInteractionBehaviour.h"
#include "game/results/VarnelsRewardsHandler.h"

namespace game {

// A name can be found only after this has run, so it has to be called before anything looks these
// types up. A new component or hook of this folder needs its header included above, because
// registering it takes the full class definition, and a line of its own below.
void RegisterResultTypes() {
    // Held by reference so that the entries land in the shared registry itself.
    auto& r = engine::TypeRegistry::Instance();
    r.Register<ResultHandler>("ResultHandler");
    r.Register<VarnelsRewardsHandler>("VarnelsRewardsHandler");
    r.Register<CodeAlertsRewardsHandler>("CodeAlertsRewardsHandler");
    // The chained Method calls belong to the type registered at the head of the statement, so a
    // method must stay in the chain of its own class. Renaming a method in C++ leaves its string
    // as it was, and whatever uses the string keeps working.
    r.Register<VarnelsResultsAudioTriggers>("VarnelsResultsAudioTriggers")
        .Method("PlayEndEagleStarAchieved", &VarnelsResultsAudioTriggers::PlayEndEagleStarAchieved)
        .Method("StartEndEagleCounter", &VarnelsResultsAudioTriggers::StartEndEagleCounter)
        .Method("EndEndEagleCounter", &VarnelsResultsAudioTriggers::EndEndEagleCounter)
        .Method("PlayEndEagleTextAppear", &VarnelsResultsAudioTriggers::PlayEndEagleTextAppear);
    r.Register<TriggerCashHighlight>("TriggerCashHighlight");
    r.Register<UnlockPatrols>("UnlockPatrols");
    // No method is bound here: LateUpdate is an override of the base class, and LevelUp is called
    // from it once the experience suffices.
    r.Register<PlayerUI>("PlayerUI");
    r.Register<KorvanStatPanel>("KorvanStatPanel");
    // The three trait actions take a row's index into PlayerProfile::traits, unlike the first
    // three methods, which take no argument. The private display helpers are left out, since they
    // are reached through the public methods.
    r.Register<PlayerProfile>("PlayerProfile")
        .Method("GetKorvanStats", &PlayerProfile::GetKorvanStats)
        .Method("AutoTraitsSelected", &PlayerProfile::AutoTraitsSelected)
        .Method("ManualTraitsSelected", &PlayerProfile::ManualTraitsSelected)
        .Method("UnlockTrait", &PlayerProfile::UnlockTrait)
        .Method("UpgradeTrait", &PlayerProfile::UpgradeTrait)
        .Method("SelectTrait", &PlayerProfile::SelectTrait);
    r.Register<CommendationsManager>("CommendationsManager")
        .Method("ShowStory", &CommendationsManager::ShowStory)
        .Method("ShowPatrol", &CommendationsManager::ShowPatrol)
        .Method("ShowShop", &CommendationsManager::ShowShop)
        .Method("GoToFacebook", &CommendationsManager::GoToFacebook)
        .Method("GoToTwitter", &CommendationsManager::GoToTwitter);
    r.Register<StyleCommendation>("StyleCommendation")
        .Method("OnCollectPressed", &StyleCommendation::OnCollectPressed);
    r.Register<MissionsButtonChecks>("MissionsButtonChecks");
    r.Register<SkipCommendationAnim>("SkipCommendationAnim");
    r.Register<DailyRosterManager>("DailyRosterManager")
        .Method("ClaimDailyReward", &DailyRosterManager::ClaimDailyReward);
    r.Register<StyleDailyTask>("StyleDailyTask").Method("OnCollectPressed", &StyleDailyTask::OnCollectPressed);
    r.Register<DailyRosterButtonChecks>("DailyRosterButtonChecks");
    r.Register<ResultsVisualHandler>("ResultsVisualHandler")
        .Method("HideResultsScreen", &ResultsVisualHandler::HideResultsScreen)
        .Method("OrganiseRewardLayout", &ResultsVisualHandler::OrganiseRewardLayout)
        .Method("OnShopButtonPressed", &ResultsVisualHandler::OnShopButtonPressed)
        .Method("OnDeckButtonPressed", &ResultsVisualHandler::OnDeckButtonPressed)
        .Method("OnKorvanButtonPressed", &ResultsVisualHandler::OnKorvanButtonPressed)
        .Method("OnStoryButtonPressed", &ResultsVisualHandler::OnStoryButtonPressed)
        .Method("OnCodeAlertButtonPressed", &ResultsVisualHandler::OnCodeAlertButtonPressed);
    r.Register<TurnOnGoldPatrol>("TurnOnGoldPatrol");
    // From here on the classes are hooks for animation states and not components, so they go to
    // the AnimationSystem and bind no methods.
    engine::AnimationSystem::RegisterHook<VarnelsResultsInteractionBehaviour>(
        "VarnelsResultsInteractionBehaviour");
    engine::AnimationSystem::RegisterHook<CodeAlertResultsInteractionBehaviour>(
        "CodeAlertResultsInteractionBehaviour");
    // This hook needs no bound method because its work is done in OnStateExit, which it overrides
    // from StateHook.
    engine::AnimationSystem::RegisterHook<ReduceActionCardsToDisplayBehaviour>(
        "ReduceActionCardsToDisplayBehaviour");
    engine::AnimationSystem::RegisterHook<RewardsCountUpBehaviour>("RewardsCountUpBehaviour");
    engine::AnimationSystem::RegisterHook<VarnelsEndEagleAppear>("VarnelsEndEagleAppear");
    engine::AnimationSystem::RegisterHook<VarnelsStopEndCounter>("VarnelsStopEndCounter");
    engine::AnimationSystem::RegisterHook<RewardsBadgeAppear>("RewardsBadgeAppear");
    engine::AnimationSystem::RegisterHook<TriggerCardEarnedAudio>("TriggerCardEarnedAudio");
    engine::AnimationSystem::RegisterHook<LevelUpLoopBehaviour>("LevelUpLoopBehaviour");
    engine::AnimationSystem::RegisterHook<CommendationLoopBehaviour>("CommendationLoopBehaviour");
    engine::AnimationSystem::RegisterHook<CommendationTurnOffBehaviour>("CommendationTurnOffBehaviour");
    engine::AnimationSystem::RegisterHook<ResultsInIdle>("ResultsInIdle");
    engine::AnimationSystem::RegisterHook<ClueCardWonAnimBehaviour>("ClueCardWonAnimBehaviour");
    engine::AnimationSystem::RegisterHook<ClueCardWonInteractionBehaviour>("ClueCardWonInteractionBehaviour");
    engine::AnimationSystem::RegisterHook<ClueCardWonSfxOnEnable>("ClueCardWonSfxOnEnable");
}

}  // namespace game
