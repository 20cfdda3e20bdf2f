// Feeds the scene and table reader with arbitrary file contents, one file read one way per execution:
// as a scene, or as the table of a component type that the shipped scenes fill from one, as its first
// line says. Nothing may throw, overflow the stack or break the reader's rules
// (fuzz/support/SceneReaderInput.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "fuzz/support/SceneReaderInput.h"
#include "game/GameTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzzing::ShippedContent content = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        return fuzzing::ReadShippedContent(KORVAN_CONTENT_DIR);
    }();
    static engine::Engine engine;  // components may look for it while they are built
    const std::string broken =
        fuzzing::CheckSceneReaderInput(std::string_view(reinterpret_cast<const char*>(data), size), content);
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
