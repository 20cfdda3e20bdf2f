#pragma once
// Adverts in two kinds of placement, rewarded and interstitial. A placement is requested, becomes
// available (or not), and is shown; everything that follows is told through the kind's listener, on the
// main thread, in order, never inside the call that caused it.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class AdKind { Rewarded, Interstitial };

// Any callback may be left empty. Each gets the placement id it is about.
struct AdListener {
    std::function<void(const std::string& placementId)> onRequestStarted;
    std::function<void(const std::string& placementId)> onAvailable;
    std::function<void(const std::string& placementId)> onUnavailable;
    std::function<void(const std::string& placementId)> onShown;
    std::function<void(const std::string& placementId)> onClicked;
    std::function<void(const std::string& placementId)> onHidden;
    std::function<void(const std::string& placementId, const std::string& error)> onShowFailed;
    // Rewarded placements only: the advert ended, with or without earning its reward.
    std::function<void(const std::string& placementId, bool rewarded)> onCompleted;
};

class Ads {
public:
    virtual ~Ads() = default;
    // The current engine's service (see Services).
    static Ads& Current();

    // Nothing can be requested before this; a second call is ignored.
    virtual void Start(const std::string& appId, bool consent) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetListener(AdKind kind, AdListener listener) = 0;
    // Loads an advert for the placement unless one is loading, loaded or showing.
    virtual void Request(AdKind kind, const std::string& placementId) = 0;
    virtual bool IsAvailable(AdKind kind, const std::string& placementId) const = 0;
    // Shows the loaded advert; without one, the listener hears "failed to show" and "unavailable".
    virtual void Show(AdKind kind, const std::string& placementId) = 0;

    // Moves whenever an answer of IsAvailable may have changed, and is never the same for two services:
    // an answer kept with it holds while it has not moved.
    uint64_t AvailabilityStamp() const { return availabilityStamp_; }

protected:
    void AvailabilityMayHaveChanged() { availabilityStamp_ = NextStamp(); }

private:
    static uint64_t NextStamp();
    uint64_t availabilityStamp_ = NextStamp();
};

}  // namespace engine
