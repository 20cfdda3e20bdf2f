/*
 * Does the JSON work that needs the library's full type: escaping strings and printing numbers on
 * the way out, checking kinds, finding members and collecting messages on the way in. Readers
 * report into a JsonReadContext, whose strict flag decides whether a mismatch is an error or a
 * warning. Member lookup relies on object keys being sorted by unsigned bytes, which also lets
 * MatchedMembers walk a record's fields and an object's members side by side.
 */
#include "engine/reflect/Json.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/reflect/JsonParse.h"

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0 if the bytes there are not one.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    // A position past the end reads as 0, which no continuation range accepts, so a sequence cut
    // off by the end of the text fails without a check of its own.
    auto byte = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    auto cont = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        unsigned b = byte(k);
        return b >= lo && b <= hi;
    };
    const unsigned c = byte(0);
    // 0xC0 and 0xC1 are left out: they could only start overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    // A second byte below 0xA0 would be an overlong form of a character that fits in two bytes;
    // the 0x90 after 0xF0 below does the same for three.
    if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;  // no surrogates
    if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    // The last Unicode character, U+10FFFF, is F4 8F BF BF, so a second byte above 0x8F is
    // refused.
    if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t plain = 0;  // start of the bytes not yet copied
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        // Copies the whole run of plain bytes before this one in a single append; the run after
        // the last special byte is copied behind the loop.
        out.append(s.data() + plain, i - plain);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            ++i;
        } else if (size_t n = Utf8SequenceLength(s, i)) {
            out.append(s.data() + i, n);
            i += n;
        } else {
            // U+FFFD stands in for one bad byte and scanning resumes at the next, so a well-formed
            // sequence right after it is kept.
            out += "\xEF\xBF\xBD";
            ++i;
        }
        plain = i;
    }
    out.append(s.data() + plain, s.size() - plain);
    out += '"';
}

namespace detail {

// Paths are chains of nodes pointing to their parents, joined into text here from the root down.
// An empty root, the member items, the index 2 and the member id give "items[2].id"; an empty
// prefix gets no dot.
std::string JsonPath::Text() const {
    if (!parent) return std::string(name);
    std::string s = parent->Text();
    if (index != kMember) {
        s += '[';
        s += std::to_string(index);
        s += ']';
    } else {
        if (!s.empty()) s += '.';
        s += name;
    }
    return s;
}

// The library's parser stores 5 as unsigned and -5 as signed, so a reader of integers must accept
// both Int and Uint.
JsonKind KindOf(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return JsonKind::Null;
        case Json::value_t::boolean:
            return JsonKind::Bool;
        case Json::value_t::number_integer:
            return JsonKind::Int;
        case Json::value_t::number_unsigned:
            return JsonKind::Uint;
        case Json::value_t::number_float:
            return JsonKind::Float;
        case Json::value_t::string:
            return JsonKind::String;
        case Json::value_t::array:
            return JsonKind::Array;
        case Json::value_t::object:
            return JsonKind::Object;
        default:
            return JsonKind::Other;
    }
}

// Unchecked: get_ptr gives null for a value that is not a boolean, so look at KindOf first. The
// string reader below has the same precondition.
bool AsBool(const Json& v) {
    return *v.get_ptr<const Json::boolean_t*>();
}
int64_t AsInt(const Json& v) {
    return *v.get_ptr<const Json::number_integer_t*>();
}
uint64_t AsUint(const Json& v) {
    return *v.get_ptr<const Json::number_unsigned_t*>();
}
// A number written as 3 is not a float to the library and gives null here; integers must go
// through AsInt or AsUint.
double AsDouble(const Json& v) {
    return *v.get_ptr<const Json::number_float_t*>();
}
const std::string& AsString(const Json& v) {
    return *v.get_ptr<const Json::string_t*>();
}
// The library counts null as 0 and a string, number or boolean as 1, so this is a number of
// elements only for arrays and objects.
size_t JsonSize(const Json& v) {
    return v.size();
}
// The index is not checked; i must be below JsonSize.
const Json& JsonItem(const Json& array, size_t i) {
    return (*array.get_ptr<const Json::array_t*>())[i];
}

