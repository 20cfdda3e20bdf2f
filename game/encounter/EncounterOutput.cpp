#include "game/encounter/EncounterOutput.h"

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

std::string EncounterOutput::LogFileName(int hour, int minute, int day, int month, int year) {
    return "Log_" + std::to_string(hour) + std::to_string(minute) + std::to_string(day) +
           std::to_string(month) + std::to_string(year) + ".txt";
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
    logFile = folder + "/" + LogFileName(now.hour, now.minute, now.day, now.month, now.year);
    std::string text;
    for (const std::string& line : encounterLogList) {
        text += line;
        text += '\n';
    }
    // The end of the encounter goes on whatever happens here.
    if (!engine::File::WriteAllText(logFile, text))
        engine::Log::Error("EncounterOutput: the battle log could not be written to " + logFile + ": " +
                           engine::File::LastError());
}

void BattleLog(std::string line) {
    if (EncounterOutput* output = EncounterOutput::Instance()) output->AddToLog(std::move(line));
}

}  // namespace game
