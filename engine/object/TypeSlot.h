#pragma once
// A small number per type, for tables indexed by type that are read every frame: looking one up is an
// index, not a hash of the type's name.
#include <cstddef>

namespace engine {

// Slots count from 0 within each Family.
template <class Family>
class TypeSlot {
public:
    template <class T>
    static size_t Of() {
        static const size_t slot = next_++;
        return slot;
    }

private:
    static inline size_t next_ = 0;
};

}  // namespace engine
