#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/SaveData.h"

namespace game {

// The save file (its text is SaveFileText's): written to a new file that is flushed and swapped in, the
// old file becoming the backup, so that a save cut off at any point leaves a current file or a backup
// that loads; read with a fall-back to the backup. Main thread only.
//
// Nothing the player has is lost to a start, a damaged file or a setting: a file that does not load is
// set aside as "savedData.damaged-<UTC time>.qvd" (or ".bak") before anything takes its place, so the
// backup is only ever replaced by a file that loads. A file that is whole but does not read (written
// with another scramble table) stays where it is, and saving is held back for the run, so that the
// right settings bring it back. Each such event is shown as a notice.
class SaveAndLoad {
public:
    SaveAndLoad() = delete;

    // Appended to the data folder's path as they stand.
    static constexpr std::string_view kSaveFileName = "/savedData.qvd";
    static constexpr std::string_view kNewSaveFileName = "/savedDataNew.qvd";
    static constexpr std::string_view kBackupFileName = "/savedData.bak";
    // Far more than any save the game writes (about 12 KB with the shipped tables): a larger file is
    // set aside as damaged without being read.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 20;

    // The last record handed to the writer or read from a file in this run; all zero and absent before.
    static inline ::game::SaveData savedData;
    // False only while LoadData runs.
    static inline bool hasLoaded = false;

    // Writes SaveAndLoadManager's record. Every failure is logged, shown once until a save succeeds,
    // removes the new file, and returns false, leaving the current file and the backup as they were or
    // as the interrupted swap left them; both states load.
    static bool SaveData();
    // The current file's record, else the backup's, else savedData. Always leaves hasLoaded true.
    static ::game::SaveData LoadData();
    // Reads and checks one file: true with its record in data, or false with data emptied. Changes no file.
    static bool LoadAndCheckFile(const std::string& filename, std::optional<::game::SaveData>& data);

    // The path of the file a load would take its record from, or nothing when no save loads (a first
    // start). Reads the files as LoadData does, setting aside those that do not load; the next LoadData
    // takes what this found without reading again, unless a save comes between.
    static std::optional<std::string> FindSave();
    // Why saving is held back in this run, or "" when it is not.
    static const std::string& HeldBack();
    // Shows that a save failed, once until a save succeeds (the log has every failure).
    static void NoticeFailedSave();
};

}  // namespace game
