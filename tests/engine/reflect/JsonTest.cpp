/*
 * Checks that reflected records survive the trip to JSON text and back, and that reading reports
 * its problems by field path. A record's Reflect hands its fields by name to a visitor, and
 * ToJson, FromJson and FieldTexts all work through it, so the order of those calls fixes the order
 * of written members and of reported problems. Findings gather in a JsonReadContext: strict
 * reading makes them errors, while lenient reading passes over unknown members and turns a badly
 * typed field into a warning. References are not resolved on reading; they queue up in the context
 * as requests for a later step.
 */
#include "engine/reflect/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/object/Math.h"
#include "engine/object/Object.h"
#include "engine/platform/Log.h"

namespace {

enum class Rarity : int32_t { Common = 0, Rare = 1, Epic = 2 };
// Has no ENGINE_ENUM_NAMES, so even strict reading refuses the text "A" for it. The uint8_t base
// gives it the range 0 to 255.
enum class Plain : uint8_t { A, B };

}  // namespace

// Strict reading takes these names as well as numbers. Writing uses the number, so Epic comes out
// as 2.
ENGINE_ENUM_NAMES(Rarity, {Rarity::Common, "Common"}, {Rarity::Rare, "Rare"}, {Rarity::Epic, "Epic"});

namespace {

using engine::FromJson;
using engine::JsonReadContext;
using engine::ToJson;
using Strings = std::vector<std::string>;

// Two unrelated Object types, so that a reference request for one can be seen to refuse the other.
struct Target : engine::Object {};
struct Other : engine::Object {};

struct Effect {
    int32_t value = 0;
    std::string kind;
    template <class V>
    void Reflect(V& v) {
        v("value", value);
        v("kind", kind);
    }
};

struct Level {
    int32_t cost = 0;
    std::shared_ptr<Effect> effect;
    template <class V>
    void Reflect(V& v) {
        v("cost", cost);
        v("effect", effect);
    }
};

// The shared test record. Many tests read text into a fresh one and rely on these defaults to tell
// an untouched field from one that was read, so a changed default can break expectations far from
// here.
struct Everything {
    bool flag = false;
    int8_t tiny = 0;
    uint8_t byte = 0;
    uint16_t small = 0;
    int32_t count = 0;
    int64_t big = 0;
    uint64_t huge = 0;
    float ratio = 0;
    double precise = 0;
    Rarity rarity = Rarity::Common;
    Plain plain = Plain::A;
    std::string name;
    std::vector<int32_t> ids;
    // std::vector<bool> packs its bits and hands out proxies instead of bool references, so the
    // reader and writer cannot treat it like the other lists.
    std::vector<bool> flags;
    std::vector<std::string> tags;
    std::vector<float> samples;
    std::optional<std::vector<int32_t>> maybe;
    std::vector<Level> levels;
    std::vector<std::shared_ptr<Effect>> effects;
    std::shared_ptr<Effect> effect;
    engine::Vector3 position;
    engine::Ref<Target> target;
    template <class V>
    void Reflect(V& v) {
        // Warnings and errors come out in the order of these calls, not the order of the text.
        // Moving a line changes the expected lists in the tests below.
        v("flag", flag);
        v("tiny", tiny);
        v("byte", byte);
        v("small", small);
        v("count", count);
        v("big", big);
        v("huge", huge);
        v("ratio", ratio);
        v("precise", precise);
        v("rarity", rarity);
        v("plain", plain);
        v("name", name);
        v("ids", ids);
        v("flags", flags);
        v("tags", tags);
        v("samples", samples);
        v("maybe", maybe);
        v("levels", levels);
        v("effects", effects);
        v("effect", effect);
        v("position", position);
        v("target", target);
    }
};

// Strict reading is opt-in: a default JsonReadContext is lenient.
JsonReadContext Strict() {
    JsonReadContext ctx;
    ctx.strict = true;
    return ctx;
}

TEST(Json, RoundTripsEveryFieldKind) {
    // The integers sit at the ends of their ranges, where a detour through a narrower or floating
    // type would lose digits. target stays unset and is written as null.
    Everything a;
    a.flag = true;
    a.tiny = -128;
    a.byte = 255;
    a.small = 65535;
    a.count = std::numeric_limits<int32_t>::min();
    a.big = std::numeric_limits<int64_t>::min();
    a.huge = std::numeric_limits<uint64_t>::max();
    a.ratio = 0.1f;
    a.precise = 0.1;
    a.rarity = Rarity::Epic;
    a.plain = Plain::B;
    a.name = "quote\" back\\ tab\t nul\x01 é 日本 😀";
    a.ids = {3, -1, 0};
    a.flags = {true, false, true};
    a.tags = {"", "x"};
    // Floats that trip a careless writer: negative zero, the largest and smallest, and the one value
    // whose shortest text does not survive being parsed as a double.
    a.samples = {-0.0f,
                 std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::denorm_min(),
                 7.038531e-26f,
                 -7.038531e-26f,
                 16777216.0f,
                 1e-7f};
    // Set but empty, which has to come back as an empty list and not as an absent one.
    a.maybe = std::vector<int32_t>{};
    // Null and filled pointers side by side, so a null must hold its place in the list without
    // shifting the record after it.
    a.levels = {Level{1, nullptr}, Level{2, std::make_shared<Effect>(Effect{5, "burn"})}};
    a.effects = {nullptr, std::make_shared<Effect>(Effect{-4, "heal"})};
    a.effect = std::make_shared<Effect>(Effect{9, "x"});
    a.position = {1.5f, -2, 1e20f};

    const std::string text = ToJson(a);
    Everything b;
    JsonReadContext ctx = Strict();
    // Read strictly, so a member that was written under a name the reader does not take would fail
    // here.
    ASSERT_TRUE(FromJson(text, b, &ctx)) << text << "\n" << testing::PrintToString(ctx.errors);
    EXPECT_TRUE(ctx.warnings.empty());

    EXPECT_EQ(ToJson(b), text);  // stable: the save's bytes do not drift across loads
    EXPECT_EQ(engine::FieldTexts(b), engine::FieldTexts(a));
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.big, a.big);
    EXPECT_EQ(b.huge, a.huge);
    ASSERT_EQ(b.samples.size(), a.samples.size());
    // Bits are compared because == holds -0.0f and 0.0f to be equal and would miss a lost sign.
    for (size_t i = 0; i < a.samples.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(b.samples[i]), std::bit_cast<uint32_t>(a.samples[i])) << i;
    EXPECT_EQ(b.precise, 0.1);
    ASSERT_TRUE(b.maybe.has_value());
    EXPECT_TRUE(b.maybe->empty());
    EXPECT_EQ(b.levels[0].effect, nullptr);
    ASSERT_NE(b.levels[1].effect, nullptr);
    EXPECT_EQ(b.levels[1].effect->kind, "burn");
    EXPECT_EQ(b.effects[0], nullptr);
    EXPECT_NE(b.effects[1], a.effects[1]);  // a new record, not the writer's
    EXPECT_EQ(b.effects[1]->value, -4);
    EXPECT_EQ(b.position, a.position);
}

