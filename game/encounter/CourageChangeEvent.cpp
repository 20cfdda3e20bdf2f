/*
 * Hands a courage change to the subscribed handlers within the call, packing the values once so
 * that they all read the same arguments object.
 */
#include "game/encounter/CourageChangeEvent.h"

namespace game {

CourageChangeEvent::Handlers CourageChangeEvent::CourageChangeTriggered;

void CourageChangeEvent::CourageHasChanged(int32_t change, MovePtr newMove, AreaOfEffect areaOfEffect,
                                           bool fromTrait) {
    if (CourageChangeTriggered.Count() == 0) return;
    const CourageEventArgs args(change, std::move(newMove), areaOfEffect, fromTrait);
    CourageChangeTriggered.Raise(nullptr, args);
}

}  // namespace game
