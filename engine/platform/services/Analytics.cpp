/*
 * Hands out the analytics service held by the current engine's Services.
 */
#include "engine/platform/services/Analytics.h"

#include "engine/platform/services/Services.h"

namespace engine {

Analytics& Analytics::Current() {
    return Services::Current().Get<Analytics>();
}

}  // namespace engine
