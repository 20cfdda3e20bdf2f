#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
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
    // parse(text) gives a std::shared_ptr<const T> (null on failure). The text is copied only to be kept.
    template <class Parse>
    static std::shared_ptr<const T> Of(const std::string& path, std::string_view text, Parse&& parse) {
        Store& store = Kept();
        {
            std::unique_lock lock(store.mutex);
            store.parsed.wait(lock, [&] { return store.inFlight.count(path) == 0; });
            if (auto it = store.kept.find(path); it != store.kept.end() && it->second.first == text)
                return it->second.second;
            store.inFlight.insert(path);
        }
        std::string kept(text);
        std::shared_ptr<const T> parsed = parse(kept);
        {
            const std::lock_guard lock(store.mutex);
            store.inFlight.erase(path);
            if (parsed) store.kept[path] = {std::move(kept), parsed};
        }
        store.parsed.notify_all();
        return parsed;
    }

private:
    // Never destroyed: the parses live as long as the process, and tearing down megabytes of parsed
    // content at exit is time the player waits through after the quit-save.
    struct Store {
        std::mutex mutex;
        std::condition_variable parsed;
        std::set<std::string> inFlight;
        std::map<std::string, std::pair<std::string, std::shared_ptr<const T>>> kept;
    };
    static Store& Kept() {
        static Store& store = *new Store;
        return store;
    }
};

}  // namespace engine
