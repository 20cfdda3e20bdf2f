#pragma once
// JSON for reflected records: the save file, scene files, content tables and the inspector.
//
// Writing is compact, in Reflect order, straight into a string, so the same record always gives the
// same bytes. Numbers: integers and enums as integers; float and double in the shortest text that
// reads back to the same value (std::to_chars), so a whole float writes as "2", not "2.0"; negative
// zero writes as "-0.0" because "-0" would read back as the integer 0. JSON has no NaN or infinity:
// they write as 0 with a warning in the log. Reading the text back and writing it again gives the same bytes.
//
// Reading has two modes. Lenient (saves): members by name in any order, unknown ones ignored, missing
// ones leave the field alone, a wrong type or out-of-range number leaves the field alone and adds a
// warning. Strict (scenes, content): unknown members, wrong types, out-of-range numbers and unknown
// enum names are errors; an enum may also be given by member name. In both, an integer field takes
// a whole number in either form ("3" or "3.0"). Every message starts with the field's path:
// "levels[2].effect.value: ...". Object references are never resolved here; each {"ref": ..., "component":
// ...} becomes a RefRequest for the loader, pointing at the field, so the record must not move until the
// loader is done.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct JsonWriteOptions {
    // Writes an object reference; without it every reference writes as null.
    std::function<void(std::string& out, const RefBase&)> writeRef;
};

struct RefRequest {
    RefBase* ref = nullptr;
    std::string path;
    std::string component;
    bool (*accepts)(Object*) = nullptr;
    std::string field;
};

// A component's fields as a scene gives them: its own members over those of the table it includes, when
// it includes one. "type" and "$include" are the scene's words, not fields. Read where they stand, so a
// large table is never copied to merge it with the few members the scene sets.
struct JsonLayers {
    const nlohmann::json* scene = nullptr;
    const nlohmann::json* table = nullptr;
};

struct JsonReadContext {
    bool strict = false;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<RefRequest> refs;
};

// Appends s as a JSON string literal. Invalid UTF-8 bytes become U+FFFD so that the text always parses.
void AppendJsonString(std::string& out, std::string_view s);

namespace detail {

using Json = nlohmann::json;

// Where a field sits, kept as a chain on the stack so that a path is only spelled out for a message.
struct JsonPath {
    static constexpr size_t kMember = static_cast<size_t>(-1);
    const JsonPath* parent = nullptr;
    std::string_view name;  // member name; the caller's prefix at the root
    size_t index = kMember;
    std::string Text() const;
};

// Accessors for the parsed value, kept out of line so that this header needs only the forward declaration.
enum class JsonKind : uint8_t { Null, Bool, Int, Uint, Float, String, Array, Object, Other };
JsonKind KindOf(const Json& v);
bool AsBool(const Json& v);
int64_t AsInt(const Json& v);
uint64_t AsUint(const Json& v);
double AsDouble(const Json& v);
const std::string& AsString(const Json& v);
size_t JsonSize(const Json& v);
const Json& JsonItem(const Json& array, size_t i);
const Json* JsonFind(const Json& object, std::string_view name);

void Report(JsonReadContext& ctx, const JsonPath& path, std::string_view message, bool error);
std::string MismatchText(std::string_view expected, const Json& v);  // "expected a number, got string"
// An error in strict mode, a warning otherwise.
void ReportMismatch(JsonReadContext& ctx, const JsonPath& path, std::string_view expected, const Json& v);
void ReportOutOfRange(JsonReadContext& ctx, const JsonPath& path, const Json& v, std::string_view range);
void ReportNotWhole(JsonReadContext& ctx, const JsonPath& path, const Json& v);
void ReportUnknownEnumName(JsonReadContext& ctx, const JsonPath& path, const std::string& name);
void ReportUnknownMembers(const Json& object, std::vector<std::string_view>& known, JsonReadContext& ctx,
                          const JsonPath& path);
void ReadRefRequest(const Json& v, JsonReadContext& ctx, const JsonPath& path, RefBase& ref,
                    bool (*accepts)(Object*));
bool ParseAndRead(std::string_view text, JsonReadContext& ctx, void* record,
                  void (*read)(const Json&, void*, JsonReadContext&));

void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);
void WarnNonFinite(const JsonPath& path, double value);

