/*
 * Keeps a root object alive across scene loads. A child is left where it is, and a debug line is
 * written if no ancestor carries this component.
 */
#include "game/core/DontDestroyOnLoad.h"

#include "engine/scene/World.h"
#include "game/core/DebugManager.h"

namespace game {

void DontDestroyOnLoad::Start() {
    engine::GameObject* go = gameObject();
    if (!go->parent()) {
        engine::DontDestroyOnLoad(go);
        return;
    }
    for (engine::GameObject* o = go->parent(); o; o = o->parent())
        if (o->GetComponent<DontDestroyOnLoad>()) return;  // the marked root keeps this one too
    DebugLog("DontDestroyOnLoad: used on non-root gameObject: " + go->name + ", could be destroyed!");
}

}  // namespace game
