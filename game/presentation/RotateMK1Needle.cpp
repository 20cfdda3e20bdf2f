/*
 * Remembers one of six markers and each frame slerps the object's world rotation part of the way
 * toward it, so the steps shrink as it nears.
 */
#include "game/presentation/RotateMK1Needle.h"

#include "engine/anim/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace game {

void RotateMK1Needle::PellatorMK1NeedleRotation(int index) {
    const engine::Ref<engine::Transform>* markers[] = {&shot1, &shot2, &shot3, &shot4, &shot5, &shot6};
    // Settings count from 1 and the array from 0: setting 6 reads markers[5].
    if (index < 1 || index > 6) return;
    to = *markers[index - 1];
}

void RotateMK1Needle::Update() {
    const engine::Transform* marker = to.TryGet();
    if (!marker) return;
    transform()->SetRotation(
        engine::Mathf::Slerp(transform()->rotation(), marker->rotation(), speed * engine::Time::deltaTime()));
}

}  // namespace game
