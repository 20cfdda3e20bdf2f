#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/SaveData.h"

namespace game {

// The text of a save file: the record's JSON, scrambled, then eight characters of Base64 of the
// scrambled text's hash. Counted in UTF-16 units, as the hash is.
class SaveFileText {
public:
    SaveFileText() = delete;

    static constexpr size_t kTrailerLength = 8;

    // The whole text of a save file for the record; nothing without a usable scramble table.
    static std::optional<std::string> Write(const SaveData& record);
    // The record in a save file's text (UTF-8, as read), or nothing. Failures are logged naming
    // filename, except a text too short to hold a trailer.
    static std::optional<SaveData> Read(std::string_view text, const std::string& filename);
    // Whether the text ends in the trailer of the text before it: its bytes are as the game wrote
    // them, whichever scramble table it used. Logs nothing.
    static bool IsSealed(std::string_view text);

    // The 32-bit string hash of UTF-16 units: units at even places feed one sum, those at odd places the
    // other, and a unit 0 ends the text.
    static int32_t GetStringHash(std::u16string_view text);
    // Base64 of the hash's four bytes, least significant first: always eight characters.
    static std::string HashTrailer(int32_t hash);
};

}  // namespace game