// Its defaults are the expected output of several tests: the exact text in
// WritesCompactInDeclarationOrder, the leaves in FieldTextsListEveryLeaf, and the fallback values
// 1 and 2 in LayeredFieldsReadTheSceneOverItsTable. Change them together.
struct Small {
    // Sorts last by name but is visited first, so sorted output would show at once.
    int32_t zeta = 1;
    float whole = 2;
    float half = 0.5f;
    Rarity rarity = Rarity::Epic;
    std::string text = "a\"b\\c\n";
    // An optional without a value is left out of the text, unlike the null pointer below, which is
    // written as null.
    std::optional<std::vector<int32_t>> absent;
    std::optional<std::vector<int32_t>> empty = std::vector<int32_t>{};
    std::vector<Effect> list{Effect{3, "k"}};
    std::shared_ptr<Effect> none;
    engine::Vector2 at{-1, 0.25f};
    template <class V>
    void Reflect(V& v) {
        v("zeta", zeta);
        v("whole", whole);
        v("half", half);
        v("rarity", rarity);
        v("text", text);
        v("absent", absent);
        v("empty", empty);
        v("list", list);
        v("none", none);
        v("at", at);
    }
};

TEST(Json, WritesCompactInDeclarationOrder) {
    EXPECT_EQ(ToJson(Small{}),
              R"({"zeta":1,"whole":2,"half":0.5,"rarity":2,"text":"a\"b\\c\u000a","empty":[],)"
              R"("list":[{"value":3,"kind":"k"}],"none":null,"at":{"x":-1,"y":0.25}})");
}