template <class>
inline constexpr bool kUnsupportedField = false;

template <class I>
std::string RangeText() {
    using L = std::numeric_limits<I>;
    return "[" + std::to_string(+L::min()) + ", " + std::to_string(+L::max()) + "]";
}

template <class I>
bool FitsInteger(int64_t x) {
    using L = std::numeric_limits<I>;
    if constexpr (std::is_signed_v<I>)
        return x >= static_cast<int64_t>(L::min()) && x <= static_cast<int64_t>(L::max());
    else
        return x >= 0 && static_cast<uint64_t>(x) <= static_cast<uint64_t>(L::max());
}

// A whole number in range, from an integer or a whole float ("3.0", "1e3").
template <class I>
bool ReadInteger(const Json& v, JsonKind kind, I& out, JsonReadContext& ctx, const JsonPath& path,
                 std::string_view expected) {
    using L = std::numeric_limits<I>;
    switch (kind) {
        case JsonKind::Int:
            if (int64_t x = AsInt(v); FitsInteger<I>(x)) {
                out = static_cast<I>(x);
                return true;
            }
            break;
        case JsonKind::Uint:
            if (uint64_t x = AsUint(v); x <= static_cast<uint64_t>(L::max())) {
                out = static_cast<I>(x);
                return true;
            }
            break;
        case JsonKind::Float: {
            double d = AsDouble(v);
            if (std::isfinite(d) && d != std::trunc(d)) {
                ReportNotWhole(ctx, path, v);
                return false;
            }
            // min is -2^digits or 0 and max is 2^digits - 1, so both bounds are exact doubles.
            if (d >= static_cast<double>(L::min()) && d < std::ldexp(1.0, L::digits)) {
                out = static_cast<I>(d);
                return true;
            }
            break;
        }
        default:
            ReportMismatch(ctx, path, expected, v);
            return false;
    }
    ReportOutOfRange(ctx, path, v, RangeText<I>());
    return false;
}

template <class F>
void ReadValue(const Json& v, F& f, JsonReadContext& ctx, const JsonPath& path);

// The names of a record type's fields in the order its Reflect visits them, and the same names in the
// order of an object's members: worked out once per type, from the first record read.
struct FieldOrder {
    std::vector<const char*> names;
    std::vector<std::string_view> sortedNames;
    std::vector<uint32_t> sortedIndex;  // where each sorted name stands in `names`
};
FieldOrder MakeFieldOrder(std::vector<const char*> names);

struct FieldPointers {
    std::vector<const char*>& names;
    template <class F>
    void operator()(const char* name, F&) {
        names.push_back(name);
    }
};

template <class R>
const FieldOrder& FieldOrderOf(R& record) {
    static const FieldOrder order = [&record] {
        std::vector<const char*> names;
        FieldPointers collect{names};
        record.Reflect(collect);
        return MakeFieldOrder(std::move(names));
    }();
    return order;
}

// Each field's member in one object, found in a single walk of the object's members beside the sorted
// field names, instead of a tree search per field. A visit that does not follow the type's order (a
// Reflect that skips a field for some records) is looked up by name instead.
class MatchedMembers {
public:
    MatchedMembers(const Json* object, const FieldOrder& order);
    const Json* Of(size_t visit, const char* name) const;

private:
    static constexpr size_t kMaxFields = 64;
    const Json* object_;
    const FieldOrder& order_;
    bool walked_ = false;
    const Json* found_[kMaxFields];
};

struct FieldReader {
    const Json& object;
    JsonReadContext& ctx;
    const JsonPath& path;
    const MatchedMembers& members;
    size_t matched = 0;
    size_t visits = 0;

    template <class F>
    void operator()(const char* name, F& f) {
        const Json* v = members.Of(visits++, name);
        if (!v) return;
        ++matched;
        JsonPath node{&path, name};
        ReadValue(*v, f, ctx, node);
    }
};

