#include "engine/reflect/EngineTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Text>("Text").Method("SetText", &Text::SetText);
    r.Register<Button>("Button");
}

}  // namespace engine
