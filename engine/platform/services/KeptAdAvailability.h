#pragma once
// An answer of the current advert service's IsAvailable for one placement, asked again only once the
// service's availability stamp has moved: menus ask it every frame, and it changes on the service's events.
#include <cstdint>
#include <string>

#include "engine/platform/services/Ads.h"

namespace engine {

class KeptAdAvailability {
public:
    explicit KeptAdAvailability(AdKind kind) : kind_(kind) {}

    bool IsAvailable(const std::string& placementId);

private:
    AdKind kind_;
    uint64_t stamp_ = 0;  // stamps start at 1: nothing is kept yet
    std::string placementId_;
    bool available_ = false;
};

}  // namespace engine
