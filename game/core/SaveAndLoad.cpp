#include "game/core/SaveAndLoad.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/core/SaveFileText.h"

namespace game {

namespace {

enum class FileState {
    Missing,
    Loads,
    Damaged,  // its bytes are not a save: set aside
    Sealed,   // whole as written, but not a record with this scramble table: kept in place
};

// What a look at the files found.
struct FoundSave {
    std::optional<::game::SaveData> record;
    std::string path;
};

// What this run knows of the files of one data folder.
struct FilesState {
    std::string folder;
    std::optional<FoundSave> pending;  // found by FindSave, for the next LoadData
    std::string heldBack;
    std::string currentText;  // the current file's text as last read or written in this run
    bool failureShown = false;
};

FilesState& Files() {
    static FilesState state;
    const std::string& folder = engine::Application::persistentDataPath();
    if (state.folder != folder) {
        state = FilesState{};
        state.folder = folder;
    }
    return state;
}

// One line with the kind of failure, what happened, and the operation it arose in.
void LogFailure(std::string_view operation, std::string_view kind, std::string_view message) {
    engine::Log::Error("SaveAndLoad." + std::string(operation) + ": " + std::string(kind) + ": " +
                       std::string(message));
}

bool SaveFailed(std::string_view kind, std::string_view message) {
    LogFailure("SaveData", kind, message);
    SaveAndLoad::NoticeFailedSave();
    return false;
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

FileState Check(const std::string& path, std::optional<::game::SaveData>& data, std::string& text) {
    data.reset();
    if (!engine::File::Exists(path)) return FileState::Missing;
    const std::optional<std::uintmax_t> size = engine::File::Size(path);
    if (size && *size > SaveAndLoad::kMaxFileBytes) {
        LogFailure(
            "LoadAndCheckFile", "size error",
            path + " holds " + std::to_string(*size) + " bytes, far more than any save; it is not read");
        return FileState::Damaged;
    }
    std::optional<std::string> read = size ? engine::File::ReadAllText(path) : std::nullopt;
    if (!read) {
        LogFailure("LoadAndCheckFile", "file error", engine::File::LastError());
        return FileState::Damaged;
    }
    text = std::move(*read);
    data = SaveFileText::Read(text, path);
    if (data) return FileState::Loads;
    return SaveFileText::IsSealed(text) ? FileState::Sealed : FileState::Damaged;
}

void HoldBack(const std::string& why, const std::string& notice) {
    engine::Log::Error("SaveAndLoad: saving is held back for this run: " + why);
    if (!Files().heldBack.empty()) return;  // one notice says the game will not save
    Files().heldBack = why;
    engine::Notices::Post(notice);
}

void SetAsideDamaged(const std::string& path) {
    if (const std::optional<std::string> aside = engine::File::SetAside(path, "damaged")) {
        engine::Log::Error("SaveAndLoad: " + path + " does not load; it is kept as " + *aside);
        engine::Notices::Post(NameOf(path) + " is damaged and cannot be loaded; it is kept as " +
                              NameOf(*aside) + ".");
        return;
    }
    HoldBack(
        path + " does not load and could not be set aside",
        NameOf(path) + " is damaged and could not be set aside; the game will not save, so that it is kept.");
}

// Deals with a file that does not load; true when it is out of the way of the next save.
bool PutAside(const std::string& path, FileState state) {
    if (state == FileState::Damaged) {
        SetAsideDamaged(path);
    } else if (state == FileState::Sealed) {
        HoldBack(path + " is whole but does not read with the scramble table in use",
                 NameOf(path) +
                     " cannot be read with the saveScrambleTable of the settings. It is kept as it is, "
                     "and the game will not save until it can be read.");
    }
    return Files().heldBack.empty();
}

FoundSave ReadFiles(const std::string& folder) {
    FilesState& files = Files();
    files.heldBack.clear();
    files.currentText.clear();
    for (std::string_view name : {SaveAndLoad::kSaveFileName, SaveAndLoad::kBackupFileName}) {
        const std::string path = folder + std::string(name);
        std::optional<::game::SaveData> data;
        std::string text;
        const FileState state = Check(path, data, text);
        if (state == FileState::Loads) {
            if (name == SaveAndLoad::kSaveFileName)
                files.currentText = std::move(text);
            else
                engine::Notices::Post("The game was loaded from the backup, " + NameOf(path) + ".");
            return {std::move(data), path};
        }
        PutAside(path, state);
    }
    return {};
}

// Before the current file becomes the backup: true when it is the file this run read or wrote, or
// otherwise loads. One that changed and does not load is put aside first.
bool CurrentMayBecomeBackup(const std::string& current) {
    FilesState& files = Files();
    const std::optional<std::uintmax_t> size = engine::File::Size(current);
    if (size && !files.currentText.empty() && *size == files.currentText.size()) {
        // The bytes as they are: what this run wrote needs no decoding to be told from another file.
        const std::optional<std::string> bytes = engine::File::ReadAllBytes(current);
        if (bytes && *bytes == files.currentText) return true;
    }
    std::optional<::game::SaveData> data;
    std::string text;
    const FileState state = Check(current, data, text);
    if (state == FileState::Loads) return true;
    return PutAside(current, state);
}

}  // namespace

bool SaveAndLoad::LoadAndCheckFile(const std::string& filename, std::optional<::game::SaveData>& data) {
    std::string text;
    return Check(filename, data, text) == FileState::Loads;
}

std::optional<std::string> SaveAndLoad::FindSave() {
    const std::string& folder = engine::Application::persistentDataPath();
    if (folder.empty()) return std::nullopt;
    Files().pending = ReadFiles(folder);
    if (!Files().pending->record) return std::nullopt;
    return Files().pending->path;
}

const std::string& SaveAndLoad::HeldBack() {
    return Files().heldBack;
}

void SaveAndLoad::NoticeFailedSave() {
    FilesState& files = Files();
    if (files.failureShown) return;
    files.failureShown = true;
    engine::Notices::Post("The game could not be saved to " + NameOf(std::string(kSaveFileName)) +
                          "; any earlier save is kept as it was.");
}

bool SaveAndLoad::SaveData() {
    SaveAndLoadManager* manager = SaveAndLoadManager::Instance();
    if (!manager) return SaveFailed("missing manager", "no SaveAndLoadManager is loaded");
    savedData = manager->saveData;
    FilesState& files = Files();
    files.pending.reset();  // what FindSave saw is out of date once a save has been tried
    const std::string& folder = engine::Application::persistentDataPath();
    // Without a folder the names would point at the root of the file system.
    if (folder.empty()) return SaveFailed("no data folder", "the persistent data folder is not set");
    if (!files.heldBack.empty()) {
        // Told once at the load; every save that is not made is in the log.
        LogFailure("SaveData", "held back", files.heldBack);
        return false;
    }
    std::optional<std::string> text = SaveFileText::Write(savedData);
    if (!text) return SaveFailed("scramble table", "the record cannot be scrambled");

    const std::string current = folder + std::string(kSaveFileName);
    const std::string fresh = folder + std::string(kNewSaveFileName);
    const std::string backup = folder + std::string(kBackupFileName);
    if (engine::File::Exists(current) && !CurrentMayBecomeBackup(current)) return false;  // held back, shown
    // The new file is flushed before it is swapped in, so the swap never installs half a file.
    const bool swapped = engine::File::WriteAllText(fresh, *text) &&
                         (engine::File::Exists(current) ? engine::File::Replace(fresh, current, backup)
                                                        : engine::File::Move(fresh, current));
    if (!swapped) {
        const std::string error = engine::File::LastError();
        engine::File::Delete(fresh);  // gone already when the swap got as far as the rename
        return SaveFailed("file error", error);
    }
    files.currentText = std::move(*text);
    files.failureShown = false;
    engine::Log::Info("SaveAndLoad: Save successful");
    return true;
}

::game::SaveData SaveAndLoad::LoadData() {
    hasLoaded = false;
    const std::string& folder = engine::Application::persistentDataPath();
    if (folder.empty()) {
        LogFailure("LoadData", "no data folder", "the persistent data folder is not set; nothing was read");
    } else {
        FilesState& files = Files();
        FoundSave found = files.pending ? std::move(*files.pending) : ReadFiles(folder);
        files.pending.reset();
        if (found.record) savedData = std::move(*found.record);
    }
    hasLoaded = true;
    return savedData;
}

}  // namespace game
