/*
 * Defines the fixed choices a card record can hold, then pairs each member with a text name
 * through ENGINE_ENUM_NAMES. The records store the enumerators, and their Reflect methods pass
 * them to a visitor along with the other fields. As the numbers are fixed, a new member takes an
 * unused value, and it needs its own pair in the matching name table further down. Both hero and
 * perp cards use these types, so a change here touches both tables.
 */
#pragma once
// The enumerations of the card records. Values are fixed: saves, data files and content use them.
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// CardDatabase filters on this for its shop pool, its unlocked lists and its boosters, so it
// decides where a card can turn up. A record that sets no type stays NotSet and is missing from
// all of those lists unless NotSet itself is asked for.
enum class CardType : int32_t {
    NotSet = 0,
    // The only type that GetUnlockedCardAsDuplicate draws from, and the one whose spare copies
    // GetBoostersAndDuplicates lists.
    Action = 1,
    Clue = 2,
    CollectableCharacter = 3,
    Consumable = 4,
    Patrol = 5,
    SpecialAction = 6,
    Booster = 7,
    PerpSpecialAction = 8,
    PerpTrait = 9,
    Trait = 10,
    Interrogation = 11,
};

// CardCostAndAmountHandler has one cost array and one amount array for each rarity, so a new
// member needs two more arrays there. Common is 0 and is also the default in BaseCard, so a record
// that sets no rarity counts as Common.
enum class CardRarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

// NotSet is the last value, not 0.
enum class AreaOfEffect : int32_t {
    // Zero is a real choice here: a zeroed value means Single and not NotSet, and BaseCard starts
    // from Single too.
    Single = 0,
    Double = 1,
    Triple = 2,
    All = 3,
    // The NonSubdued members follow another order than the plain ones, so no fixed step leads from
    // one group to the other. Double to DoubleNonSubdued is 1 to 5, a step of 4, but All to
    // AllNonSubdued is 3 to 4, a step of 1.
    AllNonSubdued = 4,
    DoubleNonSubdued = 5,
    TripleNonSubdued = 6,
    // The number of targets is not part of this value; it comes from the length of
    // CardEffect::draggingDamage.
    Drag = 7,
    NotSet = 8,
};

// How a card's blow is delivered; chooses the presentation.
enum class EffectType : int32_t {
    // CardEffect has a nested enumeration that is also called EffectType. Inside CardEffect the
    // short name means the nested one, while BaseCard::effectType is this one.
    NotSet = 0,
    Bullet = 1,
    Daze = 2,
    Incendiary = 3,
    Melee = 4,
    Stun = 5,
    Grenade = 6,
    HighEx = 7,
    Ricochet = 8,
    HotShot = 9,
    // The same name has the value 10 here and 8 in CardEffect::EffectType, so a number must never
    // be carried from one to the other.
    ArmourPiercing = 10,
    ChargedBash = 11,
    FistOfKorvan = 12,
    TaserFist = 13,
};

// Held by CardEffect next to its effect type, which has a CharacterCard member of its own. None is
// the default there, so an ordinary effect names no character.
enum class CharacterCardType : int32_t {
    None = 0,
    VessaryPsiBlast = 1,
    GrallokHeadbutt = 2,
    StradonMk2CyclopsLaser = 3,
    StradonMk2TwinCannons = 4,
    JudgeHollin = 5,
    JudgeBelmar = 6,
    RobotJudge = 7,
    MedicJudge = 8,
    TechJudge = 9,
};

// The defaults differ by record: BaseCard starts at Self, BasePerpCard at None.
enum class PerpTarget : int32_t { None = 0, Self = 1, AllPerps = 2, AllCharacters = 3, Korvan = 4 };

// For a Quantity card, BaseCard::quantityInInventory holds the plays left rather than the copies
// owned. Use is the default.
enum class SpecialCardType : int32_t { Use = 0, Quantity = 1 };

enum class TraitType : int32_t { Auto = 0, Manual = 1 };

// A BaseCard starts as General with SpecificBoosterType::NotSet, so a Specific booster has to set
// both fields.
enum class BoosterType : int32_t { General = 0, Specific = 1 };

enum class SpecificBoosterType : int32_t { NotSet = 0, Bronze = 1, Silver = 2, Gold = 3, Platinum = 4 };

