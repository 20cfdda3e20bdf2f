#include "app/CommandRunner.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/PointerDriver.h"
#include "app/ScreenView.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace app {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <class N>
bool ParseNumber(std::string_view s, N& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

CommandResult Fail(std::string message) {
    CommandResult r;
    r.ok = false;
    r.error = std::move(message);
    return r;
}

CommandResult Press(std::string_view what) {
    auto items = CollectScreen();
    const ScreenItem* hit = nullptr;
    int number = 0;
    bool isNumber = ParseNumber(what, number);
    for (const ScreenItem& item : items) {
        if (item.kind != ScreenItem::Kind::Button) continue;
        if (isNumber ? item.number == number : (item.path == what || EqualsIgnoreCase(item.text, what))) {
            hit = &item;
            break;
        }
    }
    if (!hit) return Fail("no button '" + std::string(what) + "' on the screen");
    if (!hit->button->IsInteractable()) return Fail("button '" + hit->text + "' cannot be pressed now");
    auto point = TapPointOf(*hit->object);
    if (!point) return Fail("button '" + hit->text + "' cannot be reached by a tap");
    Tap(*point);
    return {};
}

// An active object by its path, else by its name, else by the text it shows.
engine::GameObject* FindNamed(std::string_view what) {
    engine::GameObject* byName = nullptr;
    engine::GameObject* byPath = nullptr;
    engine::Engine::Current().Scenes().ForEachActiveObject([&](engine::GameObject& go) {
        if (go.Path() == what) byPath = &go;
        if (!byName && go.name == what) byName = &go;
        return byPath == nullptr;
    });
    if (byPath) return byPath;
    if (byName) return byName;
    for (const ScreenItem& item : CollectScreen())
        if (EqualsIgnoreCase(item.text, what)) return item.object;
    return nullptr;
}

CommandResult TapObject(std::string_view what) {
    engine::GameObject* go = FindNamed(what);
    if (!go) return Fail("nothing called '" + std::string(what) + "' is on the screen");
    auto point = TapPointOf(*go);
    if (!point) return Fail("'" + std::string(what) + "' cannot be reached by a tap");
    Tap(*point);
    return {};
}

CommandResult DragObject(std::string_view arg) {
    size_t to = arg.find(" to ");
    if (to == std::string_view::npos) return Fail("drag needs: drag NAME to NAME");
    std::string_view fromName = Trim(arg.substr(0, to));
    std::string_view toName = Trim(arg.substr(to + 4));
    engine::GameObject* from = FindNamed(fromName);
    engine::GameObject* target = FindNamed(toName);
    if (!from) return Fail("nothing called '" + std::string(fromName) + "' is on the screen");
    if (!target) return Fail("nothing called '" + std::string(toName) + "' is on the screen");
    auto a = TapPointOf(*from);
    if (!a) return Fail("'" + std::string(fromName) + "' cannot be reached by a tap");
    auto b = ScreenPointOf(*target);
    if (!b) return Fail("'" + std::string(toName) + "' is not on the screen");
    Drag(*a, *b);
    return {};
}
}  // namespace

CommandResult CommandRunner::Run(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == '#') return {};
    size_t space = line.find(' ');
    std::string_view verb = line.substr(0, space);
    std::string_view arg =
        space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space + 1));
    engine::Engine& e = engine::Engine::Current();

    int number = 0;
    if (ParseNumber(verb, number) && arg.empty()) return Press(verb);
    if (verb == "press") {
        if (arg.empty()) return Fail("press needs a button number, path or label");
        return Press(arg);
    }
    if (verb == "tap") {
        if (arg.empty()) return Fail("tap needs the name of what to touch");
        return TapObject(arg);
    }
    if (verb == "drag") return DragObject(arg);
    if (verb == "frames") {
        if (!ParseNumber(arg, number) || number < 0) return Fail("frames needs a whole number");
        e.RunFrames(number);
        return {};
    }
    if (verb == "seconds" || verb == "wait") {
        double seconds = 0;
        if (!ParseNumber(arg, seconds) || seconds < 0) return Fail("seconds needs a number of seconds");
        e.RunFor(seconds);
        return {};
    }
    if (verb == "screen" || verb == "print") {
        CommandResult r;
        r.output = RenderScreen(CollectScreen());
        return r;
    }
    if (verb == "expect") {
        std::string screen = RenderScreen(CollectScreen());
        if (screen.find(arg) == std::string::npos)
            return Fail("'" + std::string(arg) + "' is not on the screen:\n" + screen);
        return {};
    }
    if (verb == "pause" || verb == "resume") {
        e.SendApplicationFocus(verb == "resume");
        e.SendApplicationPause(verb == "pause");
        return {};
    }
    if (verb == "quit" || verb == "exit") {
        engine::Application::Quit();
        CommandResult r;
        r.quit = true;
        return r;
    }
    return Fail("unknown command '" + std::string(verb) + "' (try --help)");
}

}  // namespace app
