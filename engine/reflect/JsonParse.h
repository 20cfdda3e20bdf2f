#pragma once
// The one way outside text (scene files, tables, settings, preferences, saves) becomes JSON. It never
// throws, and it bounds the nesting of arrays and objects, so that no reader of the value recurses
// without limit.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Far deeper than anything the game ships or writes (a dozen levels).
inline constexpr size_t kMaxJsonDepth = 100;

// The value, or a discarded one (is_discarded()) when the text is not JSON, with the reason in `error`
// when given: "parse error at line 1, column 9: ...", "nested deeper than 100 levels at line 2, column 7".
nlohmann::json ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine
