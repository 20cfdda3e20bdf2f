#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The save file's scrambler. Each character's UTF-32 little-endian bytes get the table's bytes added
// (or taken away when decoding), byte by byte without carry, the table repeating every 808 bytes.
class EncryptorDecryptor {
public:
    EncryptorDecryptor() = delete;

    static constexpr std::string_view kKeySetting = "saveScrambleTable";
    static constexpr size_t kKeyLength = 202;

    // The scramble table, read from the settings. Nothing, and an error in the log, when it is not
    // 202 ASCII characters: such a table could scramble beyond recovery or write another format.
    static std::optional<std::string> key();
    // What makes a table unusable, or nothing: the settings' rule for the key, also checked at start.
    static std::optional<std::string> KeyProblem(const std::string& table);

    // Scrambles (decode false) or unscrambles text with the settings' table; nothing without a usable one.
    static std::optional<std::string> EncryptDecrypt(std::string_view textToEncrypt, bool decode);
    // The same on characters, with a table known to be usable (ASCII).
    static std::u32string EncryptDecrypt(std::u32string_view textToEncrypt, std::string_view table,
                                         bool decode);
    // One character, with the table's character for its place. In UTF-32 little-endian an ASCII table
    // character is its code and three zero bytes, so of each character's four bytes only the lowest
    // changes, wrapping within itself.
    static char32_t EncryptDecrypt(char32_t unit, char tableCharacter, bool decode) {
        const auto bits = static_cast<uint32_t>(unit);
        const auto k = static_cast<uint32_t>(static_cast<unsigned char>(tableCharacter));
        const uint32_t low = (decode ? bits - k : bits + k) & 0xFFu;
        return static_cast<char32_t>((bits & ~0xFFu) | low);
    }
};

}  // namespace game
