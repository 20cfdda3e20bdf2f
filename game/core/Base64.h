#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Standard Base64 (RFC 4648 alphabet, the last group filled with "="), as the save file's trailer uses.
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::span<const uint8_t> bytes);
    // Nothing when the text is not whole groups of four alphabet characters with at most two "=" at the
    // very end. Bits left over in the last character are ignored.
    static std::optional<std::vector<uint8_t>> Decode(std::u16string_view text);
};

}  // namespace game
