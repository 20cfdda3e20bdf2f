#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"

namespace engine {

bool Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
