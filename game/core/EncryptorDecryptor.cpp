/*
 * Scrambles text by shifting each character's low byte by a table character, and reverses it by
 * subtracting. Text is converted from UTF-8 to whole characters first, so the table advances once
 * per character, not per byte. The table is fetched and checked on each call, and an unusable one
 * yields nothing instead of unchanged text.
 */
#include "game/core/EncryptorDecryptor.h"

#include <cstdint>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/core/TextEncoding.h"

namespace game {

std::optional<std::string> EncryptorDecryptor::KeyProblem(const std::string& table) {
    size_t wide = 0;
    // The cast matters where char is signed: byte 0xC3 would be negative there and pass as ASCII.
    for (char c : table) wide += static_cast<unsigned char>(c) >= 0x80 ? 1 : 0;
    if (table.size() == kKeyLength && wide == 0) return std::nullopt;
    std::string problem = "must be " + std::to_string(kKeyLength) + " ASCII characters, but ";
    problem += wide > 0 ? "holds other characters" : "has " + std::to_string(table.size());
    return problem + "; a save cannot be read or written with it";
}

std::optional<std::string> EncryptorDecryptor::key() {
    std::string table = engine::Settings::GetString(kKeySetting);
    if (const std::optional<std::string> problem = KeyProblem(table)) {
        engine::Log::Error("EncryptorDecryptor: the setting \"" + std::string(kKeySetting) + "\" " +
                           *problem);
        return std::nullopt;
    }
    return table;
}

std::optional<std::string> EncryptorDecryptor::EncryptDecrypt(std::string_view textToEncrypt, bool decode) {
    std::optional<std::string> table = key();
    if (!table) return std::nullopt;
    return TextEncoding::Utf32ToUtf8(
        EncryptDecrypt(TextEncoding::Utf8ToUtf32(textToEncrypt), *table, decode));
}

std::u32string EncryptorDecryptor::EncryptDecrypt(std::u32string_view textToEncrypt, std::string_view table,
                                                  bool decode) {
    std::u32string out(textToEncrypt);
    if (table.empty()) return out;
    size_t n = 0;
    for (char32_t& unit : out) {
        // With table character 'B' (66), 'A' (65) becomes 131, and decoding takes 66 away to give
        // 65 again.
        unit = EncryptDecrypt(unit, table[n], decode);
        if (++n == table.size()) n = 0;
    }
    return out;
}

}  // namespace game
