// The scene reader builds detached objects, whose colliders never join a physics world, so the fuzz
// targets leave the world out (clang 14 cannot build it). Reaching it here is a fault of the target.
#include <cstdlib>

#include "engine/input/PhysicsWorld.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Current() {
    std::abort();
}
PhysicsWorld* PhysicsWorld::Find() {
    return nullptr;
}
void PhysicsWorld::Add(Collider*) {}
void PhysicsWorld::Remove(Collider*) {}
void PhysicsWorld::Add(Collider2D*) {}
void PhysicsWorld::Remove(Collider2D*) {}

}  // namespace engine
