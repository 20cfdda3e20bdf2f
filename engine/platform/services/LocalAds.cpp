/*
 * Moves a placement from Idle through Loading and Available to Showing and back, with short cuts
 * to Idle when nothing loads or the advert cannot be played. Request needs an earlier Start with
 * an app id; BeginLoad then picks the simulation and sets the timer that ends the load. Show needs
 * an Available placement and queues the calls that tell of the advert's course. Listeners are
 * called from the queue, not from inside Request or Show, and are looked up when the call runs.
 * One showing_ flag covers both kinds, so one advert plays at a time.
 */
#include "engine/platform/services/LocalAds.h"

#include "engine/loop/Engine.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"
#include "engine/platform/Settings.h"

namespace engine {

namespace {
constexpr const char* kOwner = "Ads";

std::string KindName(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewarded" : "interstitial";
}
}  // namespace

// Names match exactly and in lower case: "Reward" gives nullopt, and FromSettings then keeps the
// default outcome.
std::optional<AdOutcome> LocalAds::OutcomeFromName(std::string_view name) {
    for (AdOutcome o : {AdOutcome::Reward, AdOutcome::Skip, AdOutcome::Fail, AdOutcome::None})
        if (OutcomeName(o) == name) return o;
    return std::nullopt;
}

std::string_view LocalAds::OutcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Reward:
            return "reward";
        case AdOutcome::Skip:
            return "skip";
        case AdOutcome::Fail:
            return "fail";
        case AdOutcome::None:
            break;
    }
    return "none";
}

LocalAds::Config LocalAds::Config::FromSettings() {
    Config config;
    config.simulation.availableAfterSeconds = Settings::GetFloat("adsAvailableAfterSeconds");
    config.simulation.playSeconds = Settings::GetFloat("adsPlaySeconds");
    const std::string outcome = Settings::GetString("adsOutcome");
    if (std::optional<AdOutcome> o = OutcomeFromName(outcome)) {
        config.simulation.outcome = *o;
    } else {
        Log::Warning(std::string(kOwner) + ": unknown adsOutcome \"" + outcome +
                     "\" (reward, skip, fail or none); adverts will reward");
    }
    config.autoRequest = Settings::GetBool("adsAutoRequest");
    return config;
}

LocalAds::LocalAds(Engine& engine, Config config) : config_(config), queue_(engine, kOwner) {}

void LocalAds::Start(const std::string& appId, bool consent) {
    // A repeated Start changes nothing, not even the consent it brings; SetConsent is the way to
    // change that later.
    if (started_) {
        Log::Info(std::string(kOwner) + ": already started");
        return;
    }
    if (appId.empty()) {
        Log::Error(std::string(kOwner) + ": cannot start without an app id");
        return;
    }
    started_ = true;
    consent_ = consent;
    Log::Info(std::string(kOwner) + ": started (app id " + Settings::Masked(appId) + ", consent " +
              (consent ? "given" : "not given") + ")");
}

void LocalAds::SetConsent(bool consent) {
    consent_ = consent;
}

void LocalAds::SetListener(AdKind kind, AdListener listener) {
    listeners_[Index(kind)] = std::move(listener);
}

void LocalAds::ScriptNext(AdKind kind, AdSimulation simulation) {
    scripted_[Index(kind)].push_back(simulation);
}

LocalAds::Placement& LocalAds::PlacementFor(AdKind kind, const std::string& placementId) {
    // The map's [] adds an Idle placement for a pair it has not seen, so Show on an unknown id
    // simply finds no advert. References to entries stay valid when others are added.
    return placements_[{kind, placementId}];
}

void LocalAds::SetState(Placement& placement, State state) {
    placement.state = state;
    AvailabilityMayHaveChanged();
}

bool LocalAds::IsAvailable(AdKind kind, const std::string& placementId) const {
    // Uses find instead of PlacementFor, so that asking does not add a placement.
    auto it = placements_.find({kind, placementId});
    return it != placements_.end() && it->second.state == State::Available;
}

void LocalAds::Tell(double delay, AdKind kind, const std::string& placementId, Notice notice,
                    std::function<void()> before) {
    // The notice is a pointer to a member of AdListener, resolved when the call runs: a listener
    // set after queueing is the one that hears it.
    queue_.After(delay, [this, kind, placementId, notice, before = std::move(before)] {
        if (before) before();
        // A copy: the listener may be replaced while it runs.
        auto call = listeners_[Index(kind)].*notice;
        if (call) call(placementId);
    });
}

void LocalAds::TellShowFailed(AdKind kind, const std::string& placementId, const std::string& error) {
    Log::Warning(std::string(kOwner) + ": " + KindName(kind) + " \"" + placementId +
                 "\" failed to show: " + error);
    queue_.After(0, [this, kind, placementId, error] {
        auto call = listeners_[Index(kind)].onShowFailed;
        if (call) call(placementId, error);
    });
}

