#pragma once
// The enumerations of the story-mission and code-alert records. Values are fixed: content uses them.
#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace game {

// Which list of the city map shows a chapter.
enum class EncounterType : int32_t { NotSet = 0, Scenario = 1, Orsinax = 2 };

// Who a cutscene page places: NotSet and Both place the hero and the characters.
enum class CharacterFocus : int32_t { NotSet = 0, Korvan = 1, Perp = 2, Both = 3 };

enum class NarrationPosition : int32_t { NotSet = 0, TopLeft = 1, TopRight = 2, Middle = 3 };

// The kind of a star goal; its number X is kept beside it.
enum class EncounterRewardOption : int32_t {
    CompleteChapter = 0,
    FinishWithMoreThanXHealthAndArmour = 1,
    FinishInLessThanXMoves = 2,
    ArrestBoss = 3,
};

enum class CodeDifficulty : int32_t { Easy = 0, Medium = 1, Hard = 2 };

// Which availability rule of a code alert holds.
enum class UnlockCodeAlertType : int32_t { PlayerLevel = 0, VarnelID = 1 };

}  // namespace game

ENGINE_ENUM_NAMES(game::EncounterType, {game::EncounterType::NotSet, "NotSet"},
                  {game::EncounterType::Scenario, "Scenario"}, {game::EncounterType::Orsinax, "Orsinax"});
ENGINE_ENUM_NAMES(game::CharacterFocus, {game::CharacterFocus::NotSet, "NotSet"},
                  {game::CharacterFocus::Korvan, "Korvan"}, {game::CharacterFocus::Perp, "Perp"},
                  {game::CharacterFocus::Both, "Both"});
ENGINE_ENUM_NAMES(game::NarrationPosition, {game::NarrationPosition::NotSet, "NotSet"},
                  {game::NarrationPosition::TopLeft, "TopLeft"},
                  {game::NarrationPosition::TopRight, "TopRight"},
                  {game::NarrationPosition::Middle, "Middle"});
ENGINE_ENUM_NAMES(game::EncounterRewardOption,
                  {game::EncounterRewardOption::CompleteChapter, "CompleteChapter"},
                  {game::EncounterRewardOption::FinishWithMoreThanXHealthAndArmour,
                   "FinishWithMoreThanXHealthAndArmour"},
                  {game::EncounterRewardOption::FinishInLessThanXMoves, "FinishInLessThanXMoves"},
                  {game::EncounterRewardOption::ArrestBoss, "ArrestBoss"});
ENGINE_ENUM_NAMES(game::CodeDifficulty, {game::CodeDifficulty::Easy, "Easy"},
                  {game::CodeDifficulty::Medium, "Medium"}, {game::CodeDifficulty::Hard, "Hard"});
ENGINE_ENUM_NAMES(game::UnlockCodeAlertType, {game::UnlockCodeAlertType::PlayerLevel, "PlayerLevel"},
                  {game::UnlockCodeAlertType::VarnelID, "VarnelID"});
