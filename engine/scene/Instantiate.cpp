/*
 * Clones an object tree, poses the clone and hands its ownership to the parent or, without one, to
 * the scenes as a root. Both Instantiate overloads go through Place, where null pointers mean the
 * pose copied from the original is kept.
 */
#include <utility>

#include "engine/object/Lifecycle.h"
#include "engine/platform/Log.h"
#include "engine/scene/TreeCopy.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// The copy is placed before it becomes live, so its Awake already sees where it stands.
GameObject* Place(const GameObject* original, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    if (!original) {
        Log::Error("The object to instantiate is null");
        return nullptr;
    }
    TreeCopy tree(TreeCopy::EntriesOf(*original));
    auto copy = tree.Copy(*original);
    GameObject* const copied[] = {copy.get()};
    // Runs after the copy exists, as it takes the copied roots.
    tree.Finish(copied);
    Transform* t = copy->transform();
    // The given pose is in world space: under an unrotated, unscaled parent at x = 10, a position
    // of x = 12 becomes local x = 2.
    if (position) t->localPosition = parent ? parent->InverseTransformPoint(*position) : *position;
    if (rotation) t->SetLocalRotation(parent ? parent->rotation().Inverse() * *rotation : *rotation);
    // Taken before the move below empties copy.
    GameObject* raw = copy.get();
    if (parent)
        parent->gameObject()->AdoptChild(std::move(copy));
    else
        Engine::Current().Scenes().AddRoot(std::move(copy), nullptr);
    return raw;
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return Place(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return Place(original, parent, &position, &rotation);
}

}  // namespace engine
