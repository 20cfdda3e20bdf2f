#pragma once
#include <string>
#include <vector>

namespace engine {

// The program's place on the machine: data folder, frame rate, language, quitting.
class Application {
public:
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Recorded only: a terminal has no screen to keep awake.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static constexpr int kNeverSleep = -1;

    static std::string systemLanguage();
    static std::string version();

    // Opens an outside address in the user's browser; the address is also recorded for tests.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();

    // Ends the program after this frame; behaviours hear OnApplicationQuit first.
    static void Quit();
};

}  // namespace engine
