#pragma once
// Objects kept online in buckets, fetched as text. The answer always comes later, on the main thread,
// never inside the call.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

class CloudStorage {
public:
    // ok with the object's whole text, or not ok with a reason.
    using Callback = std::function<void(bool ok, std::string text, std::string error)>;

    virtual ~CloudStorage() = default;
    // The current engine's service (see Services).
    static CloudStorage& Current();
    // The transport the setting "cloudTransport" names: "local" (a folder, the default) or "http".
    static std::unique_ptr<CloudStorage> FromSettings(Engine& engine);

    virtual void GetObjectText(const std::string& bucket, const std::string& key, Callback callback) = 0;
};

}  // namespace engine
