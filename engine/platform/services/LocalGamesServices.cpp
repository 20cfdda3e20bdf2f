/*
 * Simulates signing in and out: SignIn queues an answer for after the latency, and the signed-in
 * state changes when that answer runs. Configure must come first, or the sign-in fails, though its
 * callback is still called.
 */
#include "engine/platform/services/LocalGamesServices.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace engine {

namespace {
constexpr const char* kOwner = "GamesServices";
}  // namespace

LocalGamesServices::Config LocalGamesServices::Config::FromSettings() {
    return {Settings::GetString("gamesServicesUserName"), Settings::GetBool("gamesServicesSignInSucceeds"),
            Settings::GetFloat("gamesServicesLatencySeconds")};
}

LocalGamesServices::LocalGamesServices(Engine& engine, Config config)
    : config_(std::move(config)), queue_(engine, kOwner) {}

void LocalGamesServices::Configure(const std::string& clientId) {
    if (clientId.empty()) {
        Log::Error(std::string(kOwner) + ": cannot configure without a client id");
        return;
    }
    configured_ = true;
    Log::Info(std::string(kOwner) + ": configured (client id " + Settings::Masked(clientId) + ")");
}

void LocalGamesServices::SignIn(std::function<void(bool success)> callback) {
    ++signIns_;
    // Fixed at the call: a Configure or SetSignInSucceeds while the answer is on its way does not
    // change it.
    const bool succeeds = configured_ && config_.signInSucceeds;
    if (!configured_) Log::Error(std::string(kOwner) + ": sign-in before Configure");
    const uint64_t session = session_;
    queue_.After(config_.latencySeconds, [this, succeeds, session, callback = std::move(callback)] {
        // A SignIn made at session 0 and followed by SignOut finds session 1 here and fails. A
        // failed answer does not end an earlier sign-in.
        const bool success = succeeds && session == session_;
        if (success && !signedIn_) {
            signedIn_ = true;
            Log::Info(std::string(kOwner) + ": signed in");
        } else if (!success) {
            Log::Warning(std::string(kOwner) + ": sign-in failed");
        }
        if (callback) callback(success);
    });
}

void LocalGamesServices::SignOut() {
    // Bumped even when nobody is signed in, as a sign-in may still be pending.
    ++session_;
    if (!signedIn_) return;
    signedIn_ = false;
    Log::Info(std::string(kOwner) + ": signed out");
}

}  // namespace engine
