#pragma once
// A code-alert family and its variants. BaseCode is shared (the table's own record); Code and
// CodeDetails are values, copied wherever they are passed or stored.
#include <cstdint>
#include <string>
#include <vector>

#include "game/encounter/EncounterEnums.h"

namespace game {

// A perp deck the alert's perps may use from a player level on.
struct DeckLevelHash {
    int32_t levelUsable = 0;
    int32_t deckID = 0;

    template <class V>
    void Reflect(V& v) {
        v("levelUsable", levelUsable);
        v("deckID", deckID);
    }
};

// One variant of a code alert.
struct CodeDetails {
    std::string offence;
    std::vector<std::string> criminals;  // at least one; the map's text uses one at random
    std::string codeAlertDescription;
    std::string sentence;
    std::vector<DeckLevelHash> possibleDecksToUse;
    int32_t minPerpAmount = 0;
    int32_t maxPerpAmount = 0;                    // exclusive
    std::vector<int32_t> environmentIdentifiers;  // at least one
    std::vector<int32_t> perpIdPools;             // global ids of BasePerp records
    CodeDifficulty difficulty{};
    UnlockCodeAlertType unlockCodeAlertType{};
    int32_t unlockAtPlayerLevel = 0;
    int32_t unlockAtVarnelID = 0;
    // What the briefing shows.
    bool xp = false;
    bool credits = false;
    bool clueCards = false;
    bool actionCards = false;
    bool mediPack = false;
    bool armourPack = false;

    template <class V>
    void Reflect(V& v) {
        v("offence", offence);
        v("criminals", criminals);
        v("codeAlertDescription", codeAlertDescription);
        v("sentence", sentence);
        v("possibleDecksToUse", possibleDecksToUse);
        v("minPerpAmount", minPerpAmount);
        v("maxPerpAmount", maxPerpAmount);
        v("environmentIdentifiers", environmentIdentifiers);
        v("perpIdPools", perpIdPools);
        v("difficulty", difficulty);
        v("unlockCodeAlertType", unlockCodeAlertType);
        v("unlockAtPlayerLevel", unlockAtPlayerLevel);
        v("unlockAtVarnelID", unlockAtVarnelID);
        v("xp", xp);
        v("credits", credits);
        v("clueCards", clueCards);
        v("actionCards", actionCards);
        v("mediPack", mediPack);
        v("armourPack", armourPack);
    }
};

struct Code {
    std::string name;
    std::string description;
    std::vector<CodeDetails> codeDetails;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("description", description);
        v("codeDetails", codeDetails);
    }
};

struct BaseCode {
    int32_t id = 0;  // the family's id inside its table, 0 to 65535
    Code code;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("code", code);
    }
};

}  // namespace game
