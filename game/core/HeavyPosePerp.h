/*
 * Holds the part names that dress one heavy-rig perp, and lists them by name to a visitor. The
 * right arm has extra pieces for attack poses, while the left arm has one piece per slot.
 */
#pragma once
#include <string>

#include "game/core/PerpEnums.h"

namespace game {

// The look of a perp on the heavy rig: one "atlas/region" name per slot.
struct HeavyPosePerp {
    // Stays Male unless it is set; the string slots start empty.
    Gender gender = Gender::Male;
    std::string head;
    std::string torso;
    std::string leftShoulderpad;
    std::string leftUpperArm;
    std::string leftForearm;
    std::string leftHand;
    std::string rightShoulderpad;
    std::string rightUpperArm;
    // The right upper arm has three looks: plain, one-handed attack and two-handed attack. The
    // right forearm adds a fourth for the handgun, and the right hand has a second one for
    // right2HandedV2Hand.
    std::string right1HandedAttackUpperarm;
    std::string right2HandedAttackUpperarm;
    std::string rightForearm;
    std::string right1HandedAttackForearm;
    std::string right2HandedAttackForearm;
    std::string rightHandgunForearm;
    std::string rightHand;
    std::string right2HandedV2Hand;
    std::string leftUpperLeg;
    std::string leftKneepad;
    std::string leftLowerLeg;
    std::string leftFoot;
    std::string rightUpperLeg;
    std::string rightKneepad;
    std::string rightLowerLeg;
    std::string rightFoot;

    // Each field is passed by reference under a key equal to its member name, so a visitor can
    // read it or fill it. A new slot needs a line here as well as a member, or visitors never see
    // it; changing a key cuts the link to data stored under the old one.
    template <class V>
    void Reflect(V& v) {
        v("gender", gender);
        v("head", head);
        v("torso", torso);
        v("leftShoulderpad", leftShoulderpad);
        v("leftUpperArm", leftUpperArm);
        v("leftForearm", leftForearm);
        v("leftHand", leftHand);
        v("rightShoulderpad", rightShoulderpad);
        v("rightUpperArm", rightUpperArm);
        v("right1HandedAttackUpperarm", right1HandedAttackUpperarm);
        v("right2HandedAttackUpperarm", right2HandedAttackUpperarm);
        v("rightForearm", rightForearm);
        v("right1HandedAttackForearm", right1HandedAttackForearm);
        v("right2HandedAttackForearm", right2HandedAttackForearm);
        v("rightHandgunForearm", rightHandgunForearm);
        v("rightHand", rightHand);
        v("right2HandedV2Hand", right2HandedV2Hand);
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
