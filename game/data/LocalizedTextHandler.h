#pragma once
// The interrogation's phrase pools: the hero's lines by ready stance and the perps' answers. Lives in
// the scene "Data" and outlives it.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CardEnums.h"
#include "game/core/MonoSingleton.h"

namespace game {

// One pool of lines under its tag ("Perp_Success", "Korvan_Fist_Intimidation").
struct TextPool {
    std::string tag;
    std::vector<std::string> lines;

    template <class V>
    void Reflect(V& v) {
        v("tag", tag);
        v("lines", lines);
    }
};

class LocalizedTextHandler : public MonoSingleton<LocalizedTextHandler> {
public:
    std::vector<TextPool> interrogationPools;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("interrogationPools", interrogationPools);
    }

    // A line drawn from the pool of the stance; "" for a stance without a pool.
    std::string GetRandomInterrogationString(KorvanReadyStance readyStance);
    // couragePercentage: the perp's courage after the card over its maximum.
    std::string GetRandomPerpResponse(bool didSucceed, float couragePercentage);

private:
    // An entry at a random index; "" (with a debug line) for a missing or empty pool.
    std::string Draw(std::string_view tag) const;
};

}  // namespace game
