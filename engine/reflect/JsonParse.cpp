#include "engine/reflect/JsonParse.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <cmath>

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

// The fast reader: a validating SIMD parse, then the value built straight into its final containers.
// It gives up (false) wherever its value could differ from the reference reader's below: any error,
// nesting past the bound, a negative zero (the text may have said "-0", an integer there) and escaped
// surrogates (the two readers may judge a lone one apart). The reference reader then reads the text,
// so values and messages are always its own.
class FastReader {
public:
    bool Read(std::string_view text, nlohmann::json& out) {
        if (MayHoldEscapedSurrogate(text)) return false;
        simdjson::dom::element root;
        if (Parser().parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return false;
        return Build(root, out, 0);
    }

private:
    static simdjson::dom::parser& Parser() {
        thread_local simdjson::dom::parser parser;
        return parser;
    }

    static bool MayHoldEscapedSurrogate(std::string_view text) {
        for (size_t at = text.find("\\u"); at != std::string_view::npos; at = text.find("\\u", at + 2)) {
            const char c = at + 2 < text.size() ? text[at + 2] : 'd';
            if (c == 'd' || c == 'D') return true;
        }
        return false;
    }

    bool Build(simdjson::dom::element e, nlohmann::json& out, size_t depth) {
        using Type = simdjson::dom::element_type;
        switch (e.type()) {
            case Type::OBJECT: {
                if (++depth > kMaxJsonDepth) return false;
                out = nlohmann::json(nlohmann::json::value_t::object);
                auto& members = out.get_ref<nlohmann::json::object_t&>();
                for (simdjson::dom::key_value_pair member : simdjson::dom::object(e))
                    if (!Build(member.value, members[std::string(member.key)], depth)) return false;
                return true;
            }
            case Type::ARRAY: {
                if (++depth > kMaxJsonDepth) return false;
                out = nlohmann::json(nlohmann::json::value_t::array);
                auto& items = out.get_ref<nlohmann::json::array_t&>();
                const simdjson::dom::array array(e);
                items.reserve(array.size());
                for (simdjson::dom::element item : array)
                    if (!Build(item, items.emplace_back(), depth)) return false;
                return true;
            }
            case Type::STRING:
                out = std::string(e.get_string().value_unsafe());
                return true;
            case Type::INT64: {
                // A number without a sign is unsigned to the reference reader.
                const int64_t value = e.get_int64().value_unsafe();
                if (value >= 0)
                    out = static_cast<uint64_t>(value);
                else
                    out = value;
                return true;
            }
            case Type::UINT64:
                out = e.get_uint64().value_unsafe();
                return true;
            case Type::DOUBLE: {
                const double value = e.get_double().value_unsafe();
                if (value == 0 && std::signbit(value)) return false;
                out = value;
                return true;
            }
            case Type::BOOL:
                out = e.get_bool().value_unsafe();
                return true;
            case Type::NULL_VALUE:
                out = nullptr;
                return true;
        }
        return false;
    }
};

}  // namespace

nlohmann::json ParseJson(std::string_view text, std::string* error) {
    if (nlohmann::json fast; FastReader().Read(text, fast)) return fast;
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
