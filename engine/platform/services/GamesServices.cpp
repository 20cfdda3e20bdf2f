/*
 * Hands out the games services account held by the current engine's Services.
 */
#include "engine/platform/services/GamesServices.h"

#include "engine/platform/services/Services.h"

namespace engine {

GamesServices& GamesServices::Current() {
    return Services::Current().Get<GamesServices>();
}

}  // namespace engine
