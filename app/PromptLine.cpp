/*
 * Builds an edited line of text from keys and raw bytes, one at a time. Feed sorts out decoded
 * keys and hands Enter and plain bytes to Take, which first runs them through the escape-sequence
 * states and treats what passes as text. Bytes from 0x80 up gather in partial_ until a UTF-8
 * character is complete and checked, so text_ holds whole characters. The state lasts between
 * calls, so a character or sequence may arrive in pieces.
 */
#include "app/PromptLine.h"

namespace app {

namespace {
constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kBell = 0x07;

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// 0 means the byte cannot start a character: a continuation byte, 0xC0 and 0xC1 (overlong forms of
// ASCII), or 0xF5 and up (past 0x10FFFF).
size_t LengthOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Needs a whole character of 2 to 4 bytes. E2 82 AC gives 0x2 << 12 | 0x02 << 6 | 0x2C = 0x20AC.
char32_t Decode(const std::string& s) {
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
        case 2:
            return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
        case 3:
            return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
        default:
            return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    }
}
}  // namespace

// partialLength_ can stay: it is read only while partial_ has bytes, and is set along with them.
void PromptLine::Clear() {
    text_.clear();
    partial_.clear();
    state_ = State::Text;
}

std::optional<std::string> PromptLine::FeedText(std::string_view bytes) {
    std::optional<std::string> line;
    for (char c : bytes)
        if (auto done = Feed(static_cast<unsigned char>(c))) line = std::move(done);
    return line;
}

std::optional<std::string> PromptLine::Feed(int key) {
    switch (key) {
        case kEnter:
            return Take('\n');
        case kBackspace:
            state_ = State::Text;
            EraseLast();
            return std::nullopt;
        case kOtherKey:
            return std::nullopt;
        default:
            // Checked before the cast, which would otherwise wrap 0x141 to 'A'.
            if (key < 0 || key > 0xFF) return std::nullopt;
            return Take(static_cast<unsigned char>(key));
    }
}

std::optional<std::string> PromptLine::Take(unsigned char b) {
    switch (state_) {
        case State::Escape:
            state_ = b == '[' ? State::Sequence
                     : b == 'O' ? State::OneMore
                     : b == ']' || b == 'P' || b == 'X' || b == '^' || b == '_' ? State::String
                     : b == kEscape ? State::Escape
                                    : State::Text;  // Alt with a key: both dropped
            // Escape is below 0x20 too, so it is named here to keep a second one waiting for its
            // sequence.
            if (b >= 0x20 || b == kEscape) return std::nullopt;
            state_ = State::Text;  // a control ends it and counts for itself
            break;
        case State::Sequence:
            if (b >= 0x20 && b <= 0x3F) return std::nullopt;  // parameters
            state_ = State::Text;
            if (b >= 0x40 && b <= 0x7E) return std::nullopt;  // the final byte
            break;
        case State::OneMore:
            state_ = State::Text;
            if (b >= 0x20) return std::nullopt;
            break;
        case State::String:
        case State::StringEscape:
            // A line break ends even an unterminated string, so Enter still works after one.
            if (b == '\r' || b == '\n') {
                state_ = State::Text;
                break;
            }
            if (b == kBell || (state_ == State::StringEscape && b == '\\')) state_ = State::Text;
            else state_ = b == kEscape ? State::StringEscape : State::String;
            return std::nullopt;
        case State::Text:
            break;
    }

    if (b >= 0x80) {
        if (Continuation(b) && !partial_.empty()) {
            partial_ += static_cast<char>(b);
            if (partial_.size() == partialLength_) {
                std::string whole = std::move(partial_);
                partial_.clear();
                char32_t c = Decode(whole);
                // Two-byte forms need no test, as LengthOf refuses the leads that would make them
                // overlong.
                bool overlong = (whole.size() == 3 && c < 0x800) || (whole.size() == 4 && c < 0x10000);
                bool surrogate = c >= 0xD800 && c <= 0xDFFF;
                if (c == 0x9B) state_ = State::Sequence;  // C1 forms of the escapes
                else if (c == 0x9D || c == 0x90 || c == 0x98 || c == 0x9E || c == 0x9F) state_ = State::String;
                else if (c >= 0xA0 && !overlong && !surrogate && c <= 0x10FFFF) AddCharacter(whole);
            }
        } else {
            partialLength_ = LengthOf(b);
            partial_ = partialLength_ ? std::string(1, static_cast<char>(b)) : std::string();
        }
        return std::nullopt;
    }
    partial_.clear();
    if (b == '\r' || b == '\n') {
        // An empty line comes back as an empty string, distinct from the nullopt of an unfinished
        // one.
        std::string line = std::move(text_);
        text_.clear();
        return line;
    }
    if (b == 0x7F || b == 0x08) EraseLast();
    else if (b == kEscape) state_ = State::Escape;
    else if (b >= 0x20) AddCharacter(std::string(1, static_cast<char>(b)));
    return std::nullopt;
}

void PromptLine::AddCharacter(const std::string& utf8) {
    // The limit counts bytes, and a character goes in whole or not at all: at 399, a two-byte one
    // is dropped but an ASCII one fits.
    if (text_.size() + utf8.size() <= kLongest) text_ += utf8;
}

void PromptLine::EraseLast() {
    while (!text_.empty() && Continuation(static_cast<unsigned char>(text_.back()))) text_.pop_back();
    // The loop has removed the continuation bytes; this takes the lead or ASCII byte. For C3 A9,
    // A9 goes first, then C3.
    if (!text_.empty()) text_.pop_back();
}

}  // namespace app
