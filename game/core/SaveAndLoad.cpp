#include "game/core/SaveAndLoad.h"

#include <array>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"
#include "game/core/Base64.h"
#include "game/core/EncryptorDecryptor.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/core/TextEncoding.h"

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

int32_t SaveAndLoad::GetStringHash(std::u16string_view text) {
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    auto unit = [&](size_t k) -> uint32_t { return k < text.size() ? text[k] : 0; };
    for (size_t k = 0;; k += 2) {
        const uint32_t even = unit(k);
        if (even == 0) break;
        h1 = (h1 * 33) ^ even;
        const uint32_t odd = unit(k + 1);
        if (odd == 0) break;
        h2 = (h2 * 33) ^ odd;
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

std::string SaveAndLoad::HashTrailer(int32_t hash) {
    const auto bits = static_cast<uint32_t>(hash);
    const std::array<uint8_t, 4> bytes = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                                          static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    return Base64::Encode(bytes);
}

std::optional<std::string> SaveAndLoad::WriteSaveText(const ::game::SaveData& record) {
    const std::optional<std::string> table = EncryptorDecryptor::key();
    if (!table) return std::nullopt;
    const std::u32string scrambled =
        EncryptorDecryptor::EncryptDecrypt(TextEncoding::Utf8ToUtf32(engine::ToJson(record)), *table, false);
    std::string text = TextEncoding::Utf32ToUtf8(scrambled);
    text += HashTrailer(GetStringHash(TextEncoding::Utf32ToUtf16(scrambled)));
    return text;
}

std::optional<::game::SaveData> SaveAndLoad::ReadSaveText(std::string_view text,
                                                          const std::string& filename) {
    const std::u16string units = TextEncoding::Utf8ToUtf16(text);
    if (units.size() < kTrailerLength) return std::nullopt;  // also empty: no message
    const std::u16string_view scrambled = std::u16string_view(units).substr(0, units.size() - kTrailerLength);
    const std::u16string_view trailer = std::u16string_view(units).substr(units.size() - kTrailerLength);

    const std::optional<std::vector<uint8_t>> bytes = Base64::Decode(trailer);
    if (!bytes || bytes->size() < 4) {
        LogFailure("LoadAndCheckFile", "format error",
                   "the last " + std::to_string(kTrailerLength) + " characters of " + filename +
                       " are not Base64 of a four-byte hash");
        return std::nullopt;
    }
    const auto stored = static_cast<int32_t>(uint32_t{(*bytes)[0]} | uint32_t{(*bytes)[1]} << 8 |
                                             uint32_t{(*bytes)[2]} << 16 | uint32_t{(*bytes)[3]} << 24);
    if (stored != GetStringHash(scrambled)) {
        engine::Log::Error("SaveAndLoad: the hash doesn't match, this file has been corrupted: " + filename);
        return std::nullopt;
    }

    const std::optional<std::string> table = EncryptorDecryptor::key();
    if (!table) {
        LogFailure("LoadAndCheckFile", "scramble table", "cannot unscramble " + filename);
        return std::nullopt;
    }
    const std::string json = TextEncoding::Utf32ToUtf8(
        EncryptorDecryptor::EncryptDecrypt(TextEncoding::Utf16ToUtf32(scrambled), *table, true));
    ::game::SaveData record;
    engine::JsonReadContext context;
    // A member of the wrong type or out of range means the file is not a record this game wrote.
    if (!engine::FromJson(json, record, &context) || !context.warnings.empty()) {
        const std::string& reason = !context.errors.empty()     ? context.errors.front()
                                    : !context.warnings.empty() ? context.warnings.front()
                                                                : std::string("not a save record");
        LogFailure("LoadAndCheckFile", "parse error", filename + " does not hold a save record: " + reason);
        return std::nullopt;
    }
    engine::Log::Info("SaveAndLoad: Load successful from: " + filename);
    return record;
}

bool SaveAndLoad::LoadAndCheckFile(const std::string& filename, std::optional<::game::SaveData>& data) {
    data.reset();
    if (!engine::File::Exists(filename)) return false;
    const std::optional<std::string> text = engine::File::ReadAllText(filename);
    if (!text) {
        LogFailure("LoadAndCheckFile", "file error", engine::File::LastError());
        return false;
    }
    data = ReadSaveText(*text, filename);
    return data.has_value();
}

bool SaveAndLoad::SaveData() {
    SaveAndLoadManager* manager = SaveAndLoadManager::Instance();
    if (!manager) return SaveFailed("missing manager", "no SaveAndLoadManager is loaded");
    savedData = manager->saveData;
    const std::string& folder = engine::Application::persistentDataPath();
    // Without a folder the names would point at the root of the file system.
    if (folder.empty()) return SaveFailed("no data folder", "the persistent data folder is not set");
    const std::optional<std::string> text = WriteSaveText(savedData);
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
