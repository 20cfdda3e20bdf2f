#include "game/core/SaveFileText.h"

#include <array>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"
#include "game/core/Base64.h"
#include "game/core/EncryptorDecryptor.h"
#include "game/core/TextEncoding.h"

namespace game {

namespace {

// One line with the kind of failure and what happened; reading a file is where it arose.
void ReadFailed(std::string_view kind, std::string_view message) {
    engine::Log::Error("SaveAndLoad.LoadAndCheckFile: " + std::string(kind) + ": " + std::string(message));
}

enum class Seal { TooShort, NotBase64, Broken, Intact };

// Whether the last eight units are the trailer of the units before them.
Seal CheckSeal(std::u16string_view units) {
    if (units.size() < SaveFileText::kTrailerLength) return Seal::TooShort;
    const std::u16string_view scrambled = units.substr(0, units.size() - SaveFileText::kTrailerLength);
    const std::optional<std::vector<uint8_t>> bytes =
        Base64::Decode(units.substr(units.size() - SaveFileText::kTrailerLength));
    if (!bytes || bytes->size() < 4) return Seal::NotBase64;
    const auto stored = static_cast<int32_t>(uint32_t{(*bytes)[0]} | uint32_t{(*bytes)[1]} << 8 |
                                             uint32_t{(*bytes)[2]} << 16 | uint32_t{(*bytes)[3]} << 24);
    return stored == SaveFileText::GetStringHash(scrambled) ? Seal::Intact : Seal::Broken;
}

}  // namespace

int32_t SaveFileText::GetStringHash(std::u16string_view text) {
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

std::string SaveFileText::HashTrailer(int32_t hash) {
    const auto bits = static_cast<uint32_t>(hash);
    const std::array<uint8_t, 4> bytes = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                                          static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    return Base64::Encode(bytes);
}

std::optional<std::string> SaveFileText::Write(const SaveData& record) {
    const std::optional<std::string> table = EncryptorDecryptor::key();
    if (!table) return std::nullopt;
    const std::u32string scrambled =
        EncryptorDecryptor::EncryptDecrypt(TextEncoding::Utf8ToUtf32(engine::ToJson(record)), *table, false);
    std::string text = TextEncoding::Utf32ToUtf8(scrambled);
    text += HashTrailer(GetStringHash(TextEncoding::Utf32ToUtf16(scrambled)));
    return text;
}

bool SaveFileText::IsSealed(std::string_view text) {
    return CheckSeal(TextEncoding::Utf8ToUtf16(text)) == Seal::Intact;
}

std::optional<SaveData> SaveFileText::Read(std::string_view text, const std::string& filename) {
    const std::u16string units = TextEncoding::Utf8ToUtf16(text);
    switch (CheckSeal(units)) {
        case Seal::TooShort:
            return std::nullopt;  // also empty: no message
        case Seal::NotBase64:
            ReadFailed("format error", "the last " + std::to_string(kTrailerLength) + " characters of " +
                                           filename + " are not Base64 of a four-byte hash");
            return std::nullopt;
        case Seal::Broken:
            engine::Log::Error("SaveAndLoad: the hash doesn't match, this file has been corrupted: " +
                               filename);
            return std::nullopt;
        case Seal::Intact:
            break;
    }
    const std::u16string_view scrambled = std::u16string_view(units).substr(0, units.size() - kTrailerLength);

    const std::optional<std::string> table = EncryptorDecryptor::key();
    if (!table) {
        ReadFailed("scramble table", "cannot unscramble " + filename);
        return std::nullopt;
    }
    const std::string json = TextEncoding::Utf32ToUtf8(
        EncryptorDecryptor::EncryptDecrypt(TextEncoding::Utf16ToUtf32(scrambled), *table, true));
    SaveData record;
    engine::JsonReadContext context;
    // A member of the wrong type or out of range means the file is not a record this game wrote.
    if (!engine::FromJson(json, record, &context) || !context.warnings.empty()) {
        const std::string& reason = !context.errors.empty()     ? context.errors.front()
                                    : !context.warnings.empty() ? context.warnings.front()
                                                                : std::string("not a save record");
        ReadFailed("parse error", filename + " does not hold a save record: " + reason);
        return std::nullopt;
    }
    engine::Log::Info("SaveAndLoad: Load successful from: " + filename);
    return record;
}

}  // namespace game
