#include "engine/platform/Heap.h"

#include <string_view>

#if defined(KORVAN_MIMALLOC)
#include <mimalloc.h>
#endif

namespace engine {

void UseLargeHeapPages([[maybe_unused]] char** environment) {
#if defined(KORVAN_MIMALLOC)
    // The C library's getenv is not ready yet: the variable is looked for in the block itself.
    for (char** e = environment; e && *e; ++e)
        if (std::string_view(*e).starts_with("MIMALLOC_LARGE_OS_PAGES=")) return;
    mi_option_enable(mi_option_large_os_pages);
#endif
}

}  // namespace engine
