#include "engine/platform/Application.h"

#include "engine/loop/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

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
    // The address is shown rather than handed to a shell: it may come from data files.
    Log::Info("Open in your browser: " + url);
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
