#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace engine {

// Content files are parsed once per run and the result reused while the file holds the same text: every
// chapter loads the same scenes, tables, rigs and controllers again (and every test makes a new engine),
// and parsing is most of a load, while reading and comparing the text is cheap. Only good parses are
// kept; a failed one is parsed again next time, so its error is reported again. A file being parsed by
// another thread (parsed ahead at start-up) is waited for, not parsed twice.
template <class T>
class KeptParses {
public:
    // parse(text) gives a std::shared_ptr<const T> (null on failure).
    template <class Parse>
    static std::shared_ptr<const T> Of(const std::string& path, std::string text, Parse&& parse) {
        {
            std::unique_lock lock(mutex_);
            parsed_.wait(lock, [&] { return inFlight_.count(path) == 0; });
            if (auto it = kept_.find(path); it != kept_.end() && it->second.first == text) return it->second.second;
            inFlight_.insert(path);
        }
        std::shared_ptr<const T> parsed = parse(text);
        {
            const std::lock_guard lock(mutex_);
            inFlight_.erase(path);
            if (parsed) kept_[path] = {std::move(text), parsed};
        }
        parsed_.notify_all();
        return parsed;
    }

private:
    static inline std::mutex mutex_;
    static inline std::condition_variable parsed_;
    static inline std::set<std::string> inFlight_;
    static inline std::map<std::string, std::pair<std::string, std::shared_ptr<const T>>> kept_;
};

}  // namespace engine