struct LayeredFieldReader {
    const MatchedMembers& scene;
    const MatchedMembers& table;
    JsonReadContext& ctx;
    const JsonPath& path;
    size_t matchedScene = 0;
    size_t matchedTable = 0;
    size_t visits = 0;

    template <class F>
    void operator()(const char* name, F& f) {
        const size_t visit = visits++;
        const Json* v = scene.Of(visit, name);
        if (v)
            ++matchedScene;
        else if ((v = table.Of(visit, name)))
            ++matchedTable;
        if (!v) return;
        JsonPath node{&path, name};
        ReadValue(*v, f, ctx, node);
    }
};

// The members of the scene's layer that are fields (not "type" or "$include"), and those of the table
// that the scene does not set.
size_t SceneFieldCount(const Json& scene);
size_t UnshadowedCount(const Json& table, const Json& scene);
void ReportUnknownLayered(const JsonLayers& layers, std::vector<std::string_view>& known, JsonReadContext& ctx,
                          const JsonPath& path);

struct FieldNames {
    std::vector<std::string_view>& names;
    template <class F>
    void operator()(const char* name, F&) {
        names.push_back(name);
    }
};

// object is known to be a JSON object.
template <class R>
void ReadRecord(const Json& object, R& record, JsonReadContext& ctx, const JsonPath& path) {
    const MatchedMembers members(&object, FieldOrderOf(record));
    FieldReader reader{object, ctx, path, members};
    record.Reflect(reader);
    // Every member matched a field: nothing unknown, and no need to list the names.
    if (ctx.strict && reader.matched != JsonSize(object)) {
        std::vector<std::string_view> names;
        FieldNames collect{names};
        record.Reflect(collect);
        ReportUnknownMembers(object, names, ctx, path);
    }
}

template <class F>
void ReadValue(const Json& v, F& f, JsonReadContext& ctx, const JsonPath& path) {
    const JsonKind kind = KindOf(v);
    if constexpr (std::is_same_v<F, bool>) {
        if (kind == JsonKind::Bool)
            f = AsBool(v);
        else
            ReportMismatch(ctx, path, "a boolean", v);
    } else if constexpr (std::is_integral_v<F>) {
        ReadInteger(v, kind, f, ctx, path, "an integer");
    } else if constexpr (std::is_same_v<F, float> || std::is_same_v<F, double>) {
        double d;
        if (kind == JsonKind::Int)
            d = static_cast<double>(AsInt(v));
        else if (kind == JsonKind::Uint)
            d = static_cast<double>(AsUint(v));
        else if (kind == JsonKind::Float)
            d = AsDouble(v);
        else
            return ReportMismatch(ctx, path, "a number", v);
        if constexpr (std::is_same_v<F, float>) {
            // Halfway between the largest float and 2^128: anything below rounds to a finite float.
            if (!(std::fabs(d) < 0x1.ffffffp+127)) return ReportOutOfRange(ctx, path, v, "for a float");
            f = static_cast<float>(d);
        } else {
            if (!std::isfinite(d)) return ReportOutOfRange(ctx, path, v, "for a double");
            f = d;
        }
    } else if constexpr (std::is_enum_v<F>) {
        if constexpr (NamedEnum<F>) {
            if (ctx.strict && kind == JsonKind::String) {
                if (auto e = EnumFromName<F>(AsString(v)))
                    f = *e;
                else
                    ReportUnknownEnumName(ctx, path, AsString(v));
                return;
            }
        }
        std::underlying_type_t<F> u{};
        const bool names = NamedEnum<F> && ctx.strict;
        if (ReadInteger(v, kind, u, ctx, path, names ? "an integer or a member name" : "an integer"))
            f = static_cast<F>(u);
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (kind == JsonKind::String)
            f = AsString(v);
        else
            ReportMismatch(ctx, path, "a string", v);
    } else if constexpr (IsVector<F>::value) {
        if (kind != JsonKind::Array) return ReportMismatch(ctx, path, "an array", v);
        const size_t n = JsonSize(v);
        // Fresh elements, sized once: ref requests point into this storage.
        f.clear();
        f.resize(n);
        for (size_t i = 0; i < n; ++i) {
            JsonPath node{&path, {}, i};
            if constexpr (std::is_same_v<typename F::value_type, bool>) {
                bool b = false;
                ReadValue(JsonItem(v, i), b, ctx, node);
                f[i] = b;
            } else {
                ReadValue(JsonItem(v, i), f[i], ctx, node);
            }
        }
    } else if constexpr (IsOptionalVector<F>::value) {
        if (kind == JsonKind::Null) {
            f.reset();
        } else if (kind == JsonKind::Array) {
            if (!f) f.emplace();
            ReadValue(v, *f, ctx, path);
        } else {
            ReportMismatch(ctx, path, "an array", v);
        }
    } else if constexpr (IsSharedPtr<F>::value) {
        static_assert(Reflectable<typename F::element_type>, "shared fields must point at reflected records");
        if (kind == JsonKind::Null) {
            f.reset();
        } else if (kind == JsonKind::Object) {
            // A new record: the old one may be shared with others who must not see it change.
            auto record = std::make_shared<typename F::element_type>();
            ReadRecord(v, *record, ctx, path);
            f = std::move(record);
        } else {
            ReportMismatch(ctx, path, "an object or null", v);
        }
    } else if constexpr (IsRef<F>::value) {
        if (kind == JsonKind::Null)
            f.Reset();
        else if (kind == JsonKind::Object)
            ReadRefRequest(v, ctx, path, f, &F::Accepts);
        else
            ReportMismatch(ctx, path, "a reference or null", v);
    } else if constexpr (Reflectable<F>) {
        if (kind == JsonKind::Object)
            ReadRecord(v, f, ctx, path);
        else
            ReportMismatch(ctx, path, "an object", v);
    } else {
        static_assert(kUnsupportedField<F>, "field type has no JSON form");
    }
}

