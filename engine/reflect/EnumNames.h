#pragma once
// Member names of enums, for data files, logs and texts. A game enum declares its table once:
//   ENGINE_ENUM_NAMES(CardRarity, {CardRarity::Common, "Common"}, {CardRarity::Rare, "Rare"})
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <class E>
struct EnumNameEntry {
    E value;
    std::string_view name;
};

// Specialised by ENGINE_ENUM_NAMES; the primary template marks an enum without names.
template <class E>
struct EnumNames {
    static constexpr bool kDefined = false;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && EnumNames<E>::kDefined;

// The member's name; a value without a member prints as its number, as the original texts do.
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const auto& e : EnumNames<E>::kEntries)
            if (e.value == value) return std::string(e.name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
requires std::is_enum_v<E> std::optional<E> EnumFromName(std::string_view name) {
    if constexpr (NamedEnum<E>) {
        for (const auto& e : EnumNames<E>::kEntries)
            if (e.name == name) return e.value;
    }
    return std::nullopt;
}

}  // namespace engine

#define ENGINE_ENUM_NAMES(E, ...)                                             \
    template <>                                                               \
    struct engine::EnumNames<E> {                                             \
        static constexpr bool kDefined = true;                                \
        static constexpr engine::EnumNameEntry<E> kEntries[] = {__VA_ARGS__}; \
    }
