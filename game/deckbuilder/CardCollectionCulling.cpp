/*
 * Hides the scaleOffset object on touching a collider tagged as an off edge and shows it at
 * ColliderOn; other tags change nothing.
 */
#include "game/deckbuilder/CardCollectionCulling.h"

#include "engine/input/Collider.h"
#include "game/core/ShowObject.h"

namespace game {

void CardCollectionCulling::OnOverlapBegin(engine::Collider& other) {
    const std::string& tag = other.gameObject()->tag;
    if (tag == "LeftColliderOff" || tag == "RightColliderOff")
        ShowObject(scaleOffset, false);
    else if (tag == "ColliderOn")
        ShowObject(scaleOffset, true);
}

}  // namespace game
