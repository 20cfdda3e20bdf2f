#pragma once
#include <string>
#include <vector>

namespace game {

// The hero's lines on accepting a code alert.
struct KorvanAcceptData {
    std::vector<std::string> accepted;

    template <class V>
    void Reflect(V& v) {
        v("accepted", accepted);
    }
};

// The hero's lines on arriving at a code alert; the loading screen picks one.
struct KorvanArriveData {
    std::vector<std::string> arrived;

    template <class V>
    void Reflect(V& v) {
        v("arrived", arrived);
    }
};

struct KorvanLoadingStrings {
    KorvanAcceptData accept;
    KorvanArriveData arrive;

    template <class V>
    void Reflect(V& v) {
        v("accept", accept);
        v("arrive", arrive);
    }
};

}  // namespace game
