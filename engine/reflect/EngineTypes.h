#pragma once

namespace engine {

// Registers the engine's own component types by the names scene files use. Safe to call again.
void RegisterEngineTypes();

}  // namespace engine
