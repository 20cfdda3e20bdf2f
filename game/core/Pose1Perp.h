/*
 * Holds the art names that dress one perp, as plain data with no checks or lookups of its own. A
 * visitor passed to Reflect reaches the fields one by one under fixed string keys, and gets each
 * by reference, so the same walk can serve reading and filling.
 */
#pragma once
#include <string>

#include "game/core/PerpEnums.h"

namespace game {

// The look of a perp on the standard rig: one "atlas/region" name per slot.
struct Pose1Perp {
    Gender gender = Gender::Male;
    // Names start out empty, and nothing here tells an unfilled slot from one left blank on
    // purpose.
    std::string head;
    std::string torso;
    std::string leftShoulderpad;
    std::string leftUpperArm;
    std::string leftForearm;
    std::string leftHand;
    // Alternatives for the left hand, held beside leftHand so that changing one leaves the others
    // intact. The right hand has a different set, so the sides cannot be paired field by field.
    std::string handLeftBat;
    std::string handLeftAttackPunch;
    std::string handLeftAttackBat;
    std::string handLeftAttackThrow;
    std::string biggunHandLeft;
    std::string biggunHandLeftAttack;
    std::string rightShoulderpad;
    std::string rightUpperArm;
    std::string rightForearm;
    // The only forearm alternative; the left side has no counterpart.
    std::string forearmRightAttackBiggun;
    std::string rightHand;
    std::string handRightMolotov;
    std::string handRightHandgun;
    std::string handRightAttackThrow;
    std::string handRightAttackKnife;
    std::string handRightKnifeBottle;
    std::string handRightAttackPunch;
    std::string handRightAttackHandgunHand;
    std::string biggunHandRight;
    std::string biggunHandRightAttack;
    std::string leftUpperLeg;
    std::string leftKneepad;
    std::string leftLowerLeg;
    std::string leftFoot;
    std::string rightUpperLeg;
    std::string rightKneepad;
    std::string rightLowerLeg;
    std::string rightFoot;

    // A new field needs its own line here as well as its declaration, or visitors pass over it
    // without any compile error.
    template <class V>
    void Reflect(V& v) {
        // Each key repeats its member's spelling. Data stored by key stops matching if a key
        // changes, while renaming just the member does no harm.
        v("gender", gender);
        v("head", head);
        v("torso", torso);
        v("leftShoulderpad", leftShoulderpad);
        v("leftUpperArm", leftUpperArm);
        v("leftForearm", leftForearm);
        v("leftHand", leftHand);
        v("handLeftBat", handLeftBat);
        v("handLeftAttackPunch", handLeftAttackPunch);
        v("handLeftAttackBat", handLeftAttackBat);
        v("handLeftAttackThrow", handLeftAttackThrow);
        v("biggunHandLeft", biggunHandLeft);
        v("biggunHandLeftAttack", biggunHandLeftAttack);
        v("rightShoulderpad", rightShoulderpad);
        v("rightUpperArm", rightUpperArm);
        v("rightForearm", rightForearm);
        v("forearmRightAttackBiggun", forearmRightAttackBiggun);
        v("rightHand", rightHand);
        v("handRightMolotov", handRightMolotov);
        v("handRightHandgun", handRightHandgun);
        v("handRightAttackThrow", handRightAttackThrow);
        v("handRightAttackKnife", handRightAttackKnife);
        v("handRightKnifeBottle", handRightKnifeBottle);
        v("handRightAttackPunch", handRightAttackPunch);
        v("handRightAttackHandgunHand", handRightAttackHandgunHand);
        v("biggunHandRight", biggunHandRight);
        v("biggunHandRightAttack", biggunHandRightAttack);
        v("leftUpperLeg", leftUpperLeg);
        v("leftKneepad", leftKneepad);
        v("leftLowerLeg", leftLowerLeg);
        v("leftFoot", leftFoot);
        v("rightUpperLeg", rightUpperLeg);
        v("rightKneepad", rightKneepad);
        v("rightLowerLeg", rightLowerLeg);
        v("rightFoot", rightFoot);
    }
};

}  // namespace game
