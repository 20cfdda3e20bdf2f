#include "game/results/ResultTypes.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/menus/ScreenCollider.h"
#include "game/results/ClueCardWonAnimBehaviour.h"
#include "game/results/ClueCardWonInteractionBehaviour.h"
#include "game/results/CodeAlertResultsInteractionBehaviour.h"
#include "game/results/CodeAlertsRewardsHandler.h"
#include "game/results/ReduceActionCardsToDisplayBehaviour.h"
#include "game/results/ResultHandler.h"
#include "game/results/ResultsSounds.h"
#include "game/results/ResultsVisualHandler.h"
#include "game/results/RewardsCountUpBehaviour.h"
#include "game/results/UnlockPatrols.h"
#include "game/results/VarnelsResultsInteractionBehaviour.h"
#include "game/results/VarnelsRewardsHandler.h"

namespace game {

void RegisterResultTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<ResultHandler>("ResultHandler");
    r.Register<VarnelsRewardsHandler>("VarnelsRewardsHandler");
    r.Register<CodeAlertsRewardsHandler>("CodeAlertsRewardsHandler");
    r.Register<VarnelsResultsAudioTriggers>("VarnelsResultsAudioTriggers")
        .Method("PlayEndEagleStarAchieved", &VarnelsResultsAudioTriggers::PlayEndEagleStarAchieved)
        .Method("StartEndEagleCounter", &VarnelsResultsAudioTriggers::StartEndEagleCounter)
        .Method("EndEndEagleCounter", &VarnelsResultsAudioTriggers::EndEndEagleCounter)
        .Method("PlayEndEagleTextAppear", &VarnelsResultsAudioTriggers::PlayEndEagleTextAppear);
    r.Register<TriggerCashHighlight>("TriggerCashHighlight");
    r.Register<UnlockPatrols>("UnlockPatrols");
    r.Register<ResultsVisualHandler>("ResultsVisualHandler");
    engine::AnimationSystem::RegisterHook<VarnelsResultsInteractionBehaviour>(
        "VarnelsResultsInteractionBehaviour");
    engine::AnimationSystem::RegisterHook<CodeAlertResultsInteractionBehaviour>(
        "CodeAlertResultsInteractionBehaviour");
    engine::AnimationSystem::RegisterHook<ReduceActionCardsToDisplayBehaviour>(
        "ReduceActionCardsToDisplayBehaviour");
    engine::AnimationSystem::RegisterHook<RewardsCountUpBehaviour>("RewardsCountUpBehaviour");
    engine::AnimationSystem::RegisterHook<VarnelsEndEagleAppear>("VarnelsEndEagleAppear");
    engine::AnimationSystem::RegisterHook<VarnelsStopEndCounter>("VarnelsStopEndCounter");
    engine::AnimationSystem::RegisterHook<RewardsBadgeAppear>("RewardsBadgeAppear");
    engine::AnimationSystem::RegisterHook<TriggerCardEarnedAudio>("TriggerCardEarnedAudio");
    engine::AnimationSystem::RegisterHook<ClueCardWonAnimBehaviour>("ClueCardWonAnimBehaviour");
    engine::AnimationSystem::RegisterHook<ClueCardWonInteractionBehaviour>("ClueCardWonInteractionBehaviour");
    engine::AnimationSystem::RegisterHook<ClueCardWonSfxOnEnable>("ClueCardWonSfxOnEnable");
}

}  // namespace game
