#pragma once
// The built program on a data folder of its own, played through its input as a player types: commands,
// keys, and whole fights by the program's fight policy. The save it leaves is read as the game reads it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/File.h"
#include "engine/platform/Settings.h"
#include "game/core/SaveData.h"
#include "game/core/SaveFileText.h"
#include "tests/app/KorvanProcess.h"
#include "tests/support/ProgramFightPolicy.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

struct ProgramPlay {
    TempFolder temp;
    std::filesystem::path data = temp.Path() / "data";
    std::unique_ptr<KorvanProcess> game;

    // A first start has no folder yet; `preferences` (JSON) stands in for what earlier starts left.
    void WritePreferences(const std::string& preferences) {
        std::filesystem::create_directories(data);
        std::ofstream(data / "preferences.json") << preferences;
    }
    // One start of the program, through its start-up. Only the commands move the game, so the same
    // commands give the same game.
    bool Start(uint64_t seed = 11) {
        game = std::make_unique<KorvanProcess>(
            std::vector<std::string>{"--data-dir", data.string(), "--content", KORVAN_CONTENT_DIR, "--seed",
                                     std::to_string(seed), "--speed", "0"});
        game->Write("seconds 4\n");
        if (!Until([](const std::string& s) { return s.find("%\n") == std::string::npos; }, 20)) return false;
        return PassTheTitle();
    }
    // A run's first menu opens on the title: a tap passes it. A start into the tutorial has none yet.
    bool PassTheTitle() {
        bool title = false;
        if (!Until([&](const std::string& s) {
                title = s.find("Tap to start") != std::string::npos;
                return title || s.find("Tutorial\n") != std::string::npos;
            }, 20))
            return false;
        if (!title) return true;
        Send("tap Tap to start");
        return UntilShown("Judge Korvan");
    }
    // Quits the way the player does; true when the program ended well.
    bool Quit() {
        game->Write("quit\n");
        return game->Wait() == 0;
    }
    // A command, then half a second of the game's time.
    void Send(const std::string& command) { game->Write(command + "\nseconds 0.5\n"); }
    // Half-second steps until the screen shows what `done` wants.
    bool Until(const std::function<bool(const std::string&)>& done, int looks = 60) {
        ProgramFightPolicy look(*game, 0);
        for (int i = 0; i < looks; ++i) {
            if (done(look.Look())) return true;
            if (look.lastScreen.empty()) return false;
            game->Write("seconds 0.5\n");
        }
        return false;
    }
    bool UntilShown(const std::string& text, int looks = 60) {
        return Until([&](const std::string& s) { return s.find(text) != std::string::npos; }, looks);
    }
    // On a first start, the way a player skips the tutorial: its first lesson starts by itself, the
    // fight's back button leaves it for the tutorial's map, and the map's skip button ends it.
    bool SkipTheTutorial() {
        if (!UntilShown("Control to Korvan")) return false;
        Send("press Continue");
        if (!UntilShown("Skip\n")) return false;  // the lesson's opening cutscene
        Send("press Skip");
        if (!UntilShown("[esc] Back")) return false;
        Send("press Back");
        if (!UntilShown("Skip tutorial")) return false;
        Send("press Skip tutorial");
        if (!UntilShown("Tap to start")) return false;
        return PassTheTitle();
    }
    std::string Output() const { return game ? game->Output() : ""; }
    // The game's log in the data folder, every start's.
    std::string Log() const {
        std::ifstream in(data / "korvan.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The save in the data folder.
    std::optional<game::SaveData> Save() const {
        const std::string path = (data / "savedData.qvd").string();
        engine::Settings::OpenDefaults();
        auto text = engine::File::ReadAllText(path);
        auto save = text ? game::SaveFileText::Read(*text, path) : std::nullopt;
        engine::Settings::Reset();
        return save;
    }
    // Puts a save in the data folder in place of the program's, as the program would write it.
    void WriteSave(const game::SaveData& save) const {
        engine::Settings::OpenDefaults();
        std::ofstream(data / "savedData.qvd", std::ios::trunc) << *game::SaveFileText::Write(save);
        engine::Settings::Reset();
    }
};

}  // namespace testsupport