// Lists of flags and integers are written into room made for their longest items: each width's
// extremes must fit it.
struct Lists {
    std::vector<bool> flags{true, false, false, true};
    // Eight-bit integers are character types on the usual platforms, so a careless append would
    // write a character where -128 is wanted.
    std::vector<int8_t> tiny{std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max()};
    std::vector<uint8_t> byte{0, std::numeric_limits<uint8_t>::max()};
    std::vector<int16_t> small{std::numeric_limits<int16_t>::min()};
    std::vector<uint32_t> wide{std::numeric_limits<uint32_t>::max()};
    std::vector<int32_t> count{std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max()};
    std::vector<int64_t> big{std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    std::vector<uint64_t> huge{std::numeric_limits<uint64_t>::max()};
    std::vector<Rarity> rarities{Rarity::Epic, Rarity::Common};
    // An empty list still has to close properly, with no trailing comma to take back.
    std::vector<int32_t> none;
    template <class V>
    void Reflect(V& v) {
        v("flags", flags);
        v("tiny", tiny);
        v("byte", byte);
        v("small", small);
        v("wide", wide);
        v("count", count);
        v("big", big);
        v("huge", huge);
        v("rarities", rarities);
        v("none", none);
    }
};

TEST(Json, ListsOfFlagsAndIntegersWriteEveryWidthsExtremes) {
    EXPECT_EQ(ToJson(Lists{}),
              R"({"flags":[true,false,false,true],"tiny":[-128,127],"byte":[0,255],"small":[-32768],)"
              R"("wide":[4294967295],"count":[-2147483648,0,2147483647],)"
              R"("big":[-9223372036854775808,9223372036854775807],"huge":[18446744073709551615],)"
              R"("rarities":[2,0],"none":[]})");
}

TEST(Json, EscapesStringsAndRepairsInvalidUtf8) {
    struct Case {
        std::string in, json, readBack;
    };
    // U+FFFD, the replacement character, in UTF-8.
    const std::string fffd = "\xEF\xBF\xBD";
    // Each invalid byte gets its own replacement: the stub E6 97 gives two, the encoded surrogate
    // ED A0 80 three. The slash is left unescaped. The NUL row passes a length because a plain
    // literal would end at the NUL, and "b" is added separately because \xffb would be read as one
    // longer hex escape.
    const Case cases[] = {
        {"plain", R"("plain")", "plain"},
        {"\"\\/", R"("\"\\/")", "\"\\/"},
        {"\n\t\x1f\x7f", "\"\\u000a\\u0009\\u001f\x7f\"", "\n\t\x1f\x7f"},  // DEL is not a control char
        {std::string("a\0b", 3), R"("a\u0000b")", std::string("a\0b", 3)},
        {"é日😀", "\"é日😀\"", "é日😀"},
        {std::string("a\xff") + "b", "\"a" + fffd + "b\"", "a" + fffd + "b"},
        {"\xe6\x97", "\"" + fffd + fffd + "\"", fffd + fffd},                    // cut short
        {"\xed\xa0\x80", "\"" + fffd + fffd + fffd + "\"", fffd + fffd + fffd},  // a surrogate
        {"\xc0\xaf", "\"" + fffd + fffd + "\"", fffd + fffd},                    // overlong
    };
    for (const auto& c : cases) {
        std::string out;
        // Appends the quoted form, quotes included, so the result can be pasted below as a
        // member's value.
        engine::AppendJsonString(out, c.in);
        EXPECT_EQ(out, c.json) << testing::PrintToString(c.in);
        Effect e;
        EXPECT_TRUE(FromJson("{\"kind\":" + out + "}", e)) << out;
        // For repaired input this differs from what went in: the replacement characters are what
        // is read back.
        EXPECT_EQ(e.kind, c.readBack);
    }
}

// One bad number stands alone and one sits in a list, so the warnings must show both path forms, f
// and d[1].
struct Floats {
    float f = std::numeric_limits<float>::quiet_NaN();
    std::vector<double> d{1, std::numeric_limits<double>::infinity()};
    template <class V>
    void Reflect(V& v) {
        v("f", f);
        v("d", d);
    }
};