template <class F>
void WriteValue(std::string& out, const F& f, const JsonWriteOptions& options, const JsonPath& path);

template <class I>
void AppendInteger(std::string& out, I value) {
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.append(buf, end);
}

// The longest text WriteValue gives a flag, an integer or an enum (sign and digits); 0 for other types.
template <class T>
constexpr size_t MaxScalarText() {
    if constexpr (std::is_same_v<T, bool>)
        return 5;
    else if constexpr (std::is_enum_v<T>)
        return MaxScalarText<std::underlying_type_t<T>>();
    else if constexpr (std::is_integral_v<T>)
        return std::numeric_limits<T>::digits10 + 2;
    else
        return 0;
}

// Writes a flag, an integer or an enum as WriteValue does, into room made for it.
template <class T>
char* PutScalar(char* at, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        // Five bytes either way, a fixed copy: the comma or bracket after a "true" takes its fifth.
        std::memcpy(at, value ? "true " : "false", 5);
        return at + (value ? 4 : 5);
    } else if constexpr (std::is_enum_v<T>) {
        return PutScalar(at, static_cast<std::underlying_type_t<T>>(value));
    } else {
        return std::to_chars(at, at + MaxScalarText<T>(), value).ptr;
    }
}

struct FieldWriter {
    std::string& out;
    const JsonWriteOptions& options;
    const JsonPath& path;
    bool first = true;

    template <class F>
    void operator()(const char* name, F& f) {
        if constexpr (IsOptionalVector<F>::value)
            if (!f) return;
        // Field names are identifiers from code and need no escaping.
        out.append(first ? "\"" : ",\"", first ? 1 : 2);
        first = false;
        out.append(name);
        out.append("\":", 2);
        JsonPath node{&path, name};
        WriteValue(out, f, options, node);
    }
};

template <class R>
void WriteRecord(std::string& out, const R& record, const JsonWriteOptions& options, const JsonPath& path) {
    out += '{';
    FieldWriter writer{out, options, path};
    // Reflect lists fields for reading and writing alike; the writer only reads them.
    const_cast<R&>(record).Reflect(writer);
    out += '}';
}

