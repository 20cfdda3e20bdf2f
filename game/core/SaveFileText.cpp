#include "game/core/SaveFileText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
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

namespace {
// The hash of UTF-16 units fed one at a time: two chains over the even and the odd units, to the first
// unit that is 0.
struct StringHash {
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    bool odd = false;
    bool ended = false;

    void Feed(uint32_t unit) {
        if (ended || (ended = unit == 0)) return;
        uint32_t& h = odd ? h2 : h1;
        h = (h * 33) ^ unit;
        odd = !odd;
    }
    int32_t Value() const { return static_cast<int32_t>(h1 + h2 * 1566083941u); }
};
}  // namespace

int32_t SaveFileText::GetStringHash(std::u16string_view text) {
    StringHash hash;
    for (char16_t unit : text) hash.Feed(unit);
    return hash.Value();
}

std::string SaveFileText::HashTrailer(int32_t hash) {
    const auto bits = static_cast<uint32_t>(hash);
    const std::array<uint8_t, 4> bytes = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                                          static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    return Base64::Encode(bytes);
}

namespace {
// UTF-8 of U+0000 to U+00FF, two bytes for each (the second unused below U+0080) and their count.
struct Utf8OfUnit {
    std::array<char, 2> bytes;
    unsigned char length;
};
constexpr std::array<Utf8OfUnit, 256> kLatin1Utf8 = [] {
    std::array<Utf8OfUnit, 256> units{};
    for (uint32_t c = 0; c < 256; ++c)
        units[c] =
            c < 0x80
                ? Utf8OfUnit{{static_cast<char>(c), 0}, 1}
                : Utf8OfUnit{{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
    return units;
}();

// Eight bytes at a time: the scramble's loop then does nothing but scramble.
bool IsAscii(std::string_view text) {
    uint64_t seen = 0;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        seen |= word;
    }
    for (; i < text.size(); ++i) seen |= static_cast<unsigned char>(text[i]);
    return (seen & 0x8080808080808080ull) == 0;
}

// The record's JSON is ASCII, and an ASCII character with an ASCII table character added stays below
// U+00FF: one UTF-16 unit, and one or two bytes of UTF-8. That takes the scramble, the UTF-8 and the
// hash in one pass over the bytes, with no decoding. Nothing when a byte is not ASCII or is 0 (where
// the hash could end).
std::optional<std::string> ScrambleAscii(std::string_view json, std::string_view table) {
    if (json.find('\0') != std::string_view::npos || !IsAscii(json)) return std::nullopt;
    const size_t length = json.size(), period = table.size();
    // Two bytes a character at most. Both are written, the cut or the next character taking the
    // second where it is unused: that spares a branch the scramble makes unpredictable.
    std::string text(2 * length + SaveFileText::kTrailerLength, '\0');
    char* out = text.data();
    auto put = [&out](char c, char k) -> uint32_t {
        const auto unit =
            static_cast<unsigned char>(static_cast<unsigned char>(c) + static_cast<unsigned char>(k));
        const Utf8OfUnit& utf8 = kLatin1Utf8[unit];
        std::memcpy(out, utf8.bytes.data(), 2);
        out += utf8.length;
        return unit;
    };
    // The table's turns one after another, so that each character's table character is at its own
    // place; the hash's two chains take the units at even and at odd places of the whole text.
    uint32_t even = StringHash{}.h1, odd = StringHash{}.h2;
    for (size_t start = 0; start < length; start += period) {
        const char* in = json.data() + start;
        const size_t count = std::min(period, length - start);
        if (start & 1) std::swap(even, odd);  // this turn's even places are the text's odd ones
        size_t j = 0;
        for (; j + 1 < count; j += 2) {
            even = (even * 33) ^ put(in[j], table[j]);
            odd = (odd * 33) ^ put(in[j + 1], table[j + 1]);
        }
        if (j < count) even = (even * 33) ^ put(in[j], table[j]);
        if (start & 1) std::swap(even, odd);
    }
    text.resize(static_cast<size_t>(out - text.data()));
    text += SaveFileText::HashTrailer(StringHash{even, odd}.Value());
    return text;
}
}  // namespace

std::optional<std::string> SaveFileText::Write(const SaveData& record) {
    const std::optional<std::string> table = EncryptorDecryptor::key();
    if (!table) return std::nullopt;
    const std::string json = engine::ToJson(record);
    if (std::optional<std::string> text = ScrambleAscii(json, *table)) return text;
    // Any other text takes the conversions one after another.
    std::string text = TextEncoding::Utf32ToUtf8(
        EncryptorDecryptor::EncryptDecrypt(TextEncoding::Utf8ToUtf32(json), *table, false));
    text += HashTrailer(GetStringHash(TextEncoding::Utf8ToUtf16(text)));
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