TEST(Json, NonFiniteNumbersWriteAsZeroWithWarning) {
    engine::LogCapture log;
    // Zero keeps the text valid JSON and keeps the list's length, so later items do not move.
    EXPECT_EQ(ToJson(Floats{}), R"({"f":0,"d":[1,0]})");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "JSON: f: NaN has no JSON form, written as 0");
    EXPECT_EQ(log.Lines()[1].text, "JSON: d[1]: infinity has no JSON form, written as 0");
}

TEST(Json, OptionalArraysTellAbsentFromEmpty) {
    struct Case {
        const char* text;
        std::optional<std::vector<int32_t>> expected;
    };
    const Case cases[] = {
        {R"({})", std::nullopt},
        {R"({"maybe":null})", std::nullopt},
        {R"({"maybe":[]})", std::vector<int32_t>{}},
        {R"({"maybe":[1,2]})", std::vector<int32_t>{1, 2}},
    };
    // Goes both ways: null and a missing member both read as no value, and no value then writes no
    // member. An input of null therefore does not come back as null.
    for (const auto& c : cases) {
        Everything e;
        // Without a context the reading is lenient and the return value is the only report.
        ASSERT_TRUE(FromJson(c.text, e)) << c.text;
        EXPECT_EQ(e.maybe, c.expected) << c.text;
        EXPECT_EQ(ToJson(e).find("\"maybe\"") != std::string::npos, c.expected.has_value()) << c.text;
    }
}

TEST(Json, LenientIgnoresUnknownAndKeepsWhatIsMissingOrWrong) {
    // Values other than the defaults, so a field that was kept can be told from one that was
    // reset.
    Everything e;
    e.count = 7;
    e.name = "kept";
    e.ids = {1, 2};
    e.position = {1, 2, 3};
    JsonReadContext ctx;
    // The first five members match no field and have different shapes, nested ones included;
    // lenient reading skips them without a warning. The rest mix wrong types with good values, to
    // show that one bad field does not stop the others.
    const char* text = R"({"later":{"a":[1]},"gone":[null],"old":"x","z":null,"n":1.5,
        "count":"many","name":5,"ids":{},"position":[1],"flags":[true,"no"],"rarity":"Rare",
        "flag":true,"tags":["a"]})";
    ASSERT_TRUE(FromJson(text, e, &ctx)) << testing::PrintToString(ctx.errors);
    EXPECT_TRUE(ctx.errors.empty());
    // In declaration order, whatever the order of the text.
    EXPECT_EQ(ctx.warnings, (Strings{
                                "count: expected an integer, got string",
                                "rarity: expected an integer, got string",  // names are for content files
                                "name: expected a string, got number",
                                "ids: expected an array, got object",
                                "flags[1]: expected a boolean, got string",
                                "position: expected an object, got array",
                            }));
    EXPECT_EQ(e.count, 7);
    EXPECT_EQ(e.name, "kept");
    // A value that is not an array leaves the old list whole; it is not emptied first.
    EXPECT_EQ(e.ids, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(e.position, (engine::Vector3{1, 2, 3}));
    // A bad item does not reject its list: the list keeps its length of two and the item stays at
    // false.
    EXPECT_EQ(e.flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(e.rarity, Rarity::Common);
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.tags, Strings{"a"});
}

TEST(Json, SharedRecordsAreReplacedNotEdited) {
    Level level;
    // This second owner keeps the old record alive, so it can be inspected after the read and its
    // address cannot be reused by the new one.
    auto old = std::make_shared<Effect>(Effect{1, "old"});
    level.effect = old;
    ASSERT_TRUE(FromJson(R"({"effect":{"value":5}})", level));
    EXPECT_NE(level.effect, old);
    EXPECT_EQ(old->value, 1);  // whoever else holds it sees no change
    EXPECT_EQ(level.effect->value, 5);
    // The text gives no kind, and the result is empty rather than "old": the new record starts
    // from Effect's defaults, not from a copy of the record it replaces.
    EXPECT_EQ(level.effect->kind, "");
    ASSERT_TRUE(FromJson(R"({"effect":null})", level));
    EXPECT_EQ(level.effect, nullptr);
}

