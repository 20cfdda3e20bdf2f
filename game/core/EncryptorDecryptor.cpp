#include "game/core/EncryptorDecryptor.h"

#include <cstdint>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/core/TextEncoding.h"

namespace game {

std::optional<std::string> EncryptorDecryptor::key() {
    std::string table = engine::Settings::GetString(kKeySetting);
    bool ascii = true;
    for (char c : table) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (table.size() != kKeyLength || !ascii) {
        engine::Log::Error("EncryptorDecryptor: the setting \"" + std::string(kKeySetting) + "\" must be " +
                           std::to_string(kKeyLength) + " ASCII characters; the save file cannot be used");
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
    // The table as UTF-32 little-endian bytes: byte 4n is table character n, the other three are 0.
    std::u32string out(textToEncrypt);
    if (table.empty()) return out;
    const size_t keyBytes = table.size() * 4;
    size_t at = 0;  // byte index into the text's UTF-32 encoding
    for (char32_t& unit : out) {
        uint32_t bits = static_cast<uint32_t>(unit);
        uint32_t result = 0;
        for (int b = 0; b < 4; ++b, ++at) {
            const size_t k = at % keyBytes;
            const uint8_t keyByte = k % 4 == 0 ? static_cast<uint8_t>(table[k / 4]) : 0;
            const uint8_t byte = static_cast<uint8_t>(bits >> (8 * b));
            const uint8_t changed =
                decode ? static_cast<uint8_t>(byte - keyByte) : static_cast<uint8_t>(byte + keyByte);
            result |= static_cast<uint32_t>(changed) << (8 * b);
        }
        unit = static_cast<char32_t>(result);
    }
    return out;
}

}  // namespace game
