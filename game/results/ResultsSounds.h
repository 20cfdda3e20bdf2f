#pragma once
// The sounds of the results screens: hooks on the animation's states and components on its objects,
// each playing sounds of the audio service.
#include "engine/anim/StateHook.h"
#include "engine/object/Behaviour.h"
#include "game/presentation/AudioManager.h"

namespace game {

class VarnelsEndEagleAppear : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator&) override {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEndEagleAppear();
    }
};

class VarnelsStopEndCounter : public engine::StateHook {
public:
    void OnStateExit(engine::Animator&) override {
        if (AudioManager* audio = AudioManager::Instance()) audio->StopEagleCounter();
    }
};

class RewardsBadgeAppear : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator&) override {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayBadgeAppear();
    }
};

class TriggerCardEarnedAudio : public engine::StateHook {
public:
    void OnStateEnter(engine::Animator&) override {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayCardEarned();
    }
};

// The story results animation's clip events call these.
class VarnelsResultsAudioTriggers : public engine::Behaviour {
public:
    void PlayEndEagleStarAchieved() { Play(&AudioManager::PlayEagleStarAchieved); }
    void StartEndEagleCounter() { Play(&AudioManager::StartEagleCounter); }
    void EndEndEagleCounter() { Play(&AudioManager::StopEagleCounter); }
    void PlayEndEagleTextAppear() { Play(&AudioManager::PlayEndEagleTextAppear); }

private:
    static void Play(void (AudioManager::*sound)()) {
        if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
    }
};

// Plays the cash highlight whenever its object comes on.
class TriggerCashHighlight : public engine::Behaviour {
public:
    void OnEnable() override {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayCashHighlight();
    }
};

}  // namespace game
