/*
 * Asks the current engine for its service on each call.
 */
#include "engine/platform/services/Social.h"

#include "engine/platform/services/Services.h"

namespace engine {

Social& Social::Current() {
    return Services::Current().Get<Social>();
}

}  // namespace engine
