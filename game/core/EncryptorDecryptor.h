#pragma once
#include <cstddef>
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
};

}  // namespace game
