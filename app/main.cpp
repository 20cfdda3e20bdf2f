#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/platform/Heap.h"

namespace {
// Runs before the libraries' own initialisation, which starts the allocator.
void BeforeLibraries(int, char**, char** environment) { engine::UseLargeHeapPages(environment); }
[[gnu::section(".preinit_array"), gnu::used]] void (*const kBeforeLibraries)(int, char**, char**) = BeforeLibraries;
}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