// NotSet is -1, not 0.
enum class SecondaryEffectType : int32_t {
    // Zero is already MeleeAdvantage, so a zeroed value is a real effect. Code that means no
    // effect has to write NotSet.
    NotSet = -1,
    MeleeAdvantage = 0,
    Bleed = 1,
    Burn = 2,
    // Daze is 3 here but 2 in both game::EffectType and CardEffect::EffectType.
    Daze = 3,
    Recover = 4,
    DamageReduction = 5,
    AttackDamageIncrease = 6,
    PsiDamageReduction = 7,
    Disarm = 8,
    Interrupt = 9,
    CriticalHit = 10,
    AttackUp = 11,
    CourageDown = 12,
    Weaken = 13,
    Blind = 14,
    Wound = 15,
    Freeze = 16,
    // Ricochet is 17 here and 8 in game::EffectType, which describes the delivery of the blow and
    // not a secondary effect.
    Ricochet = 17,
    ProjectileAdvantage = 18,
    CourageUp = 19,
    RemoveBleed = 20,
    MissChanceDown = 21,
    Confusion = 22,
    Thief = 23,
    PsychicImmune = 24,
    StunImmune = 25,
    FireImmune = 26,
    SecondaryImmune = 27,
    PsiDaze = 28,
};

// The hero's first-person stance for a card, and the weapon its presentation uses.
enum class KorvanReadyStance : int32_t {
    None = 0,
    Fists = 1,
    Nightstick = 2,
    BootKnife = 3,
    Arrest = 4,
    HandGun = 5,
    Throwing = 6,
    Shotgun = 7,
    Pikeron = 8,
    SnubGun = 9,
    HealthPack = 10,
    Polygraph = 11,
    Kick = 12,
    // The Intimidate stances are not all together: 13 to 15 are here and PellatorMk1Intimidate is
    // 23, so a range test would miss the last one.
    FistIntimidate = 13,
    HandGunIntimidate = 14,
    NightstickIntimidate = 15,
    EmpGrenade = 16,
    FlashBangGrenade = 17,
    PlasmaGrenade = 18,
    FragGrenade = 19,
    ConcussionGrenade = 20,
    SmokeGrenade = 21,
    ChokeGas = 22,
    PellatorMk1Intimidate = 23,
    AmourPack = 24,
    MK1 = 25,
};

// The value of the hero animator's "State" parameter for a move.
enum class ModelAnimationState : int32_t {
    // Each AnimN has the value N, with Ready at 0. The number itself goes to the animator, so
    // renumbering a member would select a different state.
    Ready = 0,
    Anim1 = 1,
    Anim2 = 2,
    Anim3 = 3,
    Anim4 = 4,
    Anim5 = 5,
    Anim6 = 6,
};

// The shot setting shown on the first-person weapon.
enum class WeaponSelectionState : int32_t {
    // Kept at -1 so that the settings can count from 0: setting n has the value n - 1, and the
    // seventh is 6.
    NotSet = -1,
    FirstSetting = 0,
    SecondSetting = 1,
    ThirdSetting = 2,
    FourthSetting = 3,
    FifthSetting = 4,
    SixthSetting = 5,
    SeventhSetting = 6,
};

}  // namespace game

// Member names, so that content files, logs and texts can use them.
ENGINE_ENUM_NAMES(game::CardType, {game::CardType::NotSet, "NotSet"}, {game::CardType::Action, "Action"},
                  {game::CardType::Clue, "Clue"},
                  {game::CardType::CollectableCharacter, "CollectableCharacter"},
                  {game::CardType::Consumable, "Consumable"}, {game::CardType::Patrol, "Patrol"},
                  {game::CardType::SpecialAction, "SpecialAction"}, {game::CardType::Booster, "Booster"},
                  {game::CardType::PerpSpecialAction, "PerpSpecialAction"},
                  {game::CardType::PerpTrait, "PerpTrait"}, {game::CardType::Trait, "Trait"},
                  {game::CardType::Interrogation, "Interrogation"});
// The tables stand outside the namespace, so each member is written with its full name. Braces do
// not protect commas in macro arguments, so the macro receives each pair in pieces and has to take
// a variable number of arguments.
ENGINE_ENUM_NAMES(game::CardRarity, {game::CardRarity::Common, "Common"},
                  {game::CardRarity::Uncommon, "Uncommon"}, {game::CardRarity::Rare, "Rare"},
                  {game::CardRarity::Epic, "Epic"}, {game::CardRarity::Legendary, "Legendary"});
// NotSet comes last here, as in the enumeration, while the other tables that have a NotSet begin
// with it.
ENGINE_ENUM_NAMES(game::AreaOfEffect, {game::AreaOfEffect::Single, "Single"},
                  {game::AreaOfEffect::Double, "Double"}, {game::AreaOfEffect::Triple, "Triple"},
                  {game::AreaOfEffect::All, "All"}, {game::AreaOfEffect::AllNonSubdued, "AllNonSubdued"},
                  {game::AreaOfEffect::DoubleNonSubdued, "DoubleNonSubdued"},
                  {game::AreaOfEffect::TripleNonSubdued, "TripleNonSubdued"},
                  {game::AreaOfEffect::Drag, "Drag"}, {game::AreaOfEffect::NotSet, "NotSet"});
