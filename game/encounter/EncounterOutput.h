#pragma once
#include <string>
#include <vector>

#include "engine/platform/DeviceClock.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The battle log: plain lines the fight writes as it goes, kept in memory for as long as the program
// runs and written to a text file in the data folder at the end of a won encounter when the scene asks
// for it. Nothing in the game shows it to the player.
class EncounterOutput : public MonoSingleton<EncounterOutput> {
public:
    bool createLogs = false;
    std::vector<std::string> encounterLogList;
    std::string logFile;  // the last file written; kept when a write fails

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("createLogs", createLogs);
    }

    void AddToLog(std::string log);
    void ClearLogs();
    // Writes every line to a new file "Log_<local time>.txt" in the data folder, numbered "-2", "-3" ...
    // when a fight in the same second took the name; it appears whole or not at all, and replaces no
    // file. A failed write is logged and changes nothing else.
    void PrintOutLog();

    // The name of a log without its number and ".txt": 9:05:00 on 3 July 2017 gives "Log_20170703-090500".
    static std::string LogFileStem(const engine::DateTime& localTime);
};

// Appends a line to the battle log when an EncounterOutput exists; the fight runs without one.
void BattleLog(std::string line);

}  // namespace game
