#include "engine/platform/services/CloudStorage.h"

#include "engine/platform/services/Services.h"

namespace engine {

CloudStorage& CloudStorage::Current() {
    return Services::Current().Get<CloudStorage>();
}

}  // namespace engine
