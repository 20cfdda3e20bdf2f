/*
 * Leaves the type index on destruction and forwards transform, name and tag to the owning object,
 * which must be set.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine {

Component::~Component() {
    ComponentIndex::Remove(*this);
}

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name;
}
const std::string& Component::tag() const {
    return gameObject_->tag;
}

}  // namespace engine
