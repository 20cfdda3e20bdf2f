#include "engine/platform/Application.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"

namespace engine {

namespace {
struct AppState {
    std::string dataPath;
    int sleepTimeout = 0;
    std::vector<std::string> urls;
};
AppState& State() {
    static AppState s;
    return s;
}
}  // namespace

const std::string& Application::persistentDataPath() {
    return State().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}

int Application::targetFrameRate() {
    return Engine::Current().targetFrameRate();
}
void Application::SetTargetFrameRate(int fps) {
    Engine::Current().SetTargetFrameRate(fps);
}
int Application::sleepTimeout() {
    return State().sleepTimeout;
}
void Application::SetSleepTimeout(int value) {
    State().sleepTimeout = value;
}

std::string Application::systemLanguage() {
    return SystemLanguage();
}
std::string Application::version() {
    return KORVAN_VERSION;
}

void Application::OpenURL(const std::string& url) {
    // Nothing is opened on this machine: the address is shown for the player to open, never handed to
    // a shell. It comes from settings, so one that could move the terminal (control characters) is
    // not shown.
    const bool printable = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    if (url.empty() || !printable) {
        Log::Error("Application: an outside address that is empty or holds control characters was not shown");
        return;
    }
    Notices::Post("Open in your browser: " + url);
    State().urls.push_back(url);
}

const std::vector<std::string>& Application::openedUrls() {
    return State().urls;
}

void Application::Quit() {
    Engine& e = Engine::Current();
    if (e.QuitRequested()) return;
    e.SendApplicationQuit();
    e.RequestQuit();
}

}  // namespace engine
