/*
 * Holds ParseJson to two promises: malformed text comes back as a discarded value with one
 * readable reason, and accepted text gives the same values as nlohmann::json::parse. Nested builds
 * bracket towers at and past kMaxJsonDepth, so the depth bound is tried from both sides, and
 * SameKinds catches differences in number kind that dumped text can hide. The last test goes
 * through FromJson and a reflected record, where the same bound must surface as an error in the
 * context.
 */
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
    // The bound is inclusive: exactly kMaxJsonDepth levels still parse.
    EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth), &error).is_discarded()) << error;
    // Brackets inside strings, escaped quotes among them, are text.
    const std::string text = Nested(kMaxJsonDepth, "\"\\\"" + std::string(500, '[') + "\"");
    EXPECT_FALSE(ParseJson(text, &error).is_discarded()) << error;
}

// Every value is the one the reference reader gives, to the kind of each number and the bytes of each
// string, whichever way the text is read.
bool SameKinds(const nlohmann::json& a, const nlohmann::json& b) {
    // type() tells signed, unsigned and floating numbers apart, which == on two JSON numbers does
    // not.
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        // Equal sizes, checked above, keep ib from running past its end.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !SameKinds(*ia, *ib)) return false;
    } else if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameKinds(a[i], b[i])) return false;
    }
    // Scalar values are not compared here; the caller matches their dumped text.
    return true;
}

TEST(JsonParse, ValuesAreTheReferenceReadersToTheKindOfEachNumber) {
    // The last text puts an object inside 99 arrays, which lands exactly on the bound.
    const std::string texts[] = {
        R"({"b": 1, "a": [0, -0, -1, 2.5, -0.0, 1e2, 18446744073709551615, -9223372036854775808]})",
        R"([99999999999999999999999, -99999999999999999999999, 1e-400, -1e-400, 0.1, 5e-324])",
        R"({"same": 1, "same": "last", "": null, "t": true, "f": false})",
        R"(["\u00b7 \t \" \\ \/ \n", "\ud83d\ude00", "\\ud800", "Kez the Rat"])",
        "\xEF\xBB\xBF{\"after a mark\": 1}",
        " \n [ ] ",
        Nested(kMaxJsonDepth - 1, "{}"),
    };
    for (const std::string& text : texts) {
        std::string error;
        const nlohmann::json read = ParseJson(text, &error);
        const nlohmann::json reference = nlohmann::json::parse(text);
        EXPECT_EQ(read.dump(), reference.dump()) << text << " " << error;
        EXPECT_TRUE(SameKinds(read, reference)) << text;
    }
    // Refused by either reader.
    for (const std::string text : {R"(["\ud800"])", "[\"a\x01\"]", "[\"\xC3\"]", "[1,]", "{\"a\" 1}", "[] []"}) {
        std::string error;
        EXPECT_TRUE(ParseJson(text, &error).is_discarded()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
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
