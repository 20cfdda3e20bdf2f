/*
 * Entering the state walks only the direct children, so each deeper object keeps its own active
 * flag.
 */
#include "engine/anim/ShowChildren.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"

namespace engine {

void ShowChildren::OnStateEnter(Animator& animator) {
    Transform* t = animator.transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(show);
}

}  // namespace engine