void LocalAds::Request(AdKind kind, const std::string& placementId) {
    if (!started_) {
        Log::Warning(std::string(kOwner) + ": request for \"" + placementId + "\" before Start");
        Tell(0, kind, placementId, &AdListener::onUnavailable);
        return;
    }
    // A placement that is loading, available or showing ignores the request, and its listener is
    // told nothing.
    if (PlacementFor(kind, placementId).state != State::Idle) return;
    BeginLoad(kind, placementId);
}

void LocalAds::BeginLoad(AdKind kind, const std::string& placementId) {
    Placement& p = PlacementFor(kind, placementId);
    auto& script = scripted_[Index(kind)];
    // Scripts are used up by loads, not by shows. The simulation is copied into the placement, so
    // a later SetSimulation leaves this load as it is.
    if (!script.empty()) {
        p.ad = script.front();
        script.pop_front();
    } else {
        p.ad = config_.simulation;
    }
    SetState(p, State::Loading);
    p.load = ++loads_;
    const uint64_t load = p.load;
    Tell(0, kind, placementId, &AdListener::onRequestStarted);
    // With the default 3 seconds, a load begun at 10 s ends at 13 s. The load number lets the
    // timer end only the load that set it. Outcome None returns the placement to Idle, so it can
    // be requested again.
    queue_.After(p.ad.availableAfterSeconds, [this, kind, placementId, load] {
        Placement& loaded = PlacementFor(kind, placementId);
        if (loaded.state != State::Loading || loaded.load != load) return;
        const bool filled = loaded.ad.outcome != AdOutcome::None;
        SetState(loaded, filled ? State::Available : State::Idle);
        auto call = filled ? listeners_[Index(kind)].onAvailable : listeners_[Index(kind)].onUnavailable;
        if (call) call(placementId);
    });
}

void LocalAds::Show(AdKind kind, const std::string& placementId) {
    const double now = queue_.GetEngine().GetTime().unscaledTime;
    Placement& p = PlacementFor(kind, placementId);
    ShowRecord record{kind, placementId, now, AdOutcome::None};
    // Refused shows are recorded too, with outcome None. This refusal leaves the placement's state
    // alone, so an advert already loaded there stays available.
    if (showing_) {
        shows_.push_back(record);
        TellShowFailed(kind, placementId, "another advert is showing");
        return;
    }
    if (p.state != State::Available) {
        shows_.push_back(record);
        TellShowFailed(kind, placementId, started_ ? "no advert is available" : "adverts are not started");
        Tell(0, kind, placementId, &AdListener::onUnavailable);
        return;
    }
    const AdSimulation ad = p.ad;
    record.outcome = ad.outcome;
    shows_.push_back(record);
    Log::Info(std::string(kOwner) + ": showing " + KindName(kind) + " \"" + placementId + "\"");
    // The advert is used up either way; with auto-request the next one loads once this one is over.
    auto reload = [this, kind, placementId] {
        // The game may have requested again before this runs; the placement is then no longer Idle
        // and must not get a second load.
        if (config_.autoRequest && PlacementFor(kind, placementId).state == State::Idle)
            BeginLoad(kind, placementId);
    };
    // showing_ stays false, so this failure does not block another show. The reload runs just
    // before onUnavailable: with auto-request on, the listener hears it when the next load has
    // already begun.
    if (ad.outcome == AdOutcome::Fail) {
        SetState(p, State::Idle);
        Notices::Post("The advert could not be played.");
        TellShowFailed(kind, placementId, "the advert could not be played");
        Tell(0, kind, placementId, &AdListener::onUnavailable, reload);
        return;
    }
    SetState(p, State::Showing);
    showing_ = true;
    // A phone shows the advert over the game; the player here reads that one plays, and how it ends.
    Notices::Post("An advert is playing (" + FormatNumber(ad.playSeconds, 0) + " s).");
    Tell(0, kind, placementId, &AdListener::onShown);
    if (ad.click) Tell(ad.playSeconds / 2, kind, placementId, &AdListener::onClicked);
    const bool rewarded = ad.outcome == AdOutcome::Reward;
    // With the default 5 seconds a click comes at 2.5 s and the end at 5 s. The state and showing_
    // are reset before the listener is called, so a Show made from onCompleted is not refused
    // because of this advert.
    queue_.After(ad.playSeconds, [this, kind, placementId, rewarded] {
        SetState(PlacementFor(kind, placementId), State::Idle);
        showing_ = false;
        // An interstitial has no completion call; its end is told by onHidden and onUnavailable,
        // queued below.
        if (kind != AdKind::Rewarded) return;
        Notices::Post(rewarded ? "The advert ended: its reward is earned." : "The advert was closed early: no reward.");
        auto call = listeners_[Index(kind)].onCompleted;
        if (call) call(placementId, rewarded);
    });
    Tell(ad.playSeconds, kind, placementId, &AdListener::onHidden);
    Tell(ad.playSeconds, kind, placementId, &AdListener::onUnavailable, reload);
}

}  // namespace engine
