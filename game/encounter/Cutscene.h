#pragma once
// The cutscene pages of a story chapter and the small records they share with its fights. All are
// values, parts of their BaseEncounter; every field starts at zero, as the records are made.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/core/PerpEnums.h"
#include "game/encounter/EncounterEnums.h"
#include "game/encounter/PerpPose.h"
#include "game/presentation/KorvanPoses.h"
#include "game/presentation/WeaponName.h"

namespace game {

// One weapon a character shows, in one of its looks.
struct CustomWeapon {
    WeaponName weaponName{};
    int32_t variantID = 0;

    template <class V>
    void Reflect(V& v) {
        v("weaponName", weaponName);
        v("variantID", variantID);
    }
};

// One speech bubble. A perp's bubbles are placed relative to the perp, a page's in the world; the
// scale is always local.
struct Speech {
    engine::Ref<engine::GameObject> speechBubble;  // template; holds a text label in its children
    engine::Vector3 speechBubblePos;
    engine::Vector3 speechBubbleRot;
    engine::Vector3 speechBubbleScale;
    std::string speech;

    template <class V>
    void Reflect(V& v) {
        v("speechBubble", speechBubble);
        v("speechBubblePos", speechBubblePos);
        v("speechBubbleRot", speechBubbleRot);
        v("speechBubbleScale", speechBubbleScale);
        v("speech", speech);
    }
};

struct Narration {
    std::string narration;
    NarrationPosition narrationPosition = NarrationPosition::NotSet;
    std::string name;  // the speaker, shown with the middle panel only

    template <class V>
    void Reflect(V& v) {
        v("narration", narration);
        v("narrationPosition", narrationPosition);
        v("name", name);
    }
};

struct Dialogue {
    std::vector<Narration> narration;
    std::vector<Speech> speech;

    template <class V>
    void Reflect(V& v) {
        v("narration", narration);
        v("speech", speech);
    }
};

// One rigged cutscene character, dressed from the perp record named by perpCustomId (a global id).
struct NumberOfCharacters {
    int32_t perpCustomId = 0;
    PerpType characterType{};
    Gender characterGender{};
    WeaponName weaponType{};
    engine::Vector3 characterPosition;
    engine::Vector3 characterRotation;
    PerpPose perpPose{};
    std::vector<CustomWeapon> customWeapon;

    template <class V>
    void Reflect(V& v) {
        v("perpCustomId", perpCustomId);
        v("characterType", characterType);
        v("characterGender", characterGender);
        v("weaponType", weaponType);
        v("characterPosition", characterPosition);
        v("characterRotation", characterRotation);
        v("perpPose", perpPose);
        v("customWeapon", customWeapon);
    }
};

// Local places of the hero's full-body model, his bike and the cutscene camera on a hero page.
struct KorvanFocus {
    engine::Vector3 korvanPosition;
    engine::Vector3 korvanRotation;
    engine::Vector3 korvanBikePosition;
    engine::Vector3 korvanBikeRotation;
    engine::Vector3 cameraPosition;
    engine::Vector3 cameraRotation;
    KorvanPoses korvanPose = KorvanPoses::None;

    template <class V>
    void Reflect(V& v) {
        v("korvanPosition", korvanPosition);
        v("korvanRotation", korvanRotation);
        v("korvanBikePosition", korvanBikePosition);
        v("korvanBikeRotation", korvanBikeRotation);
        v("cameraPosition", cameraPosition);
        v("cameraRotation", cameraRotation);
        v("korvanPose", korvanPose);
    }
};

struct PerpFocus {
    std::vector<NumberOfCharacters> characters;
    engine::Vector3 cameraPosition;
    engine::Vector3 cameraRotation;

    template <class V>
    void Reflect(V& v) {
        v("characters", characters);
        v("cameraPosition", cameraPosition);
        v("cameraRotation", cameraRotation);
    }
};

// One cutscene page.
struct Cutscene {
    CharacterFocus characterFocus = CharacterFocus::NotSet;
    KorvanFocus korvanFocus;
    PerpFocus perpFocus;
    Dialogue dialogue;
    int32_t environmentID = 0;
    engine::Vector3 environmentPosition;
    bool isOtherSprite = false;
    engine::Ref<engine::GameObject> otherCharacterTemplate;
    engine::Vector3 otherCharacterPosition;

    template <class V>
    void Reflect(V& v) {
        v("characterFocus", characterFocus);
        v("korvanFocus", korvanFocus);
        v("perpFocus", perpFocus);
        v("dialogue", dialogue);
        v("environmentID", environmentID);
        v("environmentPosition", environmentPosition);
        v("isOtherSprite", isOtherSprite);
        v("otherCharacterTemplate", otherCharacterTemplate);
        v("otherCharacterPosition", otherCharacterPosition);
    }
};

// The pages shown before one fight, or after the last; may be empty.
struct Stage {
    std::vector<Cutscene> cutscene;

    template <class V>
    void Reflect(V& v) {
        v("cutscene", cutscene);
    }
};

}  // namespace game