// One problem per row: the strict message, and what lenient mode makes of the same text.
TEST(Json, ProblemsNameTheFieldPath) {
    // What lenient reading makes of a problem: a warning, silence, or failure. Only a top level
    // that is not an object fails, since then there are no fields to read.
    enum Lenient { Warning, Ignored, Error };
    struct Case {
        const char* text;
        const char* message;
        Lenient lenient;
        // Needed for the Rarity rows: lenient reading does not take names, so its message speaks
        // only of an integer.
        const char* lenientMessage = nullptr;  // when it differs
    };
    // The faults in levels sit at index 2 after two empty records, so the path has to count items.
    // The range rows step just outside: 2147483648 is one past the int32_t maximum, and 1e39 is
    // beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {R"({"cuont":1})", "cuont: unknown member", Ignored},
        {R"({"levels":[{},{},{"effect":{"valeu":1}}]})", "levels[2].effect.valeu: unknown member", Ignored},
        {R"({"position":{"x":1,"w":2}})", "position.w: unknown member", Ignored},
        {R"({"target":{"ref":"A","compnent":"B"}})", "target.compnent: unknown member", Ignored},
        {R"({"levels":[{},{},{"effect":{"value":"x"}}]})",
         "levels[2].effect.value: expected an integer, got string", Warning},
        {R"({"count":2.5})", "count: expected an integer, got 2.5", Warning},
        {R"({"count":2147483648})", "count: 2147483648 is out of range [-2147483648, 2147483647]", Warning},
        {R"({"byte":-1})", "byte: -1 is out of range [0, 255]", Warning},
        {R"({"plain":300})", "plain: 300 is out of range [0, 255]", Warning},
        {R"({"ratio":1e39})", "ratio: 1e+39 is out of range for a float", Warning},
        {R"({"ratio":true})", "ratio: expected a number, got boolean", Warning},
        {R"({"rarity":"Mythic"})", "rarity: \"Mythic\" is not a member name", Warning,
         "rarity: expected an integer, got string"},
        {R"({"rarity":false})", "rarity: expected an integer or a member name, got boolean", Warning,
         "rarity: expected an integer, got boolean"},
        {R"({"plain":"A"})", "plain: expected an integer, got string", Warning},
        {R"({"flag":1})", "flag: expected a boolean, got number", Warning},
        {R"({"ids":[1,"2"]})", "ids[1]: expected an integer, got string", Warning},
        {R"({"maybe":{}})", "maybe: expected an array, got object", Warning},
        {R"({"effect":5})", "effect: expected an object or null, got number", Warning},
        {R"({"target":"Canvas"})", "target: expected a reference or null, got string", Warning},
        {R"({"target":{}})", "target: missing member \"ref\"", Warning},
        {R"({"target":{"ref":1}})", "target.ref: expected a string, got number", Warning},
        {R"([1])", "expected an object, got array", Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Everything strictRecord;
        JsonReadContext strict = Strict();
        // Failure does not roll the record back: what could be read stays in it, which the
        // comparison of the two records at the end depends on.
        EXPECT_FALSE(FromJson(c.text, strictRecord, &strict));
        EXPECT_EQ(strict.errors, Strings{c.message});
        EXPECT_TRUE(strict.warnings.empty());

        Everything lenientRecord;
        JsonReadContext lenient;
        EXPECT_EQ(FromJson(c.text, lenientRecord, &lenient), c.lenient != Error);
        // Ignored rows expect both lists to be empty, so the message is used only for Warning and
        // Error.
        const Strings none, one{c.lenientMessage ? c.lenientMessage : c.message};
        EXPECT_EQ(lenient.errors, c.lenient == Error ? one : none);
        EXPECT_EQ(lenient.warnings, c.lenient == Warning ? one : none);
        // Both modes keep the same values; they differ only in what they report.
        EXPECT_EQ(ToJson(lenientRecord), ToJson(strictRecord));
    }
}

TEST(Json, PathsStartWithTheCallersPrefix) {
    Everything e;
    JsonReadContext ctx = Strict();
    // Starts from a parsed value instead of text. The prefix is joined to the field path with a
    // dot, and tags is reported ahead of position because Everything visits it first.
    engine::ReadJsonFields(nlohmann::json::parse(R"({"position":{"y":"up"},"tags":[1]})"), e, ctx,
                           "Canvas/Bar.Image");
    EXPECT_EQ(ctx.errors, (Strings{"Canvas/Bar.Image.tags[0]: expected a string, got number",
                                   "Canvas/Bar.Image.position.y: expected a number, got string"}));
}

