/*
 * Checks a text scrambler that adds the characters of a 202-character table to the text and takes
 * them off again when the flag is true. The table is read from the settings, so the fixture opens
 * the default settings before a test and resets them afterwards. One overload takes UTF-8 text and
 * fetches the table itself, giving no value when the table is refused; the other works on UTF-32
 * text with a table passed in.
 */
#include "game/core/EncryptorDecryptor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/Json.h"
#include "game/core/TextEncoding.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace game;

namespace {

struct EncryptorDecryptorTest : ::testing::Test {
    void SetUp() override { Settings::OpenDefaults(); }
    void TearDown() override { Settings::Reset(); }
    static std::string Table() { return *EncryptorDecryptor::key(); }
};

TEST_F(EncryptorDecryptorTest, TheShippedTableIs202AsciiCharacters) {
    const std::optional<std::string> table = EncryptorDecryptor::key();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 202u);
    for (char c : *table) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST_F(EncryptorDecryptorTest, AsciiTextGetsTheTableAddedCharacterByCharacterRepeatingEvery202) {
    const std::string table = Table();
    std::string text;
    // Runs through the 94 characters from space to '}'. With 450 of them the table is used twice
    // in full and then up to index 45, so a wrong repeat length would show.
    for (int i = 0; i < 450; ++i) text += static_cast<char>(' ' + i % 94);
    const std::u32string scrambled =
        TextEncoding::Utf8ToUtf32(*EncryptorDecryptor::EncryptDecrypt(text, false));
    ASSERT_EQ(scrambled.size(), text.size());
    for (size_t n = 0; n < text.size(); ++n) {
        // The sum is at most 125 + 127 = 252, so it fits one byte and needs no wrap here.
        ASSERT_EQ(scrambled[n], static_cast<char32_t>(text[n] + table[n % 202])) << n;
    }
}

TEST_F(EncryptorDecryptorTest, EachByteOfACharacterChangesOnItsOwnWithoutCarry) {
    const std::string table = Table();
    const auto k0 = static_cast<unsigned char>(table[0]);
    // U+00FF wraps within its low byte instead of carrying into U+01xx; unscrambling wraps back.
    const std::u32string in = {U'\u00FF', U'\U0001F600'};
    const std::u32string out = EncryptorDecryptor::EncryptDecrypt(in, table, false);
    EXPECT_EQ(out[0], static_cast<char32_t>((0xFF + k0) & 0xFF));
    // The low byte of 0x1F600 is 0x00, so adding an ASCII value cannot pass 0xFF and a plain sum
    // is the expected result.
    EXPECT_EQ(out[1], static_cast<char32_t>(0x1F600 + static_cast<unsigned char>(table[1])));
    EXPECT_EQ(EncryptorDecryptor::EncryptDecrypt(out, table, true), in);
}

TEST_F(EncryptorDecryptorTest, UnscramblingGivesBackAnyText) {
    const std::string texts[] = {"", "{\"level\":3}", "Kor\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC",
                                 std::string(1000, '}')};
    for (const std::string& text : texts) {
        const std::optional<std::string> scrambled = EncryptorDecryptor::EncryptDecrypt(text, false);
        ASSERT_TRUE(scrambled);
        // Empty text scrambles to empty text, so only the others can be expected to differ.
        if (!text.empty()) {
            EXPECT_NE(*scrambled, text);
        }
        EXPECT_EQ(EncryptorDecryptor::EncryptDecrypt(*scrambled, true), text);
    }
}

TEST_F(EncryptorDecryptorTest, ATableThatIsNot202AsciiCharactersIsRefused) {
    testsupport::TempFolder folder;
    const std::string ascii201(201, 'a');
    // The lengths are 0, 201, 203 and 202 bytes. The last one has the right length, but its final
    // two bytes encode one non-ASCII character, so it fails on the ASCII condition alone.
    const std::string tables[] = {"", ascii201, ascii201 + "ab", std::string(200, 'a') + "\xC3\xA9"};
    for (const std::string& table : tables) {
        std::string json;
        AppendJsonString(json, table);
        ASSERT_TRUE(File::WriteAllText(folder / "settings.json", "{\"saveScrambleTable\":" + json + "}"));
        ASSERT_TRUE(Settings::Open(folder / "settings.json"));
        LogCapture log;
        EXPECT_EQ(EncryptorDecryptor::key(), std::nullopt) << table.size();
        EXPECT_EQ(EncryptorDecryptor::EncryptDecrypt("{}", false), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"saveScrambleTable\" must be 202 ASCII characters"));
        // The same rule stops the program's start.
        Settings::AddRule(EncryptorDecryptor::kKeySetting, EncryptorDecryptor::KeyProblem);
        ASSERT_EQ(Settings::Problems().size(), 1u);
        EXPECT_EQ(
            Settings::Problems()[0].find(folder / "settings.json" + ": \"saveScrambleTable\" must be 202"),
            0u);
    }
    Settings::OpenDefaults();
    EXPECT_TRUE(Settings::Problems().empty());
}

}  // namespace
