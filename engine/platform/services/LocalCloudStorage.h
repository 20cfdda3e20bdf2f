#pragma once
// Cloud storage as a local folder: bucket B's object K is the file "<root>/B/K". Bucket names and keys
// that could reach outside that folder are refused. Tests inject latency and failures.
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/services/CallbackQueue.h"
#include "engine/platform/services/CloudStorage.h"

namespace engine {

class LocalCloudStorage : public CloudStorage {
public:
    struct Config {
        std::string root;
        double latencySeconds = 0;
        // "cloudRoot" (under the data folder unless absolute) and "cloudLatencySeconds".
        static Config FromSettings();
    };

    LocalCloudStorage(Engine& engine, Config config);

    void GetObjectText(const std::string& bucket, const std::string& key, Callback callback) override;

    // Seconds of unscaled game time before each answer; 0 answers at the end of the next frame.
    void SetLatency(double seconds) { config_.latencySeconds = seconds; }
    // The next `count` requests fail with this error, whatever they ask for.
    void FailNext(int count, std::string error);
    // Every request for this key fails with this error, in any bucket, until ClearFailures.
    void FailKey(std::string key, std::string error);
    void ClearFailures();
    int RequestCount() const { return requests_; }
    const std::string& Root() const { return config_.root; }

    // One folder name: not empty, no separator, not "." or "..".
    static bool IsSafeBucket(std::string_view bucket);
    // Folders joined by '/': not absolute, no "." or ".." or empty part, no '\\', no NUL.
    static bool IsSafeKey(std::string_view key);

private:
    void Answer(const std::string& bucket, const std::string& key, const Callback& callback);

    Config config_;
    CallbackQueue answers_;
    int failNext_ = 0;
    std::string failNextError_;
    std::map<std::string, std::string> failingKeys_;
    int requests_ = 0;
};

}  // namespace engine
