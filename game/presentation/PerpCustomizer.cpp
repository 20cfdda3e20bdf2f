/*
 * Turns lists of slot, atlas and region choices into "atlas/region" strings, which are either
 * shown at once on the rig or written into a new perp record. Each rig has its own pair list and
 * its own field table, and pair i of a list fills field i of the matching table, so the two orders
 * must agree. Awake finds the rig if none is set and lengthens both lists. An incomplete choice is
 * skipped in the preview but stored as "ERROR" in a record.
 */
#include "game/presentation/PerpCustomizer.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"
#include "game/core/BasePerp.h"
#include "game/core/DebugManager.h"
#include "game/core/PerpDatabase.h"

namespace game {

namespace {

// The customiser lists the pads and kneepads last, though the record has them between other parts.
using Field = std::string Pose1Perp::*;
// Position is the only link between a pair and its field: attachments[0] is the head and
// attachments[30] the left shoulderpad. Moving a row without moving its pair would give a body
// part the wrong region.
constexpr Field kStandardFields[] = {
    &Pose1Perp::head,
    &Pose1Perp::torso,
    &Pose1Perp::leftUpperArm,
    &Pose1Perp::leftForearm,
    &Pose1Perp::leftHand,
    &Pose1Perp::handLeftBat,
    &Pose1Perp::handLeftAttackPunch,
    &Pose1Perp::handLeftAttackBat,
    &Pose1Perp::handLeftAttackThrow,
    &Pose1Perp::biggunHandLeft,
    &Pose1Perp::biggunHandLeftAttack,
    &Pose1Perp::rightUpperArm,
    &Pose1Perp::rightForearm,
    &Pose1Perp::forearmRightAttackBiggun,
    &Pose1Perp::rightHand,
    &Pose1Perp::handRightMolotov,
    &Pose1Perp::handRightHandgun,
    &Pose1Perp::handRightAttackThrow,
    &Pose1Perp::handRightAttackKnife,
    &Pose1Perp::handRightKnifeBottle,
    &Pose1Perp::handRightAttackPunch,
    &Pose1Perp::handRightAttackHandgunHand,
    &Pose1Perp::biggunHandRight,
    &Pose1Perp::biggunHandRightAttack,
    &Pose1Perp::leftUpperLeg,
    &Pose1Perp::leftLowerLeg,
    &Pose1Perp::leftFoot,
    &Pose1Perp::rightUpperLeg,
    &Pose1Perp::rightLowerLeg,
    &Pose1Perp::rightFoot,
    &Pose1Perp::leftShoulderpad,
    &Pose1Perp::rightShoulderpad,
    &Pose1Perp::leftKneepad,
    &Pose1Perp::rightKneepad,
};

using HeavyField = std::string HeavyPosePerp::*;
// Here the pads stand between the limbs, so an index can mean another part than in the standard
// table: 2 is the left shoulderpad here and the left upper arm there.
constexpr HeavyField kHeavyFields[] = {
    &HeavyPosePerp::head,
    &HeavyPosePerp::torso,
    &HeavyPosePerp::leftShoulderpad,
    &HeavyPosePerp::leftUpperArm,
    &HeavyPosePerp::leftForearm,
    &HeavyPosePerp::leftHand,
    &HeavyPosePerp::rightShoulderpad,
    &HeavyPosePerp::rightUpperArm,
    &HeavyPosePerp::right1HandedAttackUpperarm,
    &HeavyPosePerp::right2HandedAttackUpperarm,
    &HeavyPosePerp::rightForearm,
    &HeavyPosePerp::right1HandedAttackForearm,
    &HeavyPosePerp::right2HandedAttackForearm,
    &HeavyPosePerp::rightHandgunForearm,
    &HeavyPosePerp::rightHand,
    &HeavyPosePerp::right2HandedV2Hand,
    &HeavyPosePerp::leftUpperLeg,
    &HeavyPosePerp::leftKneepad,
    &HeavyPosePerp::leftLowerLeg,
    &HeavyPosePerp::leftFoot,
    &HeavyPosePerp::rightUpperLeg,
    &HeavyPosePerp::rightKneepad,
    &HeavyPosePerp::rightLowerLeg,
    &HeavyPosePerp::rightFoot,
};

}  // namespace

void PerpCustomizer::Awake() {
    if (!perpSkeleton)
        perpSkeleton = engine::Ref<engine::SkeletonAnimation>(GetComponent<engine::SkeletonAnimation>());
    // The blanks are added to whatever is already in the list: 3 authored heavy pairs make 27, of
    // which FillLook reads the first 24.
    attachments.resize(attachments.size() + kStandardPairs);
    heavyAttachments.resize(heavyAttachments.size() + kHeavyPairs);
}

void PerpCustomizer::ApplyChanges(bool isHeavy) {
    engine::SkeletonAnimation* rig = perpSkeleton.TryGet();
    if (!rig) return;
    for (const SlotRegionPair& pair : isHeavy ? heavyAttachments : attachments) {
        // Half-chosen pairs are passed over, as are slots the rig lacks, so the rig keeps what it
        // already shows there.
        if (pair.region.empty() || pair.slotAtlas.empty()) continue;
        engine::Skeleton::Slot* slot = rig->skeleton().FindSlot(pair.slot);
        if (!slot) continue;
        atlas = pair.slotAtlas;
        // The slot keeps its attachment, remapped to the region.
        slot->region = pair.slotAtlas + "/" + pair.region;
    }
}

// The atlas is tested first, so a wholly blank pair logs one error, not two. The caller gets
// "ERROR" as an ordinary string and stores it like any other.
std::string PerpCustomizer::GetAtlasAndRegionString(const SlotRegionPair& pair) {
    if (pair.slotAtlas.empty()) {
        DebugError("No slot atlas set for " + pair.slot);
        return "ERROR";
    }
    if (pair.region.empty()) {
        DebugError("No region set for " + pair.slot);
        return "ERROR";
    }
    return pair.slotAtlas + "/" + pair.region;
}

// Writes the look of the chosen rig only; the record's other look keeps what it held.
void PerpCustomizer::FillLook(BasePerp& record, const std::vector<SlotRegionPair>& pairs, bool isHeavy) {
    // A list shorter than the table yields "ERROR" without a log line instead of a read past its
    // end.
    auto string = [&pairs](size_t i) {
        return i < pairs.size() ? GetAtlasAndRegionString(pairs[i]) : std::string("ERROR");
    };
    if (isHeavy) {
        for (size_t i = 0; i < std::size(kHeavyFields); ++i)
            record.heavyPosePerp.*kHeavyFields[i] = string(i);
        record.heavyPosePerp.gender = Gender::Male;
    } else {
        for (size_t i = 0; i < std::size(kStandardFields); ++i)
            record.pose1Perp.*kStandardFields[i] = string(i);
        record.pose1Perp.gender = Gender::Male;
    }
}

void PerpCustomizer::SetAsNewPerp(bool isHeavy) {
    PerpDatabase* table = PerpDatabase::Instance();
    if (!table) {
        DebugError("Perp Database instance is null, cannot add to the database");
        return;
    }
    auto record = std::make_shared<BasePerp>();
    // One above the last record's id: after 41 comes 42, and an empty table starts at 0. The id is
    // unique as long as the last record holds the highest one.
    record->id = table->basePerp.empty() ? 0 : table->basePerp.back()->id + 1;
    record->isCustomPerp = true;
    record->perpName = perpName;
    FillLook(*record, isHeavy ? heavyAttachments : attachments, isHeavy);
    // The author copies the record into the perp table's file.
    engine::Log::Info("PerpCustomizer: new perp " + std::to_string(record->id) + ": " +
                      engine::ToJson(*record));
    // The move empties the pointer, so the id and the JSON have to be logged before it.
    table->basePerp.push_back(std::move(record));
}

}  // namespace game
