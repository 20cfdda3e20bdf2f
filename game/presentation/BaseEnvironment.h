#pragma once
// The environment record: a painted backdrop of a fight or a cut-scene page and the places where the
// figures stand. Records are shared: the table and the managers hold the same object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Math.h"
#include "engine/reflect/EnumNames.h"

namespace game {

enum class EnvironmentType : int32_t { NotSet = 0, FightScene = 1, CutScene = 2 };
enum class EnvironmentEffectType : int32_t { NotSet = 0 };
enum class CoverTypes : int32_t { NotSet = 0 };
enum class RaisedAreaTypes : int32_t { NotSet = 0 };
enum class PerpRangeType : int32_t { NotSet = 0, Melee = 1, Thrown = 2, GunMid = 3, GunFar = 4 };

struct EnvironmentNames {
    std::vector<std::string> names;  // place names; the city map shows one at random

    template <class V>
    void Reflect(V& v) {
        v("names", names);
    }
};

struct EnvironmentTextures {
    std::string background;  // texture name

    template <class V>
    void Reflect(V& v) {
        v("background", background);
    }
};

struct EnvironmentEffects {
    EnvironmentEffectType effectType = EnvironmentEffectType::NotSet;
    engine::Vector3 effectPosition;

    template <class V>
    void Reflect(V& v) {
        v("effectType", effectType);
        v("effectPosition", effectPosition);
    }
};

struct EnvironmentCover {
    CoverTypes coverTypes = CoverTypes::NotSet;
    engine::Vector3 coverPosition;

    template <class V>
    void Reflect(V& v) {
        v("coverTypes", coverTypes);
        v("coverPosition", coverPosition);
    }
};

struct EnvironmentRaisedArea {
    RaisedAreaTypes raisedAreaTypes = RaisedAreaTypes::NotSet;
    engine::Vector3 raisedAreaPosition;

    template <class V>
    void Reflect(V& v) {
        v("raisedAreaTypes", raisedAreaTypes);
        v("raisedAreaPosition", raisedAreaPosition);
    }
};

// Where one figure stands: its local position under the environment manager's object.
struct PerpPositions {
    PerpRangeType perpRangeTypes = PerpRangeType::NotSet;
    engine::Vector3 perpPosition;
    bool isBehindCover = false;

    template <class V>
    void Reflect(V& v) {
        v("perpRangeTypes", perpRangeTypes);
        v("perpPosition", perpPosition);
        v("isBehindCover", isBehindCover);
    }
};

// One layout: a position per figure, in spawn order.
struct PerpLayoutPosition {
    std::vector<PerpPositions> perpPositions;

    template <class V>
    void Reflect(V& v) {
        v("perpPositions", perpPositions);
    }
};

struct BaseEnvironment {
    int32_t id = 0;
    std::string premadeEnvironmentPrefab;  // not read by the game
    EnvironmentType environmentType = EnvironmentType::NotSet;
    EnvironmentNames environmentNames;
    EnvironmentTextures textures;
    std::string environmentAmbientSfx;  // clip name; may be empty
    bool isOutside = false;             // street ambience plays
    bool hasEffects = false;
    std::vector<EnvironmentEffects> effects;
    bool hasCover = false;
    std::vector<EnvironmentCover> covers;
    bool hasRaisedArea = false;
    std::vector<EnvironmentRaisedArea> raisedAreas;
    // The alternative layouts for 1, 2, 3, and 4 or more figures.
    std::vector<PerpLayoutPosition> onePerpPositions;
    std::vector<PerpLayoutPosition> twoPerpPositions;
    std::vector<PerpLayoutPosition> threePerpPositions;
    std::vector<PerpLayoutPosition> fourPerpPositions;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("premadeEnvironmentPrefab", premadeEnvironmentPrefab);
        v("environmentType", environmentType);
        v("environmentNames", environmentNames);
        v("textures", textures);
        v("environmentAmbientSfx", environmentAmbientSfx);
        v("isOutside", isOutside);
        v("hasEffects", hasEffects);
        v("effects", effects);
        v("hasCover", hasCover);
        v("covers", covers);
        v("hasRaisedArea", hasRaisedArea);
        v("raisedAreas", raisedAreas);
        v("onePerpPositions", onePerpPositions);
        v("twoPerpPositions", twoPerpPositions);
        v("threePerpPositions", threePerpPositions);
        v("fourPerpPositions", fourPerpPositions);
    }
};

}  // namespace game

ENGINE_ENUM_NAMES(game::EnvironmentType, {game::EnvironmentType::NotSet, "NotSet"},
                  {game::EnvironmentType::FightScene, "FightScene"},
                  {game::EnvironmentType::CutScene, "CutScene"});
ENGINE_ENUM_NAMES(game::PerpRangeType, {game::PerpRangeType::NotSet, "NotSet"},
                  {game::PerpRangeType::Melee, "Melee"}, {game::PerpRangeType::Thrown, "Thrown"},
                  {game::PerpRangeType::GunMid, "GunMid"}, {game::PerpRangeType::GunFar, "GunFar"});
