#pragma once
#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"

namespace game {

// The battle log: plain lines the fight writes as it goes, kept in memory for as long as the program
// runs and written to a text file in the data folder at the end of a won encounter when the scene asks
// for it. Nothing in the game shows it to the player.
class EncounterOutput : public MonoSingleton<EncounterOutput> {
public:
    bool createLogs = false;
    std::vector<std::string> encounterLogList;
    std::string logFile;  // the last file written

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("createLogs", createLogs);
    }

    void AddToLog(std::string log);
    void ClearLogs();
    // Writes every line to "Log_<hour><minute><day><month><year>.txt" in the data folder, replacing a
    // file of that name. A failed write is logged and changes nothing else.
    void PrintOutLog();

    // The file name for a local time: 9:05 on 3 July 2017 gives "Log_95372017.txt".
    static std::string LogFileName(int hour, int minute, int day, int month, int year);
};

// Appends a line to the battle log when an EncounterOutput exists; the fight runs without one.
void BattleLog(std::string line);

}  // namespace game