TEST(Json, EnumsReadNamesOnlyWhenStrict) {
    struct Case {
        const char* text;
        bool strict;
        Rarity expected;
        bool ok;
    };
    // In the last row the name is refused, but leniently: the call still succeeds and rarity keeps
    // its default, Common.
    const Case cases[] = {
        {R"({"rarity":"Rare"})", true, Rarity::Rare, true},
        {R"({"rarity":1})", true, Rarity::Rare, true},
        {R"({"rarity":7})", true, Rarity{7}, true},  // a value without a member is still a value
        {R"({"rarity":1})", false, Rarity::Rare, true},
        {R"({"rarity":"Rare"})", false, Rarity::Common, true},
    };
    for (const auto& c : cases) {
        Everything e;
        JsonReadContext ctx;
        ctx.strict = c.strict;
        EXPECT_EQ(FromJson(c.text, e, &ctx), c.ok) << c.text;
        EXPECT_EQ(e.rarity, c.expected) << c.text << " strict " << c.strict;
    }
}

TEST(Json, IntegersMustFitTheFieldWidth) {
    struct Case {
        const char* text;
        // Whether the value can be held exactly. A number written as 3.0 or 1e3 is whole and fits
        // count; 1e10 is whole but too large, and -0.5 has a fraction.
        bool fits;
    };
    // Each text names one field; a value that does not fit leaves the sentinel 42 in place.
    const Case cases[] = {
        {R"({"count":2147483647})", true},
        {R"({"count":-2147483648})", true},
        {R"({"count":2147483648})", false},
        {R"({"count":-2147483649})", false},
        {R"({"count":3.0})", true},
        {R"({"count":1e3})", true},
        {R"({"count":1e10})", false},
        {R"({"count":-0.5})", false},
        {R"({"big":-9223372036854775808})", true},
        {R"({"big":9223372036854775807})", true},
        {R"({"big":9223372036854775808})", false},
        {R"({"big":9.3e18})", false},
        {R"({"huge":18446744073709551615})", true},
        {R"({"huge":-1})", false},
        {R"({"tiny":-128})", true},
        {R"({"tiny":128})", false},
        {R"({"small":65536})", false},
    };
    for (const auto& c : cases) {
        Everything e;
        // The sentinel passes through tiny first, so it has to fit in int8_t. It also differs from
        // the default 0 and from the values in the texts.
        e.count = e.big = e.tiny = 42;
        e.huge = e.small = 42;
        JsonReadContext ctx = Strict();
        const bool ok = FromJson(c.text, e, &ctx);
        EXPECT_EQ(ok, c.fits) << c.text;
        const nlohmann::json parsed = nlohmann::json::parse(c.text);
        // Relies on each text having exactly one member: its key names the field to look up.
        const std::string name = parsed.begin().key();
        const nlohmann::json value = parsed.begin().value();
        // Looking the field up by name in its text form lets one check serve fields of different
        // widths.
        const auto texts = engine::FieldTexts(e);
        const auto it =
            std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == name; });
        ASSERT_NE(it, texts.end());
        // Compared as JSON numbers, not as text, so 1e3 in the input equals the 1000 that the
        // field writes.
        EXPECT_EQ(nlohmann::json::parse(it->second), c.fits ? value : nlohmann::json(42)) << c.text;
    }
}

TEST(Json, MalformedTextFailsWithPosition) {
    struct Case {
        const char* text;
        const char* position;
    };
    // Text that ends too soon is placed one past its last character: the first row has 10
    // characters and fails at column 11. The last row shows that invalid UTF-8 is refused on
    // reading, although the writer repairs it.
    const Case cases[] = {
        {R"({"count":1)", "line 1, column 11"},       {R"({"count":})", "line 1, column 10"},
        {"{\"count\":1,\n}", "line 2, column 1"},     {"", "line 1, column 1"},
        {"{\"name\":\"\xff\"}", "line 1, column 10"},
    };
    for (const auto& c : cases) {
        Everything e;
        JsonReadContext ctx;
        EXPECT_FALSE(FromJson(c.text, e, &ctx)) << c.text;
        // The context is lenient here, yet broken text is still an error, and a single one.
        ASSERT_EQ(ctx.errors.size(), 1u) << c.text;
        EXPECT_NE(ctx.errors[0].find(c.position), std::string::npos) << ctx.errors[0];
        EXPECT_EQ(ctx.errors[0].find("json.exception"), std::string::npos) << ctx.errors[0];
    }
}