// These names belong to the delivery type. CardEffect.h has its own table for the nested
// EffectType, and texts such as Daze and ArmourPiercing appear in both, so a name only has a
// meaning together with its enumeration.
ENGINE_ENUM_NAMES(game::EffectType, {game::EffectType::NotSet, "NotSet"},
                  {game::EffectType::Bullet, "Bullet"}, {game::EffectType::Daze, "Daze"},
                  {game::EffectType::Incendiary, "Incendiary"}, {game::EffectType::Melee, "Melee"},
                  {game::EffectType::Stun, "Stun"}, {game::EffectType::Grenade, "Grenade"},
                  {game::EffectType::HighEx, "HighEx"}, {game::EffectType::Ricochet, "Ricochet"},
                  {game::EffectType::HotShot, "HotShot"},
                  {game::EffectType::ArmourPiercing, "ArmourPiercing"},
                  {game::EffectType::ChargedBash, "ChargedBash"},
                  {game::EffectType::FistOfKorvan, "FistOfKorvan"},
                  {game::EffectType::TaserFist, "TaserFist"});
ENGINE_ENUM_NAMES(game::CharacterCardType, {game::CharacterCardType::None, "None"},
                  {game::CharacterCardType::VessaryPsiBlast, "VessaryPsiBlast"},
                  {game::CharacterCardType::GrallokHeadbutt, "GrallokHeadbutt"},
                  {game::CharacterCardType::StradonMk2CyclopsLaser, "StradonMk2CyclopsLaser"},
                  {game::CharacterCardType::StradonMk2TwinCannons, "StradonMk2TwinCannons"},
                  {game::CharacterCardType::JudgeHollin, "JudgeHollin"},
                  {game::CharacterCardType::JudgeBelmar, "JudgeBelmar"},
                  {game::CharacterCardType::RobotJudge, "RobotJudge"},
                  {game::CharacterCardType::MedicJudge, "MedicJudge"},
                  {game::CharacterCardType::TechJudge, "TechJudge"});
// The text None also appears in the tables for CharacterCardType and KorvanReadyStance, with the
// value 0 in all three.
ENGINE_ENUM_NAMES(game::PerpTarget, {game::PerpTarget::None, "None"}, {game::PerpTarget::Self, "Self"},
                  {game::PerpTarget::AllPerps, "AllPerps"},
                  {game::PerpTarget::AllCharacters, "AllCharacters"}, {game::PerpTarget::Korvan, "Korvan"});
ENGINE_ENUM_NAMES(game::SpecialCardType, {game::SpecialCardType::Use, "Use"},
                  {game::SpecialCardType::Quantity, "Quantity"});
ENGINE_ENUM_NAMES(game::TraitType, {game::TraitType::Auto, "Auto"}, {game::TraitType::Manual, "Manual"});
ENGINE_ENUM_NAMES(game::BoosterType, {game::BoosterType::General, "General"},
                  {game::BoosterType::Specific, "Specific"});
ENGINE_ENUM_NAMES(game::SpecificBoosterType, {game::SpecificBoosterType::NotSet, "NotSet"},
                  {game::SpecificBoosterType::Bronze, "Bronze"},
                  {game::SpecificBoosterType::Silver, "Silver"}, {game::SpecificBoosterType::Gold, "Gold"},
                  {game::SpecificBoosterType::Platinum, "Platinum"});
// A pair's position is not its value: NotSet takes the first place with -1, so MeleeAdvantage is
// second with 0 and PsiDaze is thirtieth with 28.
ENGINE_ENUM_NAMES(game::SecondaryEffectType, {game::SecondaryEffectType::NotSet, "NotSet"},
                  {game::SecondaryEffectType::MeleeAdvantage, "MeleeAdvantage"},
                  {game::SecondaryEffectType::Bleed, "Bleed"}, {game::SecondaryEffectType::Burn, "Burn"},
                  {game::SecondaryEffectType::Daze, "Daze"}, {game::SecondaryEffectType::Recover, "Recover"},
                  {game::SecondaryEffectType::DamageReduction, "DamageReduction"},
                  {game::SecondaryEffectType::AttackDamageIncrease, "AttackDamageIncrease"},
                  {game::SecondaryEffectType::PsiDamageReduction, "PsiDamageReduction"},
                  {game::SecondaryEffectType::Disarm, "Disarm"},
                  {game::SecondaryEffectType::Interrupt, "Interrupt"},
                  {game::SecondaryEffectType::CriticalHit, "CriticalHit"},
                  {game::SecondaryEffectType::AttackUp, "AttackUp"},
                  {game::SecondaryEffectType::CourageDown, "CourageDown"},
                  {game::SecondaryEffectType::Weaken, "Weaken"}, {game::SecondaryEffectType::Blind, "Blind"},
                  {game::SecondaryEffectType::Wound, "Wound"}, {game::SecondaryEffectType::Freeze, "Freeze"},
                  {game::SecondaryEffectType::Ricochet, "Ricochet"},
                  {game::SecondaryEffectType::ProjectileAdvantage, "ProjectileAdvantage"},
                  {game::SecondaryEffectType::CourageUp, "CourageUp"},
                  {game::SecondaryEffectType::RemoveBleed, "RemoveBleed"},
                  {game::SecondaryEffectType::MissChanceDown, "MissChanceDown"},
                  {game::SecondaryEffectType::Confusion, "Confusion"},
                  {game::SecondaryEffectType::Thief, "Thief"},
                  {game::SecondaryEffectType::PsychicImmune, "PsychicImmune"},
                  {game::SecondaryEffectType::StunImmune, "StunImmune"},
                  {game::SecondaryEffectType::FireImmune, "FireImmune"},
                  {game::SecondaryEffectType::SecondaryImmune, "SecondaryImmune"},
                  {game::SecondaryEffectType::PsiDaze, "PsiDaze"});