template <class F>
void WriteValue(std::string& out, const F& f, const JsonWriteOptions& options, const JsonPath& path) {
    if constexpr (std::is_same_v<F, bool>) {
        out += f ? "true" : "false";
    } else if constexpr (std::is_integral_v<F>) {
        AppendInteger(out, f);
    } else if constexpr (std::is_same_v<F, float> || std::is_same_v<F, double>) {
        if (!std::isfinite(f)) {
            WarnNonFinite(path, f);
            out += '0';
        } else if constexpr (std::is_same_v<F, float>) {
            AppendFloat(out, f);
        } else {
            AppendDouble(out, f);
        }
    } else if constexpr (std::is_enum_v<F>) {
        AppendInteger(out, static_cast<std::underlying_type_t<F>>(f));
    } else if constexpr (std::is_same_v<F, std::string>) {
        AppendJsonString(out, f);
    } else if constexpr (IsVector<F>::value) {
        using Item = typename F::value_type;
        if constexpr (MaxScalarText<Item>() > 0) {
            // Flags and numbers, most of a save, go straight into room made for their longest text:
            // the string grows once for the list rather than at every item.
            const size_t start = out.size();
            out.resize(start + 2 + f.size() * (MaxScalarText<Item>() + 1));
            char* at = out.data() + start;
            *at++ = '[';
            for (size_t i = 0; i < f.size(); ++i) {
                if (i) *at++ = ',';
                at = PutScalar(at, static_cast<Item>(f[i]));
            }
            *at++ = ']';
            out.resize(static_cast<size_t>(at - out.data()));
        } else {
            out += '[';
            for (size_t i = 0; i < f.size(); ++i) {
                if (i) out += ',';
                WriteValue(out, f[i], options, JsonPath{&path, {}, i});
            }
            out += ']';
        }
    } else if constexpr (IsOptionalVector<F>::value) {
        if (f)
            WriteValue(out, *f, options, path);
        else
            out += "null";  // only inside arrays; a member is left out instead
    } else if constexpr (IsSharedPtr<F>::value) {
        static_assert(Reflectable<typename F::element_type>, "shared fields must point at reflected records");
        if (f)
            WriteRecord(out, *f, options, path);
        else
            out += "null";
    } else if constexpr (IsRef<F>::value) {
        if (options.writeRef)
            options.writeRef(out, f);
        else
            out += "null";
    } else if constexpr (Reflectable<F>) {
        WriteRecord(out, f, options, path);
    } else {
        static_assert(kUnsupportedField<F>, "field type has no JSON form");
    }
}

struct FieldTextCollector {
    std::vector<std::pair<std::string, std::string>>& entries;
    const JsonWriteOptions& options;
    const JsonPath& path;

    template <class F>
    void operator()(const char* name, F& f) {
        Collect(f, JsonPath{&path, name});
    }

    template <class F>
    void Leaf(const F& f, const JsonPath& at) {
        std::string text;
        WriteValue(text, f, options, at);
        entries.emplace_back(at.Text(), std::move(text));
    }

    template <class R>
    void Record(R& record, const JsonPath& at) {
        const size_t before = entries.size();
        FieldTextCollector inner{entries, options, at};
        record.Reflect(inner);
        if (entries.size() == before) entries.emplace_back(at.Text(), "{}");
    }

    template <class F>
    void Collect(F& f, const JsonPath& at) {
        if constexpr (IsVector<F>::value) {
            if (f.empty()) entries.emplace_back(at.Text(), "[]");
            for (size_t i = 0; i < f.size(); ++i) {
                if constexpr (std::is_same_v<typename F::value_type, bool>)
                    Leaf(static_cast<bool>(f[i]), JsonPath{&at, {}, i});
                else
                    Collect(f[i], JsonPath{&at, {}, i});
            }
        } else if constexpr (IsOptionalVector<F>::value) {
            if (f) Collect(*f, at);
        } else if constexpr (IsSharedPtr<F>::value) {
            if (f)
                Record(*f, at);
            else
                entries.emplace_back(at.Text(), "null");
        } else if constexpr (Reflectable<F>) {
            Record(f, at);
        } else {
            Leaf(f, at);
        }
    }
};

}  // namespace detail

