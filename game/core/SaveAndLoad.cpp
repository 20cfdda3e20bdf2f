#include "game/core/SaveAndLoad.h"

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/core/SaveFileText.h"

namespace game {

namespace {

// One line with the kind of failure, what happened, and the operation it arose in.
void LogFailure(std::string_view operation, std::string_view kind, std::string_view message) {
    engine::Log::Error("SaveAndLoad." + std::string(operation) + ": " + std::string(kind) + ": " +
                       std::string(message));
}

bool SaveFailed(std::string_view kind, std::string_view message) {
    LogFailure("SaveData", kind, message);
    return false;
}

}  // namespace

bool SaveAndLoad::LoadAndCheckFile(const std::string& filename, std::optional<::game::SaveData>& data) {
    data.reset();
    if (!engine::File::Exists(filename)) return false;
    const std::optional<std::string> text = engine::File::ReadAllText(filename);
    if (!text) {
        LogFailure("LoadAndCheckFile", "file error", engine::File::LastError());
        return false;
    }
    data = SaveFileText::Read(*text, filename);
    return data.has_value();
}

bool SaveAndLoad::SaveData() {
    SaveAndLoadManager* manager = SaveAndLoadManager::Instance();
    if (!manager) return SaveFailed("missing manager", "no SaveAndLoadManager is loaded");
    savedData = manager->saveData;
    const std::string& folder = engine::Application::persistentDataPath();
    // Without a folder the names would point at the root of the file system.
    if (folder.empty()) return SaveFailed("no data folder", "the persistent data folder is not set");
    const std::optional<std::string> text = SaveFileText::Write(savedData);
    if (!text) return SaveFailed("scramble table", "the record cannot be scrambled");

    const std::string current = folder + std::string(kSaveFileName);
    const std::string fresh = folder + std::string(kNewSaveFileName);
    const std::string backup = folder + std::string(kBackupFileName);
    // The new file is flushed before it is swapped in, so the swap never installs half a file.
    if (!engine::File::WriteAllText(fresh, *text)) return SaveFailed("file error", engine::File::LastError());
    const bool swapped = engine::File::Exists(current) ? engine::File::Replace(fresh, current, backup)
                                                       : engine::File::Move(fresh, current);
    if (!swapped) return SaveFailed("file error", engine::File::LastError());
    engine::Log::Info("SaveAndLoad: Save successful");
    return true;
}

::game::SaveData SaveAndLoad::LoadData() {
    hasLoaded = false;
    const std::string& folder = engine::Application::persistentDataPath();
    if (folder.empty()) {
        LogFailure("LoadData", "no data folder", "the persistent data folder is not set; nothing was read");
    } else {
        std::optional<::game::SaveData> data;
        if (LoadAndCheckFile(folder + std::string(kSaveFileName), data)) {
            savedData = std::move(*data);
            hasLoaded = true;
        }
        if (!hasLoaded && LoadAndCheckFile(folder + std::string(kBackupFileName), data))
            savedData = std::move(*data);
    }
    hasLoaded = true;
    return savedData;
}

}  // namespace game
