// The benchmarks run with the heap the program has: 2 MiB pages where the system offers them
// (app/main.cpp asks for them the same way, before the libraries start).
#include "engine/platform/Heap.h"

namespace {
void BeforeLibraries(int, char**, char** environment) { engine::UseLargeHeapPages(environment); }
[[gnu::section(".preinit_array"), gnu::used]] void (*const kBeforeLibraries)(int, char**, char**) = BeforeLibraries;
}  // namespace
