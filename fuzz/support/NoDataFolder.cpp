// The fuzz targets leave out the engine's frame loop, where the data folder lives. Settings asks for
// the folder only when it has not been opened, and the targets open the defaults first.
#include "engine/platform/Application.h"

namespace engine {

const std::string& Application::persistentDataPath() {
    static const std::string none;
    return none;
}

}  // namespace engine
