#include "engine/platform/services/Ads.h"

#include "engine/platform/services/Services.h"

namespace engine {

Ads& Ads::Current() {
    return Services::Current().Get<Ads>();
}

}  // namespace engine
