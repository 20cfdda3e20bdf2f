#pragma once
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Parses the content folder's scene, table and animator controller files on a few threads while the game
// starts, largest first, so that the loads of the start-up find them parsed instead of parsing them in
// turn on the main thread. The game is the same with it or without it: only the parsing moves. It starts
// before the component and hook types are registered, which only the controllers need: their parses wait
// for TypesRegistered().
class ContentWarmer {
public:
    // Four threads, or one fewer than the machine runs at once, whichever is less (at least one).
    explicit ContentWarmer(const std::string& contentDir, unsigned threads = DefaultThreads());
    // Lets the controllers be parsed. Waits for the threads.
    ~ContentWarmer();
    ContentWarmer(const ContentWarmer&) = delete;
    ContentWarmer& operator=(const ContentWarmer&) = delete;

    void TypesRegistered();
    static unsigned DefaultThreads();

private:
    struct Work;
    std::shared_ptr<Work> work_;
    std::vector<std::thread> threads_;
};

}  // namespace engine
