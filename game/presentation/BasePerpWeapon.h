#pragma once
#include <string>
#include <vector>

#include "game/presentation/WeaponName.h"

namespace game {

// Art variants of a weapon, one struct per size class; each field is an "atlas/region" string.
struct SmallWeaponTypes {
    std::string idleAttachment;
    std::string attackAttachment;

    template <class V>
    void Reflect(V& v) {
        v("idleAttachment", idleAttachment);
        v("attackAttachment", attackAttachment);
    }
};

struct MediumWeapontypes {
    std::string idleAttachment;
    std::string attackHandleAttachment;
    std::string attackAttachment;

    template <class V>
    void Reflect(V& v) {
        v("idleAttachment", idleAttachment);
        v("attackHandleAttachment", attackHandleAttachment);
        v("attackAttachment", attackAttachment);
    }
};

struct LargeWeaponTypes {
    std::string idleAttachment;
    std::string backAttackAttachment;
    std::string middleAttackAttachment;
    std::string frontAttackAttachment;

    template <class V>
    void Reflect(V& v) {
        v("idleAttachment", idleAttachment);
        v("backAttackAttachment", backAttackAttachment);
        v("middleAttackAttachment", middleAttackAttachment);
        v("frontAttackAttachment", frontAttackAttachment);
    }
};

// The art of one weapon. Which list applies depends on the weapon's size class, not on the record.
struct BasePerpWeapon {
    int id = 0;
    WeaponName weaponName = WeaponName::Knife;
    std::vector<SmallWeaponTypes> smallWeaponTypes;
    std::vector<MediumWeapontypes> mediumWeaponTypes;
    std::vector<LargeWeaponTypes> largeWeaponTypes;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("weaponName", weaponName);
        v("smallWeaponTypes", smallWeaponTypes);
        v("mediumWeaponTypes", mediumWeaponTypes);
        v("largeWeaponTypes", largeWeaponTypes);
    }
};

}  // namespace game
