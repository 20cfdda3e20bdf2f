#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

// Content files are parsed once per run and the result reused while the file holds the same text: every
// chapter loads the same scenes, tables, rigs and controllers again (and every test makes a new engine),
// and parsing is most of a load, while reading and comparing the text is cheap. Only good parses are
// kept; a failed one is parsed again next time, so its error is reported again.
template <class T>
class KeptParses {
public:
    // parse(text) gives a std::shared_ptr<const T> (null on failure).
    template <class Parse>
    static std::shared_ptr<const T> Of(const std::string& path, std::string text, Parse&& parse) {
        {
            const std::lock_guard lock(mutex_);
            if (auto it = kept_.find(path); it != kept_.end() && it->second.first == text) return it->second.second;
        }
        std::shared_ptr<const T> parsed = parse(text);
        if (!parsed) return parsed;
        const std::lock_guard lock(mutex_);
        kept_[path] = {std::move(text), parsed};
        return parsed;
    }

private:
    static inline std::mutex mutex_;
    static inline std::map<std::string, std::pair<std::string, std::shared_ptr<const T>>> kept_;
};

}  // namespace engine
