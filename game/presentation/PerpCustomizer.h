#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/presentation/SlotRegionPair.h"

namespace game {

struct BasePerp;

// The authoring tool of perp looks: an atlas region chosen for every slot of the standard or the heavy
// rig, previewed on the rig and kept as a new custom perp record of the perp table.
class PerpCustomizer : public engine::Behaviour {
public:
    static constexpr int kStandardPairs = 35;
    static constexpr int kHeavyPairs = 24;

    engine::Ref<engine::SkeletonAnimation> perpSkeleton;
    std::string perpName;
    std::vector<SlotRegionPair> attachments;       // the standard rig's
    std::vector<SlotRegionPair> heavyAttachments;  // the heavy rig's
    bool isHeavyCharacter = false;
    std::string atlas;  // the last atlas previewed

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("perpSkeleton", perpSkeleton);
        v("perpName", perpName);
        v("attachments", attachments);
        v("heavyAttachments", heavyAttachments);
        v("isHeavyCharacter", isHeavyCharacter);
    }

    // Blank pairs after the authored ones, one for each slot the look records.
    void Awake() override;
    // The chosen regions shown on the rig.
    void ApplyChanges(bool isHeavy);
    // A new custom perp of the look appended to the perp table.
    void SetAsNewPerp(bool isHeavy);
    // "atlas/region", or "ERROR" for a pair without either.
    static std::string GetAtlasAndRegionString(const SlotRegionPair& slotRegionPair);
    // The look of the pairs as a record's strings.
    static void FillLook(BasePerp& record, const std::vector<SlotRegionPair>& pairs, bool isHeavy);
};

}  // namespace game
