#include "engine/reflect/JsonParse.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::string Position(std::string_view text, size_t at) {
    const std::string_view before = text.substr(0, at);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lastNewline = before.rfind('\n');
    const size_t column = lastNewline == std::string_view::npos ? at + 1 : at - lastNewline;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the nesting first goes past the bound, or npos. Brackets count only outside strings; text that
// is not JSON at all is left to the parser.
size_t TooDeepAt(std::string_view text) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

nlohmann::json Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, std::string* error) {
    if (const size_t at = TooDeepAt(text); at != std::string_view::npos)
        return Fail(error, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at " +
                               Position(text, at));
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // what() is "[json.exception.parse_error.101] parse error at line 1, column 9: ..."; the part
        // after the tag carries the position.
        std::string_view what = e.what();
        if (auto tagEnd = what.find("] "); what.starts_with('[') && tagEnd != std::string_view::npos)
            what.remove_prefix(tagEnd + 2);
        return Fail(error, std::string(what));
    } catch (const std::exception& e) {
        return Fail(error, std::string("parse error: ") + e.what());
    }
}

}  // namespace engine
