/*
 * Hands out the attribution service held by the current engine's Services.
 */
#include "engine/platform/services/Attribution.h"

#include "engine/platform/services/Services.h"

namespace engine {

Attribution& Attribution::Current() {
    return Services::Current().Get<Attribution>();
}

}  // namespace engine
