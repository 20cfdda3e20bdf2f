#pragma once
// Adverts simulated on the game clock: a requested advert becomes available after a delay, plays for
// a while and then rewards, is skipped (no reward), fails to play, or never loads, as the simulation
// says. Settings give the default simulation; tests script the next loads. Every show is recorded.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/services/Ads.h"
#include "engine/platform/services/CallbackQueue.h"

namespace engine {

// Reward: plays to the end and earns the reward. Skip: closed early, no reward. Fail: loads but
// cannot be played. None: never loads.
enum class AdOutcome { Reward, Skip, Fail, None };

struct AdSimulation {
    double availableAfterSeconds = 3;
    double playSeconds = 5;
    AdOutcome outcome = AdOutcome::Reward;
    bool click = false;  // the player clicks it halfway through
};

class LocalAds : public Ads {
public:
    struct Config {
        AdSimulation simulation;
        bool autoRequest = true;  // load the next advert as soon as one has been shown
        // "adsAvailableAfterSeconds", "adsPlaySeconds", "adsOutcome", "adsAutoRequest".
        static Config FromSettings();
    };
    struct ShowRecord {
        AdKind kind = AdKind::Rewarded;
        std::string placementId;
        double time = 0;                      // unscaled game time of the call
        AdOutcome outcome = AdOutcome::None;  // None when nothing could be shown
    };

    LocalAds(Engine& engine, Config config);

    void Start(const std::string& appId, bool consent) override;
    bool IsStarted() const override { return started_; }
    void SetConsent(bool consent) override;
    void SetListener(AdKind kind, AdListener listener) override;
    void Request(AdKind kind, const std::string& placementId) override;
    bool IsAvailable(AdKind kind, const std::string& placementId) const override;
    void Show(AdKind kind, const std::string& placementId) override;

    // How adverts loaded from now on behave, unless scripted.
    void SetSimulation(AdSimulation simulation) { config_.simulation = simulation; }
    void SetAutoRequest(bool on) { config_.autoRequest = on; }
    // The next load of this kind behaves so; several calls script several loads in order.
    void ScriptNext(AdKind kind, AdSimulation simulation);
    const std::vector<ShowRecord>& Shows() const { return shows_; }
    bool Consent() const { return consent_; }

    static std::optional<AdOutcome> OutcomeFromName(std::string_view name);
    static std::string_view OutcomeName(AdOutcome outcome);

private:
    enum class State { Idle, Loading, Available, Showing };
    struct Placement {
        State state = State::Idle;
        AdSimulation ad;
        uint64_t load = 0;
    };
    using Notice = std::function<void(const std::string&)> AdListener::*;

    Placement& PlacementFor(AdKind kind, const std::string& placementId);
    // Every change of a placement's state goes through here, for the availability stamp.
    void SetState(Placement& placement, State state);
    void BeginLoad(AdKind kind, const std::string& placementId);
    // Queues a listener call; `before` runs first, so the state is right when the game hears it.
    void Tell(double delay, AdKind kind, const std::string& placementId, Notice notice,
              std::function<void()> before = {});
    void TellShowFailed(AdKind kind, const std::string& placementId, const std::string& error);
    static int Index(AdKind kind) { return kind == AdKind::Rewarded ? 0 : 1; }

    Config config_;
    CallbackQueue queue_;
    bool started_ = false;
    bool consent_ = false;
    bool showing_ = false;
    AdListener listeners_[2];
    std::deque<AdSimulation> scripted_[2];
    std::map<std::pair<AdKind, std::string>, Placement> placements_;
    uint64_t loads_ = 0;
    std::vector<ShowRecord> shows_;
};

}  // namespace engine
