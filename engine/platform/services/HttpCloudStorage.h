#pragma once
// Cloud storage over HTTP(S): object K of bucket B is fetched with a GET of "<base address>/B/K". The
// transfers run on a worker thread of this service; each answer is posted to the engine's main-thread
// queue and handed to its callback at the end of a frame, so a slow or dead server never holds a
// frame. A transfer that takes longer than the time bound, answers with a status other than 200,
// sends a body over the size bound, or breaks off before its end is a failure with a reason.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/services/CloudStorage.h"

namespace engine {

class Engine;

class HttpCloudStorage : public CloudStorage {
public:
    struct Config {
        std::string baseAddress;     // "http://host:port/path", no final '/'
        double timeoutSeconds = 10;  // a whole transfer, connecting included
        size_t maxObjectBytes = 4 << 20;
        // "cloudBaseAddress", "cloudTimeoutSeconds" and "cloudMaxObjectBytes".
        static Config FromSettings();
    };

    HttpCloudStorage(Engine& engine, Config config);
    // Ends the transfers still running; their callbacks are never called.
    ~HttpCloudStorage() override;
    HttpCloudStorage(const HttpCloudStorage&) = delete;
    HttpCloudStorage& operator=(const HttpCloudStorage&) = delete;

    void GetObjectText(const std::string& bucket, const std::string& key, Callback callback) override;

    // The address of an object; "" when the bucket or key could reach outside its bucket.
    std::string AddressOf(std::string_view bucket, std::string_view key) const;

private:
    struct Worker;
    Engine& engine_;
    Config config_;
    std::shared_ptr<Worker> worker_;
};

}  // namespace engine
