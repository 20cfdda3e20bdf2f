/*
 * Numbers the weapons an animator state hook can be set to and pairs each with its name. The hooks
 * keep a value as a reflected field and log its name through EnumName. A new weapon needs an entry
 * in both lists and a case in KorvanTurnOffWeaponOnExit, which otherwise hides nothing for it.
 */
#pragma once
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// The weapon an attack or throw state of the hero's animator uses; its hooks hide or throw it.
enum class KorvanWeapon : int32_t {
    Nightstick = 0,
    BootKnife = 1,
    PellatorMk2 = 2,
    ConcussionGrenade = 3,
    // Put away through TurnOffFlashBangGrenade.
    FlashGrenade = 4,
    FragGrenade = 5,
    // Put away through TurnOffChokeGrenade.
    ChokeGas = 6,
    PlasmaGrenade = 7,
    SmokeGrenade = 8,
    EMPGrenade = 9,
    Shotgun = 10,
    // Put away through TurnOffPikeron, the other name of this rifle.
    Sniper = 11,
    HealthPack = 12,
    Polygraph = 13,
    SnubGun = 14,
    Handcuffs = 15,
    PellatorMk1 = 16,
    ArmourPack = 17,
};

}  // namespace game

ENGINE_ENUM_NAMES(
    game::KorvanWeapon, {game::KorvanWeapon::Nightstick, "Nightstick"},
    {game::KorvanWeapon::BootKnife, "BootKnife"}, {game::KorvanWeapon::PellatorMk2, "PellatorMk2"},
    {game::KorvanWeapon::ConcussionGrenade, "ConcussionGrenade"},
    {game::KorvanWeapon::FlashGrenade, "FlashGrenade"}, {game::KorvanWeapon::FragGrenade, "FragGrenade"},
    {game::KorvanWeapon::ChokeGas, "ChokeGas"}, {game::KorvanWeapon::PlasmaGrenade, "PlasmaGrenade"},
    {game::KorvanWeapon::SmokeGrenade, "SmokeGrenade"}, {game::KorvanWeapon::EMPGrenade, "EMPGrenade"},
    {game::KorvanWeapon::Shotgun, "Shotgun"}, {game::KorvanWeapon::Sniper, "Sniper"},
    {game::KorvanWeapon::HealthPack, "HealthPack"}, {game::KorvanWeapon::Polygraph, "Polygraph"},
    {game::KorvanWeapon::SnubGun, "SnubGun"}, {game::KorvanWeapon::Handcuffs, "Handcuffs"},
    {game::KorvanWeapon::PellatorMk1, "PellatorMk1"}, {game::KorvanWeapon::ArmourPack, "ArmourPack"});
