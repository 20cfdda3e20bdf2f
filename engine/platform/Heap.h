#pragma once

namespace engine {

// The process heap. A start builds tens of megabytes of small objects (parsed content, scenes, records),
// and on Linux each fresh 4 KiB page costs a fault: the allocator is asked for 2 MiB pages where the
// system offers them (transparent huge pages), unless MIMALLOC_LARGE_OS_PAGES in `environment` says
// otherwise. The allocator reads its settings when it starts, before any constructor of the program's
// libraries, so this runs from the program's pre-initialisation (app/main.cpp), given the environment
// there. It does nothing in builds without the allocator (the sanitizers bring their own).
void UseLargeHeapPages(char** environment);

}  // namespace engine