// The text is what content uses to name a stance, so it has to stay exactly as spelt, including
// AmourPack and the capitals in MK1. Changing a string here would break content that uses the old
// one, even though the enumerator still compiles.
ENGINE_ENUM_NAMES(
    game::KorvanReadyStance, {game::KorvanReadyStance::None, "None"},
    {game::KorvanReadyStance::Fists, "Fists"}, {game::KorvanReadyStance::Nightstick, "Nightstick"},
    {game::KorvanReadyStance::BootKnife, "BootKnife"}, {game::KorvanReadyStance::Arrest, "Arrest"},
    {game::KorvanReadyStance::HandGun, "HandGun"}, {game::KorvanReadyStance::Throwing, "Throwing"},
    {game::KorvanReadyStance::Shotgun, "Shotgun"}, {game::KorvanReadyStance::Pikeron, "Pikeron"},
    {game::KorvanReadyStance::SnubGun, "SnubGun"}, {game::KorvanReadyStance::HealthPack, "HealthPack"},
    {game::KorvanReadyStance::Polygraph, "Polygraph"}, {game::KorvanReadyStance::Kick, "Kick"},
    {game::KorvanReadyStance::FistIntimidate, "FistIntimidate"},
    {game::KorvanReadyStance::HandGunIntimidate, "HandGunIntimidate"},
    {game::KorvanReadyStance::NightstickIntimidate, "NightstickIntimidate"},
    {game::KorvanReadyStance::EmpGrenade, "EmpGrenade"},
    {game::KorvanReadyStance::FlashBangGrenade, "FlashBangGrenade"},
    {game::KorvanReadyStance::PlasmaGrenade, "PlasmaGrenade"},
    {game::KorvanReadyStance::FragGrenade, "FragGrenade"},
    {game::KorvanReadyStance::ConcussionGrenade, "ConcussionGrenade"},
    {game::KorvanReadyStance::SmokeGrenade, "SmokeGrenade"}, {game::KorvanReadyStance::ChokeGas, "ChokeGas"},
    {game::KorvanReadyStance::PellatorMk1Intimidate, "PellatorMk1Intimidate"},
    {game::KorvanReadyStance::AmourPack, "AmourPack"}, {game::KorvanReadyStance::MK1, "MK1"});
ENGINE_ENUM_NAMES(game::ModelAnimationState, {game::ModelAnimationState::Ready, "Ready"},
                  {game::ModelAnimationState::Anim1, "Anim1"}, {game::ModelAnimationState::Anim2, "Anim2"},
                  {game::ModelAnimationState::Anim3, "Anim3"}, {game::ModelAnimationState::Anim4, "Anim4"},
                  {game::ModelAnimationState::Anim5, "Anim5"}, {game::ModelAnimationState::Anim6, "Anim6"});
// As NotSet is -1, positions run one ahead of values here too: FirstSetting is the second pair and
// has the value 0.
ENGINE_ENUM_NAMES(game::WeaponSelectionState, {game::WeaponSelectionState::NotSet, "NotSet"},
                  {game::WeaponSelectionState::FirstSetting, "FirstSetting"},
                  {game::WeaponSelectionState::SecondSetting, "SecondSetting"},
                  {game::WeaponSelectionState::ThirdSetting, "ThirdSetting"},
                  {game::WeaponSelectionState::FourthSetting, "FourthSetting"},
                  {game::WeaponSelectionState::FifthSetting, "FifthSetting"},
                  {game::WeaponSelectionState::SixthSetting, "SixthSetting"},
                  {game::WeaponSelectionState::SeventhSetting, "SeventhSetting"});
