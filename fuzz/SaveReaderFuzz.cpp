// Feeds the save-file reader with arbitrary file contents. Each input is read twice: as the bytes of a
// save file, and as the JSON inside one, sealed with the right hash so that the record reader is reached
// past the hash check. Whatever reads must write back to a file that reads as the same record.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/core/EncryptorDecryptor.h"
#include "game/core/SaveFileText.h"
#include "game/core/TextEncoding.h"

namespace {

void CheckRoundTrip(const std::optional<game::SaveData>& record) {
    if (!record) return;
    const std::optional<std::string> text = game::SaveFileText::Write(*record);
    if (!text) std::abort();
    const std::optional<game::SaveData> again = game::SaveFileText::Read(*text, "rewritten");
    if (!again || !(*again == *record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Settings::OpenDefaults();
        return true;
    }();
    (void)ready;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // As a file: decoded as reading from disk does, then checked and parsed.
    CheckRoundTrip(game::SaveFileText::Read(engine::File::DecodeText(bytes), "fuzz"));

    // As the JSON inside a file.
    const std::string json = engine::File::DecodeText(bytes);
    const std::string scrambled = *game::EncryptorDecryptor::EncryptDecrypt(json, false);
    const std::string sealed = scrambled + game::SaveFileText::HashTrailer(game::SaveFileText::GetStringHash(
                                               game::TextEncoding::Utf8ToUtf16(scrambled)));
    CheckRoundTrip(game::SaveFileText::Read(sealed, "fuzz"));
    return 0;
}
