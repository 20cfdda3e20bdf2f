#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/core/SaveData.h"

namespace game {

// The save file (its text is SaveFileText's): written to a new file that is flushed and swapped in, the
// old file becoming the backup, so that a save cut off at any point leaves a current file or a backup
// that loads; read with a fall-back to the backup. Main thread only.
class SaveAndLoad {
public:
    SaveAndLoad() = delete;

    // Appended to the data folder's path as they stand.
    static constexpr std::string_view kSaveFileName = "/savedData.qvd";
    static constexpr std::string_view kNewSaveFileName = "/savedDataNew.qvd";
    static constexpr std::string_view kBackupFileName = "/savedData.bak";

    // The last record handed to the writer or read from a file in this run; all zero and absent before.
    static inline ::game::SaveData savedData;
    // False only while LoadData runs.
    static inline bool hasLoaded = false;

    // Writes SaveAndLoadManager's record. Every failure is logged and returns false, leaving the files as
    // it found them or as the interrupted step left them; both states load.
    static bool SaveData();
    // The current file's record, else the backup's, else savedData. Always leaves hasLoaded true.
    static ::game::SaveData LoadData();
    // Reads and checks one file: true with its record in data, or false with data emptied.
    static bool LoadAndCheckFile(const std::string& filename, std::optional<::game::SaveData>& data);
};

}  // namespace game
