#include "game/encounter/EncounterOutput.h"

#include <cstdio>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "game/core/DebugManager.h"

namespace game {

void EncounterOutput::AddToLog(std::string log) {
    encounterLogList.push_back(std::move(log));
}

void EncounterOutput::ClearLogs() {
    encounterLogList.clear();
}

std::string EncounterOutput::LogFileStem(const engine::DateTime& t) {
    char text[40];
    std::snprintf(text, sizeof text, "Log_%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

void EncounterOutput::PrintOutLog() {
    if (!createLogs) {
        DebugLog("Not creating encounter log");
        return;
    }
    // One reading of the clock, so that a write at the turn of a minute cannot mix two times.
    const engine::DateTime now = engine::DeviceClock::LocalNow();
    const std::string& folder = engine::Application::persistentDataPath();
    if (folder.empty()) {
        engine::Log::Error("EncounterOutput: there is no data folder; the battle log is not written");
        return;
    }
    std::string text;
    for (const std::string& line : encounterLogList) {
        text += line;
        text += '\n';
    }
    // A file of its own, whole or not there: never one that an earlier fight or a link holds. The end of
    // the encounter goes on whatever happens here.
    const std::string stem = folder + "/" + LogFileStem(now);
    if (const std::optional<std::string> written = engine::File::WriteNew(stem, ".txt", text))
        logFile = *written;
    else
        engine::Log::Error("EncounterOutput: the battle log could not be written to " + stem + ".txt: " +
                           engine::File::LastError());
}

void BattleLog(std::string line) {
    if (EncounterOutput* output = EncounterOutput::Instance()) output->AddToLog(std::move(line));
}

}  // namespace game
