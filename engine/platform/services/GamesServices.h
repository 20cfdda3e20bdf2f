#pragma once
// The platform's games services account: configured with a client id, then signed in (answered
// later on the main thread) and out.
#include <functional>
#include <string>

namespace engine {

class GamesServices {
public:
    virtual ~GamesServices() = default;
    // The current engine's service (see Services).
    static GamesServices& Current();

    virtual void Configure(const std::string& clientId) = 0;
    virtual bool IsConfigured() const = 0;
    // The callback runs later on the main thread; false before Configure.
    virtual void SignIn(std::function<void(bool success)> callback) = 0;
    virtual bool IsSignedIn() const = 0;
    // "" while signed out.
    virtual std::string UserName() const = 0;
    // Sign-ins still waiting for their answer fail.
    virtual void SignOut() = 0;
};

}  // namespace engine
