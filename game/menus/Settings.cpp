#include "game/menus/Settings.h"

#include "engine/ui/EventSystem.h"

namespace game {

bool Settings::IsPointerOverUIObject() const {
    return engine::EventSystem::Current().IsPointerOverUIObject();
}

}  // namespace game
