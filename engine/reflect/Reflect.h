#pragma once
// Field traits shared by every visitor. A record lists its fields once:
//   template <class V> void Reflect(V& v) { v("id", id); v("name", name); }
// in declaration order; JSON, scene files, copies and the inspector all walk that list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

namespace detail {
struct ProbeVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};
}  // namespace detail

template <class T>
concept Reflectable = requires(T& t, detail::ProbeVisitor& v) {
    t.Reflect(v);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// An array that may be absent as well as empty.
template <class T>
struct IsOptionalVector : std::false_type {};
template <class T>
struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A shared record whose fields are listed (a card level, an effect): copied deeply.
template <class T>
struct IsSharedRecord : std::false_type {};
template <Reflectable T>
struct IsSharedRecord<std::shared_ptr<T>> : std::true_type {};

template <class T>
inline constexpr bool kIsScalar =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

// Deep copy through the field list: shared records are copied, not shared, as a template copy expects.
template <class T>
void CopyField(T& dst, const T& src);

namespace detail {
template <class R>
struct FieldCollector {
    // Records have a few dozen fields at most: a copy (every Instantiate makes many) stays off the heap.
    static constexpr size_t kInline = 64;
    void* first[kInline];
    std::vector<void*> more;
    size_t count = 0;
    template <class F>
    void operator()(const char*, F& f) {
        if (count < kInline)
            first[count] = &f;
        else
            more.push_back(&f);
        ++count;
    }
    void* operator[](size_t i) const { return i < kInline ? first[i] : more[i - kInline]; }
};
template <class R>
struct FieldApplier {
    const FieldCollector<R>& fields;
    size_t i = 0;
    template <class F>
    void operator()(const char*, F& f) {
        CopyField(*static_cast<F*>(fields[i++]), f);
    }
};
}  // namespace detail

template <Reflectable R>
void CopyReflected(R& dst, const R& src) {
    detail::FieldCollector<R> collect;
    dst.Reflect(collect);
    detail::FieldApplier<R> apply{collect};
    const_cast<R&>(src).Reflect(apply);
}

template <class T>
void CopyField(T& dst, const T& src) {
    if constexpr (IsSharedRecord<T>::value) {
        if (!src) {
            dst.reset();
        } else {
            auto copy = std::make_shared<typename T::element_type>();
            CopyReflected(*copy, *src);
            dst = std::move(copy);
        }
    } else if constexpr (IsVector<T>::value) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) CopyField(dst[i], src[i]);
    } else if constexpr (IsOptionalVector<T>::value) {
        if (!src) {
            dst.reset();
        } else {
            dst.emplace();
            CopyField(*dst, *src);
        }
    } else if constexpr (Reflectable<T> && std::is_default_constructible_v<T>) {
        CopyReflected(dst, src);
    } else {
        dst = src;
    }
}

// Calls fn(RefBase&) for every object reference among the fields, nested records included.
template <class Fn>
struct RefWalker {
    Fn& fn;
    template <class F>
    void operator()(const char*, F& f) {
        Walk(f);
    }
    template <class F>
    void Walk(F& f) {
        if constexpr (IsRef<F>::value) {
            fn(static_cast<RefBase&>(f));
        } else if constexpr (IsVector<F>::value) {
            for (auto& e : f) Walk(e);
        } else if constexpr (IsOptionalVector<F>::value) {
            if (f)
                for (auto& e : *f) Walk(e);
        } else if constexpr (IsSharedRecord<F>::value) {
            if (f) f->Reflect(*this);
        } else if constexpr (Reflectable<F>) {
            f.Reflect(*this);
        }
    }
};

template <Reflectable R, class Fn>
void ForEachRef(R& record, Fn&& fn) {
    RefWalker<std::remove_reference_t<Fn>> w{fn};
    record.Reflect(w);
}

}  // namespace engine