// Appends the record as a JSON object.
template <Reflectable R>
void AppendJson(std::string& out, const R& record, const JsonWriteOptions& options = {}) {
    detail::WriteRecord(out, record, options, detail::JsonPath{});
}

template <Reflectable R>
std::string ToJson(const R& record, const JsonWriteOptions& options = {}) {
    std::string out;
    out.reserve(256);
    AppendJson(out, record, options);
    return out;
}

// Reads the members of a JSON object into the record's fields. Paths in messages and ref requests
// start with fieldPrefix. Anything but an object is an error in both modes: there is nothing to read.
template <Reflectable R>
void ReadJsonFields(const nlohmann::json& object, R& record, JsonReadContext& ctx,
                    const std::string& fieldPrefix = "") {
    const detail::JsonPath root{nullptr, fieldPrefix};
    if (detail::KindOf(object) != detail::JsonKind::Object) {
        // An error even when lenient: a save that is not an object must not load as an empty one.
        detail::Report(ctx, root, detail::MismatchText("an object", object), true);
        return;
    }
    detail::ReadRecord(object, record, ctx, root);
}

// Reads the fields the object gives and nothing else: the caller has judged its other members.
template <Reflectable R>
void ReadGivenFields(const nlohmann::json& object, R& record, JsonReadContext& ctx) {
    const detail::JsonPath root{nullptr, ""};
    const detail::MatchedMembers members(&object, detail::FieldOrderOf(record));
    detail::FieldReader reader{object, ctx, root, members};
    record.Reflect(reader);
}

template <class R>
void ReadLayeredFields(const JsonLayers& layers, R& record, JsonReadContext& ctx, const std::string& fieldPrefix = "") {
    const detail::JsonPath root{nullptr, fieldPrefix};
    for (const nlohmann::json* layer : {layers.scene, layers.table})
        if (layer && detail::KindOf(*layer) != detail::JsonKind::Object) {
            detail::Report(ctx, root, detail::MismatchText("an object", *layer), true);
            return;
        }
    if (!layers.scene) return;
    const detail::FieldOrder& order = detail::FieldOrderOf(record);
    const detail::MatchedMembers scene(layers.scene, order), table(layers.table, order);
    detail::LayeredFieldReader reader{scene, table, ctx, root};
    record.Reflect(reader);
    if (!ctx.strict) return;
    const size_t expected = detail::SceneFieldCount(*layers.scene) +
                            (layers.table ? detail::UnshadowedCount(*layers.table, *layers.scene) : 0);
    if (reader.matchedScene + reader.matchedTable == expected) return;
    std::vector<std::string_view> names;
    detail::FieldNames collect{names};
    record.Reflect(collect);
    detail::ReportUnknownLayered(layers, names, ctx, root);
}

// Parses and reads text; false on a parse error or any error the reading adds to ctx (lenient when
// ctx is null, and then ref requests are dropped).
template <Reflectable R>
bool FromJson(std::string_view text, R& record, JsonReadContext* ctx = nullptr) {
    JsonReadContext local;
    return detail::ParseAndRead(text, ctx ? *ctx : local, &record,
                                [](const nlohmann::json& object, void* r, JsonReadContext& c) {
                                    ReadJsonFields(object, *static_cast<R*>(r), c);
                                });
}

// The inspector's view: each leaf of what ToJson writes (scalars, references, nulls, empty arrays and
// records) with its path ("levels[2].effect.value") and JSON text. Absent arrays have no entry.
template <Reflectable R>
std::vector<std::pair<std::string, std::string>> FieldTexts(const R& record,
                                                            const JsonWriteOptions& options = {}) {
    std::vector<std::pair<std::string, std::string>> entries;
    detail::JsonPath root;
    detail::FieldTextCollector collect{entries, options, root};
    const_cast<R&>(record).Reflect(collect);
    return entries;
}

}  // namespace engine