namespace {
// A member name as the map's transparent comparator meets it: compared byte by byte in line, in the
// keys' own order (unsigned bytes, then length). Names are short and most differ in their first bytes,
// where a call to the library's comparison per tree node costs more than the comparison itself.
struct MemberName {
    std::string_view text;
};
// Negative, zero or positive as a sorts before, with or after b.
inline int Compare(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    // When one text begins the other, the shorter sorts first: "id" before "idle".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
inline bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
inline bool operator<(const std::string& key, MemberName name) { return Less(key, name.text); }
inline bool operator<(MemberName name, const std::string& key) { return Less(name.text, key); }
}  // namespace

// Gives null both for a missing member and for a value that is not an object.
const Json* JsonFind(const Json& object, std::string_view name) {
    const auto* members = object.get_ptr<const Json::object_t*>();
    if (!members) return nullptr;
    auto it = members->find(MemberName{name});  // the comparator is transparent: no key string is built
    return it == members->end() ? nullptr : &it->second;
}

// For the names title, id this gives sortedIndex 1, 0: each sorted position leads back to the
// field's place in visiting order. The pointers are kept, so the strings must outlive the result.
FieldOrder MakeFieldOrder(std::vector<const char*> names) {
    FieldOrder order;
    order.names = std::move(names);
    for (uint32_t i = 0; i < order.names.size(); ++i) order.sortedIndex.push_back(i);
    std::stable_sort(order.sortedIndex.begin(), order.sortedIndex.end(), [&order](uint32_t a, uint32_t b) {
        return Less(order.names[a], order.names[b]);
    });
    for (uint32_t i : order.sortedIndex) order.sortedNames.emplace_back(order.names[i]);
    return order;
}

MatchedMembers::MatchedMembers(const Json* object, const FieldOrder& order) : object_(object), order_(order) {
    const auto* members = object ? object->get_ptr<const Json::object_t*>() : nullptr;
    // Past a few members per field, a search per field is the cheaper way.
    if (!members || order.names.size() > kMaxFields || members->size() > 4 * order.names.size() + 8) return;
    // With 3 fields an object of up to 20 members gets here; one of 21 is left to the search in
    // Of.
    walked_ = true;
    auto it = members->begin();
    const auto end = members->end();
    // Both sides are sorted, so the iterator only moves forward. For fields id, title and members
    // extra, title: extra is passed over, title sorts after id, so id gets null, and title then
    // matches. The iterator stays on a match, so a name listed twice finds it again.
    for (size_t k = 0; k < order.sortedNames.size(); ++k) {
        const std::string_view name = order.sortedNames[k];
        int order3 = 1;
        while (it != end && (order3 = Compare(it->first, name)) < 0) ++it;
        found_[order.sortedIndex[k]] = it != end && order3 == 0 ? &it->second : nullptr;
    }
}

const Json* MatchedMembers::Of(size_t visit, const char* name) const {
    if (!object_) return nullptr;
    // Compares pointers, not text. A visit out of the recorded order, or with another copy of the
    // name, falls back to the search and gets the same answer more slowly.
    if (walked_ && visit < order_.names.size() && order_.names[visit] == name) return found_[visit];
    return JsonFind(*object_, name);
}

void Report(JsonReadContext& ctx, const JsonPath& path, std::string_view message, bool error) {
    std::string text = path.Text();
    if (!text.empty()) text += ": ";
    text += message;
    (error ? ctx.errors : ctx.warnings).push_back(std::move(text));
}

std::string MismatchText(std::string_view expected, const Json& v) {
    std::string text = "expected ";
    text += expected;
    text += ", got ";
    text += v.type_name();
    return text;
}

void ReportMismatch(JsonReadContext& ctx, const JsonPath& path, std::string_view expected, const Json& v) {
    Report(ctx, path, MismatchText(expected, v), ctx.strict);
}

void ReportOutOfRange(JsonReadContext& ctx, const JsonPath& path, const Json& v, std::string_view range) {
    Report(ctx, path, v.dump() + " is out of range " + std::string(range), ctx.strict);
}

// The library's type name is "number" for both 3 and 2.5, so the message shows the value itself.
void ReportNotWhole(JsonReadContext& ctx, const JsonPath& path, const Json& v) {
    Report(ctx, path, "expected an integer, got " + v.dump(), ctx.strict);
}

void ReportUnknownEnumName(JsonReadContext& ctx, const JsonPath& path, const std::string& name) {
    std::string text;
    // Quoted and escaped, so that control characters in a bad name cannot break up the message.
    AppendJsonString(text, name);
    text += " is not a member name";
    Report(ctx, path, text, ctx.strict);
}

void ReportUnknownMembers(const Json& object, std::vector<std::string_view>& known, JsonReadContext& ctx,
                          const JsonPath& path) {
    std::sort(known.begin(), known.end());
    for (const auto& [key, value] : *object.get_ptr<const Json::object_t*>())
        if (!std::binary_search(known.begin(), known.end(), std::string_view(key)))
            Report(ctx, JsonPath{&path, key}, "unknown member", true);
}

namespace {
// Keys of a scene entry that are neither counted as fields nor reported as unknown.
bool SceneWord(std::string_view key) { return key == "type" || key == "$include"; }
}  // namespace

size_t SceneFieldCount(const Json& scene) {
    size_t n = 0;
    for (const auto& [key, value] : *scene.get_ptr<const Json::object_t*>()) n += !SceneWord(key);
    return n;
}

// Counts the table's members that the scene does not override: a table with speed and color under
// a scene with speed gives 1.
size_t UnshadowedCount(const Json& table, const Json& scene) {
    size_t n = 0;
    for (const auto& [key, value] : *table.get_ptr<const Json::object_t*>()) n += !JsonFind(scene, key);
    return n;
}

void ReportUnknownLayered(const JsonLayers& layers, std::vector<std::string_view>& known, JsonReadContext& ctx,
                          const JsonPath& path) {
    std::sort(known.begin(), known.end());
    auto unknown = [&](const std::string& key) { return !std::binary_search(known.begin(), known.end(), std::string_view(key)); };
    for (const auto& [key, value] : *layers.scene->get_ptr<const Json::object_t*>())
        if (!SceneWord(key) && unknown(key)) Report(ctx, JsonPath{&path, key}, "unknown member", true);
    // Only members the scene lacks are looked at, so a key unknown in both layers is reported
    // once. The reserved words are not exempt here: a "type" in the table is unknown unless the
    // scene or the known fields have it.
    if (layers.table)
        for (const auto& [key, value] : *layers.table->get_ptr<const Json::object_t*>())
            if (!JsonFind(*layers.scene, key) && unknown(key)) Report(ctx, JsonPath{&path, key}, "unknown member", true);
}

// Only records a request; the target is not looked up here. ctx.refs keeps the address of ref, so
// ref must stay where it is until the requests have been dealt with. Expects v to be an object.
void ReadRefRequest(const Json& v, JsonReadContext& ctx, const JsonPath& path, RefBase& ref,
                    bool (*accepts)(Object*)) {
    const Json* target = JsonFind(v, "ref");
    const Json* component = JsonFind(v, "component");
    bool ok = true;
    if (!target) {
        Report(ctx, path, "missing member \"ref\"", ctx.strict);
        ok = false;
    } else if (!target->is_string()) {
        ReportMismatch(ctx, JsonPath{&path, "ref"}, "a string", *target);
        ok = false;
    }
    if (component && !component->is_string()) {
        ReportMismatch(ctx, JsonPath{&path, "component"}, "a string", *component);
        ok = false;
    }
    // Comparing counts avoids the search when nothing is extra: with both members present, a size
    // of 2 passes.
    if (ctx.strict && v.size() != (target ? 1u : 0u) + (component ? 1u : 0u)) {
        std::vector<std::string_view> known{"ref", "component"};
        ReportUnknownMembers(v, known, ctx, path);
    }
    // A malformed reference makes no request in lenient mode either, where it leaves only a
    // warning.
    if (!ok) return;
    ctx.refs.push_back(RefRequest{&ref, AsString(*target), component ? AsString(*component) : std::string(),
                                  accepts, path.Text()});
}

bool ParseAndRead(std::string_view text, JsonReadContext& ctx, void* record,
                  void (*read)(const Json&, void*, JsonReadContext&)) {
    // ctx may already hold errors from earlier reads, so success means that none were added;
    // warnings do not count. After a failed parse the record is untouched, but after a failed read
    // it may not be.
    const size_t errorsBefore = ctx.errors.size();
    std::string error;
    const Json parsed = ParseJson(text, &error);
    if (parsed.is_discarded()) {
        ctx.errors.push_back(std::move(error));
        return false;
    }
    read(parsed, record, ctx);
    return ctx.errors.size() == errorsBefore;
}

void AppendFloat(std::string& out, float value) {
    // Written with a fraction because "-0" reads back as the integer 0, without its sign.
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";
        return;
    }
    char buf[32];
    // The float overload gives the shortest text for a float: 0.1f becomes 0.1, where its exact
    // value as a double would need 0.10000000149011612.
    char* end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    // Readers parse numbers as double and then narrow. For a few floats (an exhaustive run found only
    // ±7.038531e-26) that double rounding misses the float the shortest text names; those write the
    // float's exact double instead, which narrows back exactly.
    double parsed = 0;
    std::from_chars(buf, end, parsed);
    if (static_cast<float>(parsed) != value) return AppendDouble(out, value);
    out.append(buf, end);
}

// Expects a finite value, since to_chars would write inf or nan, which JSON does not have.
void AppendDouble(std::string& out, double value) {
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";
        return;
    }
    char buf[32];
    // The shortest form of a double has at most 24 characters, as in -2.2250738585072014e-308, so
    // the buffer suffices and the error code is not read.
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

// Only logs; the 0 is not written here. Expects a value that is not finite, as anything else would
// be named an infinity.
void WarnNonFinite(const JsonPath& path, double value) {
    std::string text = "JSON: ";
    text += path.Text();
    text += std::isnan(value) ? ": NaN" : value > 0 ? ": infinity" : ": -infinity";
    text += " has no JSON form, written as 0";
    Log::Warning(text);
}

}  // namespace detail

}  // namespace engine
