#pragma once
#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/Text.h"

namespace game {

// The title screen: the first menu of a run sends the interface out and waits for a tap; a quick tap
// (under 0.1 s) brings the interface in. A press held longer is a drag and passes nothing. Later menus of
// the same run skip the title.
class MainMenuController : public engine::Behaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr float kTapSeconds = 0.1f;

    engine::Ref<engine::Animator> UIAnim;  // triggers "In" and "Out"
    engine::Ref<engine::Text> tapToStart;
    bool hasStarted = false;
    static inline bool firstBoot = true;  // true when the program starts
    bool isRotatingCamera = false;        // a press on the title is held
    float timer = 0;                      // how long it has been held

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("UIAnim", UIAnim);
        v("tapToStart", tapToStart);
    }

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void PassTitle();
};

}  // namespace game
