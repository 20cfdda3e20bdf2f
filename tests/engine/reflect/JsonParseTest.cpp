#include "engine/reflect/JsonParse.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"

namespace {

using engine::kMaxJsonDepth;
using engine::ParseJson;

std::string Nested(size_t depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(JsonParse, MalformedTextIsOneReasonNeverAThrow) {
    struct Case {
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {Nested(kMaxJsonDepth + 1), "nested deeper than 100 levels at line 1, column 101"},
        {"{\"a\":\n  " + std::string(200000, '{'), "nested deeper than 100 levels at line 2, column 102"},
        {R"({"x": 1e400})", "number overflow parsing '1e400'"},
        {R"({"x": )", "parse error at line 1, column 7"},
        {"", "parse error at line 1, column 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(ParseJson(c.text, &error).is_discarded()) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
}

TEST(JsonParse, TheBoundCountsOnlyArraysAndObjects) {
    std::string error;
    EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth), &error).is_discarded()) << error;
    // Brackets inside strings, escaped quotes among them, are text.
    const std::string text = Nested(kMaxJsonDepth, "\"\\\"" + std::string(500, '[') + "\"");
    EXPECT_FALSE(ParseJson(text, &error).is_discarded()) << error;
}

struct Holder {
    std::vector<std::vector<int>> rows;
    template <class V>
    void Reflect(V& v) {
        v("rows", rows);
    }
};

TEST(JsonParse, RecordReadersGetTheBoundToo) {
    Holder h;
    engine::JsonReadContext ctx;
    EXPECT_FALSE(engine::FromJson("{\"rows\": " + Nested(100000) + "}", h, &ctx));
    ASSERT_EQ(ctx.errors.size(), 1u);
    EXPECT_NE(ctx.errors[0].find("nested deeper than"), std::string::npos) << ctx.errors[0];
}

}  // namespace
