/*
 * Fetches objects over HTTP on one worker thread and answers on the main thread. GetObjectText
 * checks the request and puts it in a queue guarded by a mutex; the worker's Run loop takes it,
 * drives all transfers together through one multi handle, and sends each result through Outcome
 * and Answer to the engine's queue. A request refused at once goes through Answer too. The Worker
 * is shared by the storage, its thread and the queued answers, so it can outlive the storage; the
 * destructor stops and joins the thread before it marks the Worker as gone.
 */
#include "engine/platform/services/HttpCloudStorage.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/services/CurlLibrary.h"
#include "engine/platform/services/LocalCloudStorage.h"

namespace engine {

namespace {

constexpr const char* kOwner = "CloudStorage";

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Percent-encodes everything but the unreserved characters of an address's path.
std::string Escaped(std::string_view part) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : part) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // becomes %20. The byte must be unsigned here, or one above 127 would index before the
            // table.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

// The worker thread and what it shares with the main thread. The answers posted to the main thread
// hold it too, so that one still queued when the service goes can tell that it went.
struct HttpCloudStorage::Worker {
    struct Request {
        std::string address;
        Callback callback;
    };
    // Held through a unique_ptr because the library keeps pointers to this object and its error
    // buffer, which must not move when the list of running transfers grows.
    struct Transfer {
        CURL* easy = nullptr;
        Request request;
        size_t maxBytes = 0;
        std::string body;
        bool tooLarge = false;
        char error[CURL_ERROR_SIZE] = {};
    };

    Engine& engine;
    Config config;
    std::mutex mutex;
    std::deque<Request> waiting;  // guarded by mutex
    bool stopping = false;        // guarded by mutex
    bool gone = false;            // main thread only
    // Must stay declared before curl, and curl before multi: members are initialised in this
    // order, and each one uses the one before it.
    std::string unavailable;  // why there is no transport; empty when there is
    const CurlLibrary* curl = CurlLibrary::Get(unavailable);
    CURLM* multi = curl ? curl->multi_init() : nullptr;
    std::thread thread;

    Worker(Engine& e, Config c) : engine(e), config(std::move(c)) {}
    // Runs once the last holder lets go, which may be an answer still queued after the storage has
    // gone.
    ~Worker() {
        if (multi) curl->multi_cleanup(multi);
    }

    static size_t WriteBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // A body of exactly maxBytes passes. With a limit of 100 and 90 bytes held, 11 more make
        // 101 and are refused.
        if (transfer->body.size() + bytes > transfer->maxBytes) {
            transfer->tooLarge = true;
            return 0;  // ends the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    // Called by Run on the worker thread with the mutex held. The transfer only begins here;
    // multi_perform moves it on.
    void Start(std::vector<std::unique_ptr<Transfer>>& running, Request request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        transfer->maxBytes = config.maxObjectBytes;
        CURL* easy = curl->easy_init();
        transfer->easy = easy;
        curl->easy_setopt(easy, CURLOPT_URL, transfer->request.address.c_str());
        curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed, five at most, and may lead only to the same two protocols.
        curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl->easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Keeps the library from using signals for its timeouts, which do not mix with threads.
        curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(config.timeoutSeconds * 1000));
        // Refuses early when the server states the size in advance; WriteBody holds the limit when
        // it does not.
        curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(config.maxObjectBytes));
        curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::WriteBody);
        curl->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        curl->easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl->multi_add_handle(multi, easy);
        running.push_back(std::move(transfer));
    }

    // What became of a finished transfer: the body, or the reason it is none.
    std::optional<std::string> Outcome(Transfer& transfer, CURLcode result, std::string& error) const {
        const std::string& address = transfer.request.address;
        // The flag is tested first because a body stopped by WriteBody ends with a general write
        // error, which would otherwise be reported as such.
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            error = Quoted(address) + " is larger than " + std::to_string(config.maxObjectBytes) + " bytes";
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            error = Quoted(address) + " did not come within " + std::to_string(config.timeoutSeconds) + " s";
        } else if (result == CURLE_PARTIAL_FILE) {
            error = Quoted(address) + " broke off before its end";
        } else if (result != CURLE_OK) {
            error =
                Quoted(address) + ": " +
                (transfer.error[0] ? std::string(transfer.error) : std::string(curl->easy_strerror(result)));
        } else {
            // A page for a missing object is still a completed transfer to the library, so the
            // status has to be checked apart from the result. After redirects it is the status of
            // the last response.
            long status = 0;
            curl->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            if (status != 200) {
                error = Quoted(address) + " answered with the status " + std::to_string(status);
            } else {
                std::string body = std::move(transfer.body);
                // Text as files are read: a UTF-8 byte-order mark is not part of it.
                if (body.starts_with("\xEF\xBB\xBF")) body.erase(0, 3);
                return body;
            }
        }
        return std::nullopt;
    }

    // Called from the worker thread for finished transfers and from the main thread for refused
    // requests. The posted work holds self, so the gone flag can still be read after the storage
    // is destroyed; it is read and set on the main thread alone and needs no lock.
    void Answer(const std::shared_ptr<Worker>& self, Callback callback, std::optional<std::string> body,
                std::string error) {
        engine.Post([self, callback = std::move(callback), body = std::move(body), error = std::move(error)] {
            if (self->gone) return;
            if (!body) Log::Warning(std::string(kOwner) + ": " + error);
            if (callback) callback(body.has_value(), body ? *body : std::string(), error);
        });
    }

    void Run(std::shared_ptr<Worker> self) {
        std::vector<std::unique_ptr<Transfer>> running;
        while (true) {
            {
                std::lock_guard lock(mutex);
                // Tested before new requests are taken, so requests still waiting at the stop are
                // never started.
                if (stopping) break;
                while (!waiting.empty()) {
                    Start(running, std::move(waiting.front()));
                    waiting.pop_front();
                }
            }
            int active = 0;
            // Does what can be done now without waiting; the waiting is left to multi_poll.
            curl->multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl->multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                CURL* easy = message->easy_handle;
                // Copied out now, as the message is no longer valid once its handle is removed
                // from the multi handle.
                const CURLcode result = message->data.result;
                auto it = std::find_if(running.begin(), running.end(),
                                       [easy](const auto& t) { return t->easy == easy; });
                if (it == running.end()) continue;
                std::string error;
                // Must come before the cleanup below: Outcome still asks the easy handle for its
                // status.
                std::optional<std::string> body = Outcome(**it, result, error);
                Answer(self, std::move((*it)->request.callback), std::move(body), std::move(error));
                curl->multi_remove_handle(multi, easy);
                curl->easy_cleanup(easy);
                // Erased last, since this frees the buffers the easy handle was pointing at.
                running.erase(it);
            }
            // Woken at once by a new request or the stop; the limit only spaces out the timeout checks.
            curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Transfers cut off by the stop are released without an answer. Their handles leave the
        // multi handle before it is cleaned up in the destructor.
        for (auto& transfer : running) {
            curl->multi_remove_handle(multi, transfer->easy);
            curl->easy_cleanup(transfer->easy);
        }
    }
};

HttpCloudStorage::Config HttpCloudStorage::Config::FromSettings() {
    Config config;
    // Final slashes are dropped because AddressOf adds its own: "path//" becomes "path".
    config.baseAddress = Settings::GetString("cloudBaseAddress");
    while (!config.baseAddress.empty() && config.baseAddress.back() == '/') config.baseAddress.pop_back();
    config.timeoutSeconds = Settings::GetFloat("cloudTimeoutSeconds");
    const int maxBytes = Settings::GetInt("cloudMaxObjectBytes");
    // A negative number converted directly would become a huge limit. Here -1 gives 0, with which
    // WriteBody refuses any body that is not empty.
    config.maxObjectBytes = maxBytes > 0 ? static_cast<size_t>(maxBytes) : 0;
    return config;
}

HttpCloudStorage::HttpCloudStorage(Engine& engine, Config config)
    : engine_(engine), config_(std::move(config)), worker_(std::make_shared<Worker>(engine, config_)) {
    // Without a multi handle no thread is started, and GetObjectText answers each request with a
    // failure.
    if (worker_->multi) worker_->thread = std::thread([worker = worker_] { worker->Run(worker); });
}

// The order matters: the flag is set under the lock, the wake-up ends a poll in progress, and the
// join makes sure no further answer is posted. Only then does gone silence the answers already
// queued.
HttpCloudStorage::~HttpCloudStorage() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    if (worker_->thread.joinable()) {
        worker_->curl->multi_wakeup(worker_->multi);
        worker_->thread.join();
    }
    worker_->gone = true;
}

// Names are checked before they are escaped. Bucket "b" and key "a/c d" give the base address
// followed by "/b/a/c%20d".
std::string HttpCloudStorage::AddressOf(std::string_view bucket, std::string_view key) const {
    if (!LocalCloudStorage::IsSafeBucket(bucket) || !LocalCloudStorage::IsSafeKey(key)) return {};
    return config_.baseAddress + "/" + Escaped(bucket) + "/" + Escaped(key);
}

void HttpCloudStorage::GetObjectText(const std::string& bucket, const std::string& key, Callback callback) {
    std::optional<std::string> failure;
    const std::string address = AddressOf(bucket, key);
    // The transport is checked first, then the base address, then the names, so the reason given
    // is the first that applies.
    if (!worker_->multi)
        failure = worker_->unavailable.empty() ? "the HTTP transport did not start" : worker_->unavailable;
    else if (!config_.baseAddress.starts_with("http://") && !config_.baseAddress.starts_with("https://"))
        failure = "the storage address " + Quoted(config_.baseAddress) + " is not an http or https address";
    else if (address.empty())
        failure = "invalid bucket name or object key " + Quoted(bucket) + " " + Quoted(key);
    if (failure) {
        // Still later, on the main thread, as every answer.
        worker_->Answer(worker_, std::move(callback), std::nullopt, *failure);
        return;
    }
    {
        std::lock_guard lock(worker_->mutex);
        worker_->waiting.push_back({address, std::move(callback)});
    }
    // A wake-up sent while the worker is not polling makes its next poll return at once, so a
    // request queued just before the poll does not wait out the full second.
    worker_->curl->multi_wakeup(worker_->multi);
}

}  // namespace engine
