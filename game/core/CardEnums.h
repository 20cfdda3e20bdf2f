#pragma once
#include "engine/reflect/EnumNames.h"

namespace game {

enum class CardType {
    NotSet = 0,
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

enum class PerpTarget { None = 0, Self = 1, AllPerps = 2, AllCharacters = 3, Korvan = 4 };

enum class CharacterCardType {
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

enum class SecondaryEffectType {
    NotSet = -1,
    MeleeAdvantage = 0,
    Bleed = 1,
    Burn = 2,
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

}  // namespace game

ENGINE_ENUM_NAMES(game::CardType, {game::CardType::NotSet, "NotSet"}, {game::CardType::Action, "Action"},
                  {game::CardType::Clue, "Clue"},
                  {game::CardType::CollectableCharacter, "CollectableCharacter"},
                  {game::CardType::Consumable, "Consumable"}, {game::CardType::Patrol, "Patrol"},
                  {game::CardType::SpecialAction, "SpecialAction"}, {game::CardType::Booster, "Booster"},
                  {game::CardType::PerpSpecialAction, "PerpSpecialAction"},
                  {game::CardType::PerpTrait, "PerpTrait"}, {game::CardType::Trait, "Trait"},
                  {game::CardType::Interrogation, "Interrogation"});

ENGINE_ENUM_NAMES(game::PerpTarget, {game::PerpTarget::None, "None"}, {game::PerpTarget::Self, "Self"},
                  {game::PerpTarget::AllPerps, "AllPerps"},
                  {game::PerpTarget::AllCharacters, "AllCharacters"}, {game::PerpTarget::Korvan, "Korvan"});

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
