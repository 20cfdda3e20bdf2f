#include "game/menus/MainMenuController.h"

#include "engine/loop/Time.h"
#include "game/core/ShowObject.h"

namespace game {

void MainMenuController::Awake() {
    timer = 0;
    if (firstBoot) {
        firstBoot = false;
        if (UIAnim) UIAnim->SetTrigger("Out");
        return;
    }
    PassTitle();
}

void MainMenuController::Update() {
    if (isRotatingCamera) timer += engine::Time::deltaTime();
}

void MainMenuController::OnPointerDown(engine::PointerEventData&) {
    isRotatingCamera = true;
}

void MainMenuController::OnPointerUp(engine::PointerEventData&) {
    if (!hasStarted && timer < kTapSeconds) {
        if (UIAnim) UIAnim->SetTrigger("In");
        PassTitle();
    }
    isRotatingCamera = false;
    timer = 0;
}

// With no character view to turn the camera for, the title's element takes no more presses once passed.
void MainMenuController::PassTitle() {
    hasStarted = true;
    ShowObjectOf(tapToStart, false);
    SetEnabled(false);
}

}  // namespace game
