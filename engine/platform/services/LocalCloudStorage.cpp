/*
 * Answers requests for an object's text from files under a root folder, after a latency on the
 * callback queue. GetObjectText first settles refusals and injected failures; otherwise it queues
 * Answer, which builds the path and reads the file. Both ways end in one queued callback with
 * success, text and error. The name checks must come before Answer, which joins bucket and key
 * into the path as they are.
 */
#include "engine/platform/services/LocalCloudStorage.h"

#include <optional>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace engine {

namespace {
constexpr const char* kOwner = "CloudStorage";

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}
}  // namespace

LocalCloudStorage::Config LocalCloudStorage::Config::FromSettings() {
    Config config;
    std::string root = Settings::GetString("cloudRoot");
    if (root.empty()) root = "cloud";
    const std::string& dataFolder = Application::persistentDataPath();
    // A relative root goes under the data folder: "cloud" with "/data" gives "/data/cloud".
    if (root.front() == '/') {
        config.root = root;
    } else if (dataFolder.empty()) {
        Log::Warning(std::string(kOwner) + ": no data folder; objects are read from \"" + root +
                     "\" in the working folder");
        config.root = root;
    } else {
        config.root = dataFolder + "/" + root;
    }
    config.latencySeconds = Settings::GetFloat("cloudLatencySeconds");
    return config;
}

LocalCloudStorage::LocalCloudStorage(Engine& engine, Config config)
    : config_(std::move(config)), answers_(engine, kOwner) {}

bool LocalCloudStorage::IsSafeBucket(std::string_view bucket) {
    // The explicit length 3 keeps the NUL in the set; without it the view would end before that
    // character.
    return !bucket.empty() && bucket != "." && bucket != ".." &&
           bucket.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool LocalCloudStorage::IsSafeKey(std::string_view key) {
    if (key.empty() || key.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    size_t start = 0;
    while (true) {
        const size_t end = key.find('/', start);
        // For "a/b" the parts are "a" and then, from index 2, "b" with no further '/', so the key
        // passes. "a/" leaves an empty last part and is refused.
        const std::string_view part = key.substr(start, end == std::string_view::npos ? end : end - start);
        // An empty first part is a leading '/', an absolute path.
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

void LocalCloudStorage::FailNext(int count, std::string error) {
    failNext_ = count > 0 ? count : 0;
    failNextError_ = std::move(error);
}

void LocalCloudStorage::FailKey(std::string key, std::string error) {
    failingKeys_[std::move(key)] = std::move(error);
}

void LocalCloudStorage::ClearFailures() {
    failNext_ = 0;
    failingKeys_.clear();
}

void LocalCloudStorage::GetObjectText(const std::string& bucket, const std::string& key, Callback callback) {
    ++requests_;
    std::optional<std::string> failure;
    if (!IsSafeBucket(bucket)) {
        failure = "invalid bucket name " + Quoted(bucket);
    } else if (!IsSafeKey(key)) {
        failure = "invalid object key " + Quoted(key);
    } else if (failNext_ > 0) {
        // Invalid names are refused earlier and do not use up the count. While the count lasts it
        // goes before the failures set by FailKey.
        --failNext_;
        failure = failNextError_;
    } else if (auto it = failingKeys_.find(key); it != failingKeys_.end()) {
        failure = it->second;
    }
    if (failure) {
        Log::Warning(std::string(kOwner) + ": " + Quoted(key) + " from bucket " + Quoted(bucket) +
                     " failed: " + *failure);
        // The failure is settled at the request and only told later, so a ClearFailures in between
        // does not undo it.
        answers_.After(config_.latencySeconds, [callback = std::move(callback), error = *failure] {
            if (callback) callback(false, "", error);
        });
        return;
    }
    // Read when the answer is due, as a server would: the object may change meanwhile.
    answers_.After(config_.latencySeconds,
                   [this, bucket, key, callback = std::move(callback)] { Answer(bucket, key, callback); });
}

void LocalCloudStorage::Answer(const std::string& bucket, const std::string& key, const Callback& callback) {
    const std::string path = config_.root + "/" + bucket + "/" + key;
    std::optional<std::string> text;
    std::string error;
    if (!File::Exists(path)) {
        error = "no object " + Quoted(key) + " in bucket " + Quoted(bucket);
    } else if (!(text = File::ReadAllText(path))) {
        error = "could not read " + Quoted(key) + " in bucket " + Quoted(bucket) + ": " + File::LastError();
    }
    if (!text) Log::Warning(std::string(kOwner) + ": " + error);
    if (callback) callback(text.has_value(), text ? std::move(*text) : std::string(), error);
}

}  // namespace engine
