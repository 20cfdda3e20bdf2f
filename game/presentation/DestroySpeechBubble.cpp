/*
 * Destroys the held speech bubble, doing nothing when the reference no longer resolves.
 */
#include "game/presentation/DestroySpeechBubble.h"

#include "engine/scene/World.h"

namespace game {

void DestroySpeechBubble::DestroySpeechBubbleObject() {
    if (engine::GameObject* object = bubble.TryGet()) engine::Destroy(object);
}

}  // namespace game
