/*
 * Looks the service up per call, creating it on first use.
 */
#include "engine/platform/services/Notifications.h"

#include "engine/platform/services/Services.h"

namespace engine {

Notifications& Notifications::Current() {
    return Services::Current().Get<Notifications>();
}

}  // namespace engine
