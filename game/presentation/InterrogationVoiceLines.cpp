/*
 * Finds the recorded take that belongs to an interrogation line's text. Find picks the stance's
 * table, looks for an exact match and returns the stance's clip array, as a pointer to member of
 * AudioManager, with the index of the match. The tables and the clip arrays run in parallel, so
 * the order of the texts must be the order of the clips.
 */
#include "game/presentation/InterrogationVoiceLines.h"

namespace game {

namespace {

// The second and fifth lines differ only in "gonna" and "going to"; they are separate takes, at
// indices 1 and 4.
const std::vector<std::string_view> kPolygraph = {
    "Try lying to me.  I dare you.",
    "Whatever you're gonna tell me, it better be the truth.",
    "I want the truth, creep. All of it.",
    "Lying to me is only going to add on to your sentence.",
    "Whatever you're going to tell me, it better be the truth.",
};

const std::vector<std::string_view> kFist = {
    "Start talking, creep.",     "One chance, creep \u2013 talk!",       "Okay, creep \u2013 talk!",
    "Tell me everything, punk.", "Wise up, creep \u2013 start talking!",
};

const std::vector<std::string_view> kHandGun = {
    "You think you can hold out on me, creep?",
    "Broken perps a lot tougher than you, meathead.",
    "Cubes are full of creeps who thought they could hold out on me.",
    "I'm not quitting until I get what I want.",
    "No-one holds out on me, punk.",
    "You'll talk, creep.  Everyone does, in the end.",
    "You against me and the whole Hall of Law, creep.  Start talking.",
    "You want to see what the inside of an Interrogation Cube looks like?",
    "Longer you stay quiet, longer your sentence gets.",
    "You think I'm not gonna break you, you're even dumber than you look.",
};

const std::vector<std::string_view> kNightstick = {
    "Not a patient man, punk.",
    "Facing some serious Cube time here, creep.",
    "Double your sentence if you don't start talking.",
    "Everyone talks, sooner or later.",
    "Running out of time here, punk.",
};

// Lines returns a reference, so even the empty answer needs an object that outlives the call.
const std::vector<std::string_view> kNone;

// A pointer to member needs no AudioManager instance here; whoever plays the take applies it to
// one.
std::vector<std::string> AudioManager::*ClipsOf(KorvanReadyStance stance) {
    switch (stance) {
        case KorvanReadyStance::Polygraph:
            return &AudioManager::korvanPolygraphIntimidate;
        case KorvanReadyStance::FistIntimidate:
            return &AudioManager::korvanFistIntimidate;
        case KorvanReadyStance::HandGunIntimidate:
            return &AudioManager::korvanMK2Intimiadate;
        case KorvanReadyStance::NightstickIntimidate:
            return &AudioManager::korvanNightstickIntimidate;
        default:
            return nullptr;
    }
}

}  // namespace

const std::vector<std::string_view>& InterrogationVoiceLines::Lines(KorvanReadyStance stance) {
    switch (stance) {
        case KorvanReadyStance::Polygraph:
            return kPolygraph;
        case KorvanReadyStance::FistIntimidate:
            return kFist;
        case KorvanReadyStance::HandGunIntimidate:
            return kHandGun;
        case KorvanReadyStance::NightstickIntimidate:
            return kNightstick;
        default:
            return kNone;
    }
}

InterrogationTake InterrogationVoiceLines::Find(KorvanReadyStance stance, std::string_view text) {
    const auto& lines = Lines(stance);
    for (size_t k = 0; k < lines.size(); ++k)
        if (lines[k] == text) return {ClipsOf(stance), k};
    return {};
}

}  // namespace game
