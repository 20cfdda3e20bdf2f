/*
 * Shows a character card's animation together with a shared cel and camera, then hides them all
 * after kCelSeconds. A trigger turns its animation on and starts CelRoutine only if none is
 * running; celRoutine is the state that decides this.
 */
#include "game/hero/CharacterCardHandler.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void CharacterCardHandler::TriggerCharacterCardAnimation(CharacterCardType characterCardType) {
    switch (characterCardType) {
        case CharacterCardType::GrallokHeadbutt:
            ShowGrallokAnimation();
            break;
        case CharacterCardType::VessaryPsiBlast:
            ShowVessaryAnimation();
            break;
        default:
            break;
    }
}

void CharacterCardHandler::ShowVessaryAnimation() {
    ShowAnimation(vessaryAnimation);
}

void CharacterCardHandler::ShowGrallokAnimation() {
    ShowAnimation(grallokAnimation);
}

void CharacterCardHandler::ShowAnimation(const engine::Ref<engine::GameObject>& animation) {
    Show(animation, true);
    // A second trigger does not restart the timer: one arriving 0.6 s into the cel is shown for
    // about 0.4 s.
    if (!celRoutine.IsRunning()) celRoutine = StartCoroutine(CelRoutine());
}

void CharacterCardHandler::OpenCharacterCel() {
    Show(characterCardCamera, true);
    Show(characterCelObject, true);
}

void CharacterCardHandler::CloseCharacterCel() {
    Show(characterCelObject, false);
    Show(characterCardCamera, false);
    celRoutine = {};
}

engine::Routine CharacterCardHandler::CelRoutine() {
    OpenCharacterCel();
    co_await engine::WaitForSeconds{kCelSeconds};
    CloseCharacterCel();
    // Both are hidden whichever was triggered, since the other may have joined during the wait.
    Show(vessaryAnimation, false);
    Show(grallokAnimation, false);
}

}  // namespace game
