#pragma once
#include <optional>
#include <string>

namespace app {

// The line being typed at the prompt. Printable characters (UTF-8 too) are kept; control characters,
// escape sequences (cursor and function keys, pasted terminal codes, Alt with a key) and C1 controls
// are dropped rather than echoed or run. Enter finishes the line; backspace takes back a character.
class PromptLine {
public:
    // Keys a terminal library has already decoded, besides the bytes 0..255.
    static constexpr int kEnter = -1;
    static constexpr int kBackspace = -2;
    static constexpr int kOtherKey = -3;
    static constexpr size_t kLongest = 400;

    // The finished line when the key was Enter.
    std::optional<std::string> Feed(int key);
    // Every byte of a text in turn; the last line it finishes.
    std::optional<std::string> FeedText(std::string_view bytes);
    const std::string& Text() const { return text_; }
    void Clear();

private:
    enum class State { Text, Escape, Sequence, OneMore, String, StringEscape };
    std::optional<std::string> Take(unsigned char byte);
    void AddCharacter(const std::string& utf8);
    void EraseLast();

    State state_ = State::Text;
    std::string text_;
    std::string partial_;  // an unfinished UTF-8 character
    size_t partialLength_ = 0;
};

}  // namespace app
