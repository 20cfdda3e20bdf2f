#include "engine/platform/services/Ads.h"

#include <atomic>

#include "engine/platform/services/Services.h"

namespace engine {

Ads& Ads::Current() {
    return Services::Current().Get<Ads>();
}

uint64_t Ads::NextStamp() {
    // Shared by every service, so that a service made where another was still gets stamps of its own.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace engine
