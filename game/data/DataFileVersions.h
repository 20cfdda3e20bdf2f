#pragma once
#include "game/core/MonoSingleton.h"
#include "game/data/CSVFileToUpdate.h"

namespace game {

// The version of each data file as built into the game, set in the scene; a copy in the data bucket
// replaces it only when its version is higher.
class DataFileVersions : public MonoSingleton<DataFileVersions> {
public:
    float cardCreditAndAmountsVersion = 0;
    float korvansActionCardsVersion = 0;
    float interrogationVersion = 0;
    float localizationVersion = 0;
    float perpActionCardsVersion = 0;
    float perpDecksVersion = 0;
    float perpDetailsVersion = 0;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("cardCreditAndAmountsVersion", cardCreditAndAmountsVersion);
        v("korvansActionCardsVersion", korvansActionCardsVersion);
        v("interrogationVersion", interrogationVersion);
        v("localizationVersion", localizationVersion);
        v("perpActionCardsVersion", perpActionCardsVersion);
        v("perpDecksVersion", perpDecksVersion);
        v("perpDetailsVersion", perpDetailsVersion);
    }

    float VersionOf(CSVFileToUpdate file) const;
};

}  // namespace game
