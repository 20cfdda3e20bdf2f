/*
 * Registers the component's own object as the camera's target on waking, provided a camera
 * instance exists.
 */
#include "game/presentation/AssignTargetObject.h"

#include "engine/object/GameObject.h"
#include "game/presentation/RotateCamera.h"

namespace game {

void AssignTargetObject::Awake() {
    if (RotateCamera* view = RotateCamera::Instance())
        view->target = engine::Ref<engine::GameObject>(gameObject());
}

}  // namespace game
