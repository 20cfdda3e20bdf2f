#pragma once
#include <utility>
#include <vector>

#include "engine/platform/Random.h"

namespace game {

struct ListExtensions {
    // Downward Fisher-Yates with the engine's random numbers: a list of c items takes c - 1 draws.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::Random::Range(0, n);
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

}  // namespace game
