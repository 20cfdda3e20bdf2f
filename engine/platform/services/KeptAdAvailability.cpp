/*
 * Compares the service's stamp and the placement id with the kept ones, and asks IsAvailable again
 * when either differs.
 */
#include "engine/platform/services/KeptAdAvailability.h"

namespace engine {

bool KeptAdAvailability::IsAvailable(const std::string& placementId) {
    const Ads& ads = Ads::Current();
    if (ads.AvailabilityStamp() != stamp_ || placementId != placementId_) {
        available_ = ads.IsAvailable(kind_, placementId);
        stamp_ = ads.AvailabilityStamp();
        placementId_ = placementId;
    }
    return available_;
}

}  // namespace engine
