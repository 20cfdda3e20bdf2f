#pragma once
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Parses the content folder's scene, table and animator controller files on a few threads while the game
// starts, largest first, so that the loads of the start-up find them parsed instead of parsing them in
// turn on the main thread. The game is the same with it or without it: only the parsing moves. The
// component and hook types are registered before it starts.
class ContentWarmer {
public:
    explicit ContentWarmer(const std::string& contentDir, unsigned threads = 3);
    // Waits for the threads.
    ~ContentWarmer();
    ContentWarmer(const ContentWarmer&) = delete;
    ContentWarmer& operator=(const ContentWarmer&) = delete;

private:
    std::vector<std::thread> threads_;
};

}  // namespace engine
