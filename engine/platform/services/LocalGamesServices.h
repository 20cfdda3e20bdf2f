#pragma once
// A games services account simulated on the game clock: sign-in succeeds or fails as set, after a
// latency of unscaled game time.
#include <cstdint>
#include <string>

#include "engine/platform/services/CallbackQueue.h"
#include "engine/platform/services/GamesServices.h"

namespace engine {

class LocalGamesServices : public GamesServices {
public:
    struct Config {
        std::string userName = "Player";
        bool signInSucceeds = true;
        double latencySeconds = 0;
        // "gamesServicesUserName", "gamesServicesSignInSucceeds", "gamesServicesLatencySeconds".
        static Config FromSettings();
    };

    LocalGamesServices(Engine& engine, Config config);

    void Configure(const std::string& clientId) override;
    bool IsConfigured() const override { return configured_; }
    void SignIn(std::function<void(bool success)> callback) override;
    bool IsSignedIn() const override { return signedIn_; }
    std::string UserName() const override { return signedIn_ ? config_.userName : std::string(); }
    void SignOut() override;

    // Sign-ins asked for from now on succeed or fail so.
    void SetSignInSucceeds(bool succeeds) { config_.signInSucceeds = succeeds; }
    void SetLatency(double seconds) { config_.latencySeconds = seconds; }
    int SignInCount() const { return signIns_; }

private:
    Config config_;
    CallbackQueue queue_;
    bool configured_ = false;
    bool signedIn_ = false;
    uint64_t session_ = 0;  // bumped by SignOut, so that answers still on their way fail
    int signIns_ = 0;
};

}  // namespace engine
