#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/CardEnums.h"
#include "game/core/CardLevel.h"
#include "game/core/ConsumableCardEffect.h"
#include "game/core/StreetJudge.h"

namespace game {

// A card the hero can own. Shared: the table, decks, hand, rewards and screens hold the same record.
struct BaseCard {
    int32_t id = 0;
    std::string cardName;
    std::string cardDescription;
    std::string artwork;  // sprite name
    int32_t maxNumberInDeck = 0;
    bool isCoreCard = false;
    bool isUnlocked = false;
    bool isInDeck = false;  // trait cards: the one in the trait slot
    bool workThroughCover = false;
    CardType cardType = CardType::NotSet;
    int32_t quantityInInventory = 1;  // copies owned; plays left for Quantity cards
    std::string korvanVOClip;         // clip name
    bool isProjectile = false;
    std::vector<float> meleeWaits = std::vector<float>(3, 0.0f);
    float projectileWait = 0;
    std::optional<std::vector<float>> multiShotWait;
    int32_t moveCost = 0;
    // Fight state, set and undone during an encounter and never saved.
    int32_t reducedMoveCost = 0;
    bool hasReducedMoveCost = false;
    int32_t increasedDamage = 0;
    int32_t originalDamage = 0;
    std::optional<std::vector<int32_t>> originalDraggingDamage;
    bool hasIncreasedDamage = false;
    bool hasAttackUpFromSecondary = false;
    int32_t attackUpFromSecondaryAmount = 0;
    std::optional<std::vector<int32_t>> draggingDamageAttackUpFromSecondary;
    AreaOfEffect areaOfEffect = AreaOfEffect::Single;
    EffectType effectType = EffectType::NotSet;
    CardRarity cardRarity = CardRarity::Common;
    KorvanReadyStance korvanReadyStance = KorvanReadyStance::None;
    ModelAnimationState modelAnimState = ModelAnimationState::Ready;
    WeaponSelectionState weaponSelectionState = WeaponSelectionState::NotSet;
    std::shared_ptr<ConsumableCardEffect> consumableCardEffect;
    bool isAutoConsumed = false;
    StreetJudge streetJudge;
    int32_t costAmount = 0;
    float purchaseCooldown = 0;
    SpecialCardType specialCardType = SpecialCardType::Use;
    int32_t numberOfUses = 0;
    BoosterType boosterType = BoosterType::General;
    SpecificBoosterType specificBoosterType = SpecificBoosterType::NotSet;
    int32_t boosterXp = 0;
    int32_t chanceOfGetting = 0;  // interrogation cards: percent chance of being awarded
    PerpTarget perpTarget = PerpTarget::Self;
    int32_t displayOrder = 0;
    int32_t unlockAtLevel = 0;
    int32_t unlockCost = 0;
    TraitType traitType = TraitType::Auto;
    bool canLevel = false;
    // One row per level, row index = level - 1. May be absent as well as empty.
    std::optional<std::vector<std::shared_ptr<CardLevel>>> cardLevel =
        std::vector<std::shared_ptr<CardLevel>>{};
    int32_t currentLevel = 1;
    int32_t currentXpCount = 0;

    // 1 when other is absent, else -1, 0 or 1 by id: lists of cards sort by ascending id.
    int CompareTo(const BaseCard* other) const;

    // Number of level rows; 0 when the list is absent.
    int LevelCount() const;
    // The row for currentLevel, held to the rows that exist so that a level out of step with the
    // table (an old save, a shorter newer table) never reads outside them. Null without rows.
    std::shared_ptr<CardLevel> CurrentLevelRow() const;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("cardName", cardName);
        v("cardDescription", cardDescription);
        v("artwork", artwork);
        v("maxNumberInDeck", maxNumberInDeck);
        v("isCoreCard", isCoreCard);
        v("isUnlocked", isUnlocked);
        v("isInDeck", isInDeck);
        v("workThroughCover", workThroughCover);
        v("cardType", cardType);
        v("quantityInInventory", quantityInInventory);
        v("korvanVOClip", korvanVOClip);
        v("isProjectile", isProjectile);
        v("meleeWaits", meleeWaits);
        v("projectileWait", projectileWait);
        v("multiShotWait", multiShotWait);
        v("moveCost", moveCost);
        v("reducedMoveCost", reducedMoveCost);
        v("hasReducedMoveCost", hasReducedMoveCost);
        v("increasedDamage", increasedDamage);
        v("originalDamage", originalDamage);
        v("originalDraggingDamage", originalDraggingDamage);
        v("hasIncreasedDamage", hasIncreasedDamage);
        v("hasAttackUpFromSecondary", hasAttackUpFromSecondary);
        v("attackUpFromSecondaryAmount", attackUpFromSecondaryAmount);
        v("draggingDamageAttackUpFromSecondary", draggingDamageAttackUpFromSecondary);
        v("areaOfEffect", areaOfEffect);
        v("effectType", effectType);
        v("cardRarity", cardRarity);
        v("korvanReadyStance", korvanReadyStance);
        v("modelAnimState", modelAnimState);
        v("weaponSelectionState", weaponSelectionState);
        v("consumableCardEffect", consumableCardEffect);
        v("isAutoConsumed", isAutoConsumed);
        v("streetJudge", streetJudge);
        v("costAmount", costAmount);
        v("purchaseCooldown", purchaseCooldown);
        v("specialCardType", specialCardType);
        v("numberOfUses", numberOfUses);
        v("boosterType", boosterType);
        v("specificBoosterType", specificBoosterType);
        v("boosterXp", boosterXp);
        v("chanceOfGetting", chanceOfGetting);
        v("perpTarget", perpTarget);
        v("displayOrder", displayOrder);
        v("unlockAtLevel", unlockAtLevel);
        v("unlockCost", unlockCost);
        v("traitType", traitType);
        v("canLevel", canLevel);
        v("cardLevel", cardLevel);
        v("currentLevel", currentLevel);
        v("currentXpCount", currentXpCount);
    }
};

}  // namespace game