struct Links {
    engine::Ref<Target> target;
    std::vector<engine::Ref<Target>> targets;
    Level level;
    // Holds its own type, so Reflect recurses; the depth is set by the data and ends at an empty
    // list.
    std::vector<Links> nested;
    template <class V>
    void Reflect(V& v) {
        v("target", target);
        v("targets", targets);
        v("level", level);
        v("nested", nested);
    }
};

TEST(Json, RefsBecomeRequestsForTheLoader) {
    Target alive, before;
    Links links;
    // Set beforehand so that two outcomes can be told apart: a reference named in the text leaves
    // the old target in place until it is resolved, while null clears it at once.
    links.target = engine::Ref<Target>(&before);
    links.targets = {engine::Ref<Target>(&before)};
    JsonReadContext ctx = Strict();
    const char* text = R"({"target":{"ref":"Canvas/LoadingBar","component":"Image"},
        "targets":[null,{"ref":"Hero"}],"nested":[{"target":{"ref":"A/B"}}]})";
    ASSERT_TRUE(FromJson(text, links, &ctx)) << testing::PrintToString(ctx.errors);

    // The null item asks for nothing, so three requests come from four reference values.
    ASSERT_EQ(ctx.refs.size(), 3u);
    struct Expected {
        // Requests point at the reference fields themselves, inside the record and its vectors.
        // The record must stay in place, and its vectors must not reallocate, until the requests
        // have been dealt with.
        engine::RefBase* ref;
        const char *path, *component, *field;
    };
    const Expected expected[] = {
        {&links.target, "Canvas/LoadingBar", "Image", "target"},
        {&links.targets[1], "Hero", "", "targets[1]"},
        {&links.nested[0].target, "A/B", "", "nested[0].target"},
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ctx.refs[i].ref, expected[i].ref) << i;
        EXPECT_EQ(ctx.refs[i].path, expected[i].path);
        EXPECT_EQ(ctx.refs[i].component, expected[i].component);
        EXPECT_EQ(ctx.refs[i].field, expected[i].field);
        // accepts checks the type of a candidate object, so the wrong type can be refused before
        // anything is assigned.
        Other other;
        EXPECT_TRUE(ctx.refs[i].accepts(&alive));
        EXPECT_FALSE(ctx.refs[i].accepts(&other));
    }
    EXPECT_TRUE(links.target == &before);  // resolving is the loader's job
    EXPECT_FALSE(links.targets[0].IsSet());

    engine::JsonWriteOptions options;
    // Appends raw JSON straight to the output, so the callback must add one complete value, with
    // "null" for a reference it cannot name.
    options.writeRef = [&](std::string& out, const engine::RefBase& ref) {
        out += ref.GetObject() == &alive ? R"({"ref":"Alive"})" : "null";
    };
    // Drops the vectors that some of ctx.refs point into, so the checks on the requests have to
    // come before this.
    links = Links{};
    links.target = engine::Ref<Target>(&alive);
    EXPECT_EQ(ToJson(links, options),
              R"({"target":{"ref":"Alive"},"targets":[],"level":{"cost":0,"effect":null},"nested":[]})");
    // target is still set here: without a writeRef callback a reference is written as null whether
    // it is set or not.
    EXPECT_EQ(ToJson(links), R"({"target":null,"targets":[],"level":{"cost":0,"effect":null},"nested":[]})");
}

TEST(Json, FieldTextsListEveryLeaf) {
    Small s;
    s.list.push_back(Effect{});
    // A filled pointer is listed through its members, as none.value and none.kind. Left null it
    // would be a single leaf with the text null, as effect is at the end of this test.
    s.none = std::make_shared<Effect>();
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // absent has no entry at all, while empty is listed as a leaf of its own with the text [].
    EXPECT_EQ(engine::FieldTexts(s), (Entries{
                                         {"zeta", "1"},
                                         {"whole", "2"},
                                         {"half", "0.5"},
                                         {"rarity", "2"},
                                         {"text", R"("a\"b\\c\u000a")"},
                                         {"empty", "[]"},
                                         {"list[0].value", "3"},
                                         {"list[0].kind", R"("k")"},
                                         {"list[1].value", "0"},
                                         {"list[1].kind", R"("")"},
                                         {"none.value", "0"},
                                         {"none.kind", R"("")"},
                                         {"at.x", "-1"},
                                         {"at.y", "0.25"},
                                     }));
    Level level;
    EXPECT_EQ(engine::FieldTexts(level), (Entries{{"cost", "0"}, {"effect", "null"}}));
}

}  // namespace

