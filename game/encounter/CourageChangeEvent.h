#pragma once
#include "engine/object/Event.h"
#include "engine/object/Object.h"
#include "game/encounter/CourageEventArgs.h"

namespace game {

// The one broadcast of courage changes. Whoever causes a change raises it; every perp of the fight
// listens and decides from the values whether the change concerns it. A perp subscribes once, when its
// fighting values are set up, and unsubscribes when it is disabled or destroyed.
class CourageChangeEvent {
public:
    using Handlers = engine::Event<engine::Object*, const CourageEventArgs&>;
    static Handlers CourageChangeTriggered;

    // Calls every handler, in the order they subscribed, with no sender. Without a handler nothing is
    // made.
    static void CourageHasChanged(int32_t change, MovePtr newMove, AreaOfEffect areaOfEffect, bool fromTrait);
};

}  // namespace game
