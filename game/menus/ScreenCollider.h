#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"
#include "game/core/MonoSingleton.h"

namespace game {

// What the next tap on the full-screen tap catcher continues.
enum class ScreenColliderState : int32_t {
    NotSet = 0,
    MainMenuCanvasPurchaseWindow = 1,
    CodeAlertRewards = 2,
    MainMenuCanvasLevelUp = 3,
    CardInfo = 4,
    VarnelsRewards = 5,
    ClueCardReward = 6,
    PackResultsAnim = 7,
};

// The full-screen tap catcher: an overlay waiting for a tap arms it with its state; the next tap on its
// collider continues that overlay and disarms it.
class ScreenCollider : public MonoSingleton<ScreenCollider> {
public:
    ScreenColliderState currentState = ScreenColliderState::NotSet;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("currentState", currentState);
    }

    // The game's one catcher, to be armed: the one the encounter camera names while a fight is
    // loaded, else the one of the loaded scenes, which waits switched off until it is armed.
    static ScreenCollider* Current();

    void Awake() override;
    void EnableScreenCollider(ScreenColliderState colliderState);
    void OnPointerTapped() override;

private:
    inline static engine::Ref<ScreenCollider> woken_;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::ScreenColliderState, {game::ScreenColliderState::NotSet, "NotSet"},
                  {game::ScreenColliderState::MainMenuCanvasPurchaseWindow, "MainMenuCanvasPurchaseWindow"},
                  {game::ScreenColliderState::CodeAlertRewards, "CodeAlertRewards"},
                  {game::ScreenColliderState::MainMenuCanvasLevelUp, "MainMenuCanvasLevelUp"},
                  {game::ScreenColliderState::CardInfo, "CardInfo"},
                  {game::ScreenColliderState::VarnelsRewards, "VarnelsRewards"},
                  {game::ScreenColliderState::ClueCardReward, "ClueCardReward"},
                  {game::ScreenColliderState::PackResultsAnim, "PackResultsAnim"});