namespace {

// A scene's component over the table it includes: the scene's members win, the table gives the rest, and
// in strict reading a member either layer has that no field takes is reported where it stands.
TEST(Json, LayeredFieldsReadTheSceneOverItsTable) {
    struct Case {
        const char* what;
        const char* scene;
        // Null when the component includes no table.
        const char* table;
        int32_t zeta;
        float whole;
        Strings errors;
    };
    // In the second row zeta is 9 from the scene and whole is 7 from the table; where neither
    // gives a value, Small's defaults 1 and 2 show through. The members type and $include match no
    // field but are not reported.
    for (const Case& c : std::vector<Case>{
             {"the table alone", R"({"type": "Small", "$include": "t.json"})", R"({"zeta": 5, "whole": 7})", 5, 7, {}},
             {"the scene over the table", R"({"type": "Small", "zeta": 9})", R"({"zeta": 5, "whole": 7})", 9, 7, {}},
             {"no table", R"({"type": "Small", "whole": 3})", nullptr, 1, 3, {}},
             {"unknown in the scene", R"({"type": "Small", "zeat": 9})", R"({"zeta": 5})", 5, 2, {"zeat: unknown member"}},
             {"unknown in the table", R"({"type": "Small"})", R"({"zeta": 5, "hole": 1})", 5, 2, {"hole: unknown member"}},
             {"a table member the scene sets is known", R"({"zeta": 4})", R"({"zeta": 5})", 4, 2, {}},
         }) {
        const nlohmann::json scene = nlohmann::json::parse(c.scene);
        const nlohmann::json table = c.table ? nlohmann::json::parse(c.table) : nlohmann::json();
        Small s;
        JsonReadContext ctx;
        ctx.strict = true;
        // JsonLayers takes the addresses of both values, so they have to outlive the call. A null
        // second pointer means there is no table.
        engine::ReadLayeredFields(engine::JsonLayers{&scene, c.table ? &table : nullptr}, s, ctx);
        EXPECT_EQ(s.zeta, c.zeta) << c.what;
        EXPECT_EQ(s.whole, c.whole) << c.what;
        EXPECT_EQ(ctx.errors, c.errors) << c.what;
    }
}

// Fields are matched to members by the order the type's first record visited them; a record whose
// Reflect visits other names, or a name twice, still reads by name.
struct Shifting {
    // Not a field: it decides which names Reflect visits, and must be set before reading.
    bool withExtra = false;
    int32_t a = 0, extra = 0, b = 0, again = 0;
    template <class V>
    void Reflect(V& v) {
        v("a", a);
        // Visited between a and b, so its presence moves b from second place to third.
        if (withExtra) v("extra", extra);
        v("b", b);
        // The same name again with another target: one member in the text has to fill both a and
        // again.
        v("a", again);
    }
};

TEST(Json, RecordsWhoseFieldsDifferReadByName) {
    const char* text = R"({"b": 2, "extra": 3, "a": 1})";
    // The order matters: the first record sets the pattern without extra, the second departs from
    // it, and the third checks that the departure left nothing behind.
    for (const bool withExtra : {false, true, false}) {
        Shifting r;
        r.withExtra = withExtra;
        JsonReadContext ctx;
        ctx.strict = true;
        // The rounds without extra need a text without it, since strict reading would report it as
        // unknown. Both texts put b first, so reading by position would swap values.
        ASSERT_TRUE(FromJson(withExtra ? text : R"({"b": 2, "a": 1})", r, &ctx)) << withExtra;
        EXPECT_TRUE(ctx.errors.empty()) << testing::PrintToString(ctx.errors);
        EXPECT_EQ(r.a, 1);
        EXPECT_EQ(r.b, 2);
        EXPECT_EQ(r.again, 1);
        EXPECT_EQ(r.extra, withExtra ? 3 : 0);
    }
}

}  // namespace
