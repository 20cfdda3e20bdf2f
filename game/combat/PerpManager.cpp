/*
 * Runs one figure of an encounter from its spawn until it is killed, arrested or gives up. The
 * initialisers set up its record, health and deck; PickCard then turns a card into a Move, queues
 * it with the EncounterManager and refills the hand, while EffectedByCard routes a move that lands
 * on the figure to damage, healing, repair, arrest or interrogation. The flags isDead, isSubdued
 * and isKnockedOut decide which of these still apply, and current health and armour live on the
 * nameplate, not here. Configuration must therefore come before the deck, and the deck before the
 * first pick.
 */
#include "game/combat/PerpManager.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/reflect/EnumNames.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpAnimationTables.h"
#include "game/combat/PerpSelection.h"
#include "game/core/DebugManager.h"
#include "game/core/ListExtensions.h"
#include "game/core/PerpCardDatabase.h"
#include "game/core/PerpDeckDatabase.h"
#include "game/core/Player.h"
#include "game/data/LocalizedTextHandler.h"
#include "game/encounter/CourageChangeEvent.h"
#include "game/encounter/Encounter.h"
#include "game/encounter/EncounterCore.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/EncounterOutput.h"
#include "game/encounter/FightMessages.h"
#include "game/hero/CharacterCardHandler.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/Settings.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsAgainstPerpHandler.h"
#include "game/presentation/PerpCreator.h"
#include "game/presentation/PerspectiveCameraHandler.h"

namespace game {

namespace {

using std::to_string;
using Effect = CardEffect::EffectType;

constexpr int kHandSize = 4;
// The fight messages print these ticks as seconds.
constexpr int kReviveTicks = 12;
constexpr int kReviveHealth = 10;
constexpr int kCivilianCourage = 50;
constexpr int kHealRuleFloor = 20;  // a perp this close to down no longer heals or repairs

// The effect objects are optional, so an unassigned one is passed over.
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Killing, knocking out and arresting call this as their last step, once the flags and the
// manager's lists are updated, so that the check sees the final state.
void CheckForEnd() {
    if (Encounter* encounter = Encounter::instance.TryGet()) encounter->CheckForEnd();
}

// Without a player the level is 1, which SetUpPerpConfig treats as no scaling.
int PlayerLevel() {
    const Player* player = Player::Instance();
    return player ? player->level : 1;
}

bool Standing(const PerpManager& perp) {
    return !perp.isDead && !perp.isSubdued && !perp.isKnockedOut;
}

// A card a perp can play: it has rows, each with a main effect.
bool Playable(const BasePerpCard* card) {
    // LevelCount, Row and FirstEffect dereference the rows without checks. They can do so because
    // SetUpDeck lets only cards that pass this test into a perp's decks.
    if (!card || !card->level || card->level->empty()) return false;
    return std::all_of(card->level->begin(), card->level->end(),
                       [](const auto& row) { return row && row->mainEffect; });
}

int LevelCount(const BasePerpCard& card) {
    return static_cast<int>(card.level->size());
}

// Levels count from 1 and rows from 0, and a level outside the card is pulled to its nearest row.
// With three rows, level 5 reads index 2 and level 0 reads index 0. The card must have at least
// one row, or the clamp's bounds would cross.
CardLevel& Row(const BasePerpCard& card, int level) {
    return *(*card.level)[std::clamp(level, 1, LevelCount(card)) - 1];
}

// The first row stands for the whole card, even when a higher row is the one played.
Effect FirstEffect(const BasePerpCard& card) {
    return card.level->front()->mainEffect->effectType;
}

// This and IsDefensive only feed the flags set by ClassifySpecial. A type in neither list sets no
// flag, so such a card alone does not make the last rule in ChooseSpecialCard apply.
bool IsOffensive(SecondaryEffectType type) {
    using T = SecondaryEffectType;
    switch (type) {
        case T::Bleed:
        case T::Burn:
        case T::Daze:
        case T::AttackDamageIncrease:
        case T::Disarm:
        case T::Interrupt:
        case T::AttackUp:
        case T::Weaken:
        case T::Blind:
        case T::Wound:
        case T::Freeze:
        case T::MissChanceDown:
        case T::Confusion:
        case T::Thief:
            return true;
        default:
            return false;
    }
}

// No type is in both lists, so the order in which ClassifySpecial asks does not change the answer.
bool IsDefensive(SecondaryEffectType type) {
    using T = SecondaryEffectType;
    switch (type) {
        case T::Recover:
        case T::DamageReduction:
        case T::PsiDamageReduction:
        case T::CourageUp:
        case T::RemoveBleed:
        case T::PsychicImmune:
        case T::StunImmune:
        case T::FireImmune:
        case T::SecondaryImmune:
            return true;
        default:
            return false;
    }
}

// The weapons whose art a generated perp's rig shows: each weapon of its deck once.
void CollectWeapon(std::vector<CustomWeapon>& weapons, WeaponName weapon) {
    // These three names stand for no weapon art and are left out of the list.
    if (weapon == WeaponName::NotSet || weapon == WeaponName::Fist || weapon == WeaponName::WAS_KICK_DONT_USE)
        return;
    // Weapons stay in the order first met: a deck holding A, B, A gives A, B.
    for (const CustomWeapon& w : weapons)
        if (w.weaponName == weapon) return;
    weapons.push_back({weapon, 0});
}

// The damage a move deals this perp: its place in a dragged selection picks the drag damage (the last
// place when it was picked twice), otherwise the effect's value.
int DamageFor(const Move& move, const PerpManager& perp) {
    if (!move.selectedPerps) return move.moveEffect->effectValue;
    const auto& selection = *move.selectedPerps;
    // Counting down makes the last place win. For a selection of A, B, A with drag damages 10, 6,
    // 4, A takes 4 and B takes 6. A perp outside the selection takes 0, and so does one whose
    // place lies beyond the damage list.
    for (int i = static_cast<int>(selection.size()) - 1; i >= 0; --i) {
        if (selection[i].GetObject() != &perp) continue;
        const auto& drag = move.moveEffect->draggingDamage;
        return drag && i < static_cast<int>(drag->size()) ? (*drag)[i] : 0;
    }
    return 0;
}

EncounterCore* Core() {
    EncounterManager* manager = EncounterManager::Instance();
    return manager ? manager->encounterCore.TryGet() : nullptr;
}

// The five cases match the Range(0, 5) draw that InitialisePerp makes for each perp's voice;
// another value stays silent.
void PlayAttackShout(int voice) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    switch (voice) {
        case 0:
            return audio->PlayMale1AttackVO();
        case 1:
            return audio->PlayMale2AttackVO();
        case 2:
            return audio->PlayMale3AttackVO();
        case 3:
            return audio->PlayMale4AttackVO();
        case 4:
            return audio->PlayMale5AttackVO();
        default:
            return;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Spawning

void PerpManager::InitialisePerp(int index, const std::shared_ptr<BasePerp>& perpDetails, Gender gender,
                                 int hp, int ap, int genericClothingCount,
                                 const std::shared_ptr<BaseArmoury>& itemDetails, int deckIdToUse,
                                 int maxCourage, bool /*hasAbilityToDisarm*/, bool isPlayingScenario,
                                 int perpDeckLevel, bool isBoss, const std::string& perpName,
                                 int perpCustomizedId, const std::vector<CustomWeapon>& customWeapon,
                                 bool perpHasClueCard) {
    // This id comes from the caller and is not the record's id. The knock-out overlays and the
    // search for a revive move in Recover go by it, so it should be unique among the perps of a
    // fight.
    id = index;
    BattleLog("Perp id = " + to_string(id));
    // The record must not be null: it is read on the next lines without a check.
    perp = perpDetails;
    arrestCreditCount = perp->arrestedCreditCount;
    killedCreditCount = perp->killedCreditCount;
    voiceOverVoice = engine::Random::Range(0, 5);
    PerpCreator* creator = perpCreator.TryGet();
    // A scenario dictates the name, weapons and clue card through the arguments. Otherwise the
    // name and the clue card are drawn at random, and the weapons follow from the deck in
    // SetUpDeck.
    if (isPlayingScenario) {
        thisPerpName = perpName;
        if (creator) {
            creator->CustomizePerp(perpCustomizedId, PerpPose::None, PerpType::NotSet);
            creator->CustomizePerpWeapon(customWeapon, perpCustomizedId);
        }
        hasClueCard = perpHasClueCard;
    } else {
        if (LocalizedTextHandler* text = LocalizedTextHandler::Instance()) {
            thisPerpName = text->GetRandomPerpName(*perp, gender);
        } else {
            DebugError("PerpManager: no LocalizedTextHandler in the loaded scenes; perp " + to_string(id) +
                       " keeps its record's name");
            thisPerpName = perp->perpName;
        }
        if (creator) creator->CustomizePerp(perpCustomizedId, PerpPose::None, perp->perpType);
        // The roll starts at 1, so a percentage below 1 never gives a clue card, while 100 always
        // does.
        hasClueCard = engine::Random::Range(1.0f, 100.0f) <= percentageToHaveClueCard;
    }
    BattleLog("Perp type = " + std::string(engine::EnumName(perp->perpType)));
    // This must be set before the configuration and the deck, since both read the member to choose
    // between scenario and patrol rules.
    isScenarioPerp = isPlayingScenario;
    // A level of 0 or less means none was given, and the member keeps the value it had.
    if (perpDeckLevel > 0) {
        perpDeckLevelSet = true;
        thisPerpDeckLevel = perpDeckLevel;
    }
    isBossPerp = isBoss;
    // This has to run before SetUpDeck, which restores the miss chance from the original value
    // stored here.
    SetUpPerpConfig(hp, ap, maxCourage, isPlayingScenario);
    if (creator) creator->GeneratePerp(perp, gender, itemDetails, genericClothingCount);
    weaponGiven = itemDetails;
    SetUpDeck(deckIdToUse);
    // PickCard queues nothing for a perp that cannot act, so the flag has to be up before the
    // first pick below.
    canAct = true;
    isSubdued = false;
    isKnockedOut = false;
    BattleLog("Perp " + to_string(id) + " has clue card = " + (hasClueCard ? "True" : "False"));
    // The first patrol after the new tutorial teaches interrogation: every perp carries a clue card.
    if (!isPlayingScenario && engine::Preferences::GetInt("IsFromNewTutorial") == 1 &&
        engine::Preferences::GetInt("HasDoneNewPatrolTutorial") == 0)
        hasClueCard = true;
    // As a first entry, the opening move is the hand card with the highest value and never a
    // special card.
    PickCard(true);
}

void PerpManager::InitialiseCivilian(int index, const std::shared_ptr<BasePerp>& civDetails,
                                     Gender /*gender*/, int hp, int ap, int /*genericClothingCount*/) {
    perp = civDetails;
    id = index;
    // The fixed courage goes through the same level scaling as a perp's. No deck is set up and no
    // move is picked, so a civilian leaves this method without an action queued.
    SetUpPerpConfig(hp, ap, kCivilianCourage, false);
    isCivilian = true;
}

void PerpManager::InitialiseCharacter(const std::shared_ptr<BasePerp>& characterDetails, Gender gender,
                                      const std::shared_ptr<BaseArmoury>& itemDetails, int customPerpId,
                                      PerpPose perpPose) {
    // A cutscene figure gets only a record and a look. It has no health, deck or courage
    // subscription from here, so it takes no part in the fight's events.
    perp = characterDetails;
    if (PerpCreator* creator = perpCreator.TryGet()) {
        creator->GeneratePerp(characterDetails, gender, itemDetails, 0);
        creator->CustomizePerp(customPerpId, perpPose, PerpType::NotSet);
    }
}

void PerpManager::SetUpPerpConfig(int hp, int ap, int courage, bool /*isPlayingScenario*/) {
    const int level = PlayerLevel();
    // Scenario values are used exactly as given, and so are a patrol's at player level 1. From
    // level 2 on, with a modifier of 5 and level 4, 100 health becomes 120. Armour grows only if
    // there is some to begin with, so a perp with 0 armour stays unarmoured at every level.
    if (isScenarioPerp || level < 2) {
        maxHealth = hp;
        maxArmour = ap;
        maxCourageCount = courage;
    } else {
        maxHealth = hp + levelModifier * level;
        maxArmour = ap >= 1 ? ap + levelModifier * level : ap;
        maxCourageCount = courage + levelModifier * level;
    }
    BattleLog("Perp max hp = " + to_string(maxHealth));
    BattleLog("Perp max ap = " + to_string(maxArmour));
    BattleLog("Perp max courage = " + to_string(maxCourageCount));
    currentCourageCount = maxCourageCount;
    BattleLog("Per max courage = " + to_string(currentCourageCount));
    // Removing first keeps a second configuration from subscribing twice, which would apply each
    // trait's courage change two times over.
    Unsubscribe();
    CourageChangeEvent::CourageChangeTriggered.Add(this,
                                                   &PerpManager::CourageChangeEvent_CourageChangeTriggered);
    // The original is kept apart because MissChanceDown sets the working value to 0 and needs
    // something to return to.
    originMissChance = perpMissChance = perp ? perp->perpMissChance : 0;
    BattleLog("Per miss chance = " + to_string(perpMissChance));
}

void PerpManager::SetUpStatusBar() {
    SetUpNameplate(perp ? perp->perpType : PerpType::NotSet);
    if (!nameplate) return;
    // The first move may have been queued while no plate was attached, when ShowMoveCount does
    // nothing, so its count is shown now.
    if (selectedMove) ShowMoveCount(selectedMove->moveCount);
    nameplate->UpdateHpAndApVisuals();
}

void PerpManager::SetUpNameplate(PerpType perpType) {
    // The plate takes its maxima from here, so SetUpPerpConfig must have run before.
    if (nameplate) nameplate->InitialiseNameplate(maxHealth, maxArmour, this, false, perpType);
}

void PerpManager::Unsubscribe() {
    CourageChangeEvent::CourageChangeTriggered.Remove(
        this, &PerpManager::CourageChangeEvent_CourageChangeTriggered);
}

void PerpManager::OnDisable() {
    Unsubscribe();
}

// The event is static: a perp that goes without being disabled must not stay in its list.
void PerpManager::OnDestroy() {
    Unsubscribe();
    // The overlay is handled elsewhere under the perp's id, so it has to be switched off
    // explicitly when the perp goes.
    if (isKnockedOut)
        if (EffectsAgainstPerpHandler* feedback = EffectsAgainstPerpHandler::Instance())
            feedback->DisbaleKnockedOutOverlay(id);
}

// ---------------------------------------------------------------------------------------------------
// Deck and choice

void PerpManager::SetUpDeck(int deckId) {
    const PerpDeckDatabase* decks = PerpDeckDatabase::Instance();
    const auto deck = decks ? decks->GetItem(deckId) : nullptr;
    // Deck 0 is the fallback, and the test against 0 ends the recursion. A missing deck 7 leads to
    // one further call with 0; if deck 0 is missing too, the method goes on with empty piles.
    if (!deck && deckId != 0) {
        engine::Log::Error("PerpManager: perp " + to_string(id) + " names perp deck " + to_string(deckId) +
                           ", which no table holds; it fights with deck 0");
        SetUpDeck(0);
        return;
    }
    // The fallback runs this method again, and a rejected deck may already have added special
    // cards that must not mix with those of deck 0.
    perpSpecialActionDeck.clear();
    perpDeck.clear();
    const PerpCardDatabase* cards = PerpCardDatabase::Instance();
    // The perp works on its own card objects because uses left and attack-up marks change during a
    // fight, and the database entry is shared.
    auto copyOf = [&](int cardId) -> CardPtr {
        const auto source = cards ? cards->FindByID(cardId) : nullptr;
        if (!Playable(source.get())) {
            engine::Log::Error("PerpManager: perp card " + to_string(cardId) + " of perp deck " +
                               to_string(deckId) + " is missing or has no levels; it is left out");
            return nullptr;
        }
        auto copy = std::make_shared<BasePerpCard>();
        copy->SetUpCard(*source);
        return copy;
    };
    std::vector<CustomWeapon> weapons;
    if (deck) {
        for (int cardId : deck->deckCardIds.value_or(std::vector<int>{})) {
            CardPtr card = copyOf(cardId);
            if (!card) continue;
            // A scenario perp already had its weapon art set from the scenario's own list in
            // InitialisePerp.
            if (!isScenarioPerp) CollectWeapon(weapons, card->equippedWeapon);
            perpDeck.push_back(std::move(card));
        }
        for (const PerpSpecialActionCard& entry :
             deck->perpSpecialActionCardIds.value_or(std::vector<PerpSpecialActionCard>{})) {
            CardPtr card = copyOf(entry.specialActionId);
            if (!card) continue;
            // The number of uses belongs to the deck's entry and not to the card; SpecialMove
            // counts it down.
            card->quantity = entry.specialActionQuantity;
            ClassifySpecial(*card);
            perpSpecialActionDeck.push_back(std::move(card));
        }
    }
    // Special cards do not save a deck from this fallback, because PickCard does nothing with an
    // empty hand, even if a special card would be available.
    if (perpDeck.empty() && deckId != 0) {
        engine::Log::Error("PerpManager: perp deck " + to_string(deckId) +
                           " has no card a perp can play; perp " + to_string(id) + " fights with deck 0");
        SetUpDeck(0);
        return;
    }
    if (perpDeck.empty())
        engine::Log::Error("PerpManager: perp " + to_string(id) + " has no deck to play; it cannot act");
    if (!isScenarioPerp && !weapons.empty())
        if (PerpCreator* creator = perpCreator.TryGet()) creator->CustomizePerpWeapon(weapons, -1);
    // The hand and the pile must be dealt before the reset below, which walks both. That reset
    // also hides the attack-up icon an earlier deck may have left on the plate.
    ShuffleDeck();
    ResetAttackUpOnCards();
    startMissChanceDownCounting = false;
    perpMissChance = originMissChance;
}

// The flags set here open the rules in ChooseSpecialCard, so a special card that sets none of them
// is considered only if another card has opened its rule.
void PerpManager::ClassifySpecial(const BasePerpCard& card) {
    switch (FirstEffect(card)) {
        case Effect::Armour:
            canRepair = true;
            break;
        case Effect::Health:
            canHeal = true;
            break;
        case Effect::Special: {
            // A special card without a secondary effect has nothing to classify it by.
            const auto& secondary = card.level->front()->secondaryEffects;
            if (secondary.empty()) break;
            // Only the first secondary effect counts: a card with Recover followed by Bleed is
            // defensive.
            if (IsOffensive(secondary.front().secondaryEffectType))
                hasOffensive = true;
            else if (IsDefensive(secondary.front().secondaryEffectType))
                hasDefensive = true;
            break;
        }
        default:
            break;
    }
}

void PerpManager::ShuffleDeck() {
    shuffledPerpDeck.clear();
    // The hand and the pile are copies, so perpDeck keeps the full list of cards however the fight
    // moves them about.
    for (const CardPtr& card : perpDeck) {
        auto copy = std::make_shared<BasePerpCard>();
        copy->SetUpCard(*card);
        shuffledPerpDeck.push_back(std::move(copy));
    }
    ListExtensions::Shuffle(shuffledPerpDeck);
    // The hand takes the first four of the shuffled pile, in their order; a smaller deck deals what it has.
    const int dealt = std::min(kHandSize, static_cast<int>(shuffledPerpDeck.size()));
    // Six cards give a hand of four and a pile of two; three cards give a hand of three and an
    // empty pile. The dealt cards leave the pile, so no card is in both.
    perpCardsOnDisplay.assign(shuffledPerpDeck.begin(), shuffledPerpDeck.begin() + dealt);
    shuffledPerpDeck.erase(shuffledPerpDeck.begin(), shuffledPerpDeck.begin() + dealt);
}

// A scenario perp plays at its deck level, others at the player's level, held to the card's top
// row: level 5 on a card with three rows gives 3. AttackUp and its reset use this too, so that the
// bonus sits on the row HandMove reads.
int PerpManager::HandPlayLevel(const BasePerpCard& card) const {
    const int wanted = isScenarioPerp ? thisPerpDeckLevel : PlayerLevel();
    return std::min(wanted, LevelCount(card));
}

// The deck level counts first for every perp here, also outside scenarios. With deck level 3 and
// player level 2, a card of four rows is played at 3, one of two rows at 2 and one of a single row
// at 1.
int PerpManager::SpecialPlayLevel(const BasePerpCard& card) const {
    const int rows = LevelCount(card);
    if (rows >= thisPerpDeckLevel) return thisPerpDeckLevel;
    if (rows >= PlayerLevel()) return PlayerLevel();
    return rows;
}

int PerpManager::GetHighestDamageIndex() {
    int best = 0;
    int index = 0;
    for (int i = 0; i < static_cast<int>(perpCardsOnDisplay.size()); ++i) {
        const BasePerpCard& card = *perpCardsOnDisplay[i];
        // The value is compared whatever the kind of effect, so a strong healing card can beat a
        // weaker attack. On a tie the later card takes over half of the time: for values 5, 8, 8
        // the result is index 1 or 2. An empty hand would return 0, which is no valid place, so
        // the caller checks first.
        const int value = Row(card, HandPlayLevel(card)).mainEffect->effectValue;
        if (value > best) {
            index = i;
            best = value;
        } else if (value == best && engine::Random::Range(0.0f, 1.0f) > 0.5f) {
            index = i;
        }
    }
    return index;
}

// The hand must not be empty. The upper bound is excluded, as the result is used directly as an
// index.
int PerpManager::GetRandomCardFromHandIndex() const {
    return engine::Random::Range(0, static_cast<int>(perpCardsOnDisplay.size()));
}

PerpManager::CardPtr PerpManager::ChooseSpecialCard() const {
    const NameplateManager* plate = nameplate.TryGet();
    // Health and armour are known only to the plate, so without one no special card can be judged
    // and the hand is used.
    if (!plate) return nullptr;
    const int health = plate->healthCount;
    const int armour = plate->armourCount;
    // The first matching card in deck order with a use left is taken, so earlier entries are used
    // up before later ones.
    auto first = [this](Effect effect) -> CardPtr {
        for (const CardPtr& card : perpSpecialActionDeck)
            if (FirstEffect(*card) == effect && card->quantity >= 1) return card;
        return nullptr;
    };
    // Only the first rule that holds is tried, found card or not.
    if (canHeal && static_cast<float>(health) <= static_cast<float>(plate->maxHealth) * 0.25f &&
        health >= kHealRuleFloor)
        return first(Effect::Health);
    // Like the health rule above, this needs a value within a narrow band. With a maximum of 100
    // it holds from 20 to 25. With a maximum of 60 a quarter is 15, which is under the floor of
    // 20, so the rule cannot hold at all.
    if (canRepair && static_cast<float>(armour) <= static_cast<float>(plate->maxArmour) * 0.25f &&
        armour >= kHealRuleFloor)
        return first(Effect::Armour);
    // An unhurt perp keeps its special cards and plays from the hand.
    const bool hurt = health < plate->maxHealth || armour < plate->maxArmour;
    if ((hasOffensive || hasDefensive) && hurt) return first(Effect::Special);
    return nullptr;
}

void PerpManager::PickCard(bool firstEntry) {
    if (canAct && !perpCardsOnDisplay.empty()) {
        // A null result covers the opening move, a perp without special cards and a situation
        // where no rule finds one; each of these plays from the hand.
        CardPtr special = firstEntry || perpSpecialActionDeck.empty() ? nullptr : ChooseSpecialCard();
        if (special) {
            QueueMove(SpecialMove(special));
        } else {
            QueueMove(HandMove(firstEntry ? GetHighestDamageIndex() : GetRandomCardFromHandIndex()));
            const WeaponName weapon = selectedMove->weaponName;
            // This relies on the index HandMove has just stored. A special move skips it, so on
            // such a turn the hand stays as it is and the timed effects do not count down.
            DrawNewCard();
            EncounterManager* manager = EncounterManager::Instance();
            PerpCreator* creator = perpCreator.TryGet();
            // The idle pose of the readied weapon also prepares the attack: MovePerp later finds
            // the attack by the animation then playing. Once the game has ended no new pose is
            // added.
            if (creator && !(manager && manager->gameEnded)) {
                const std::string_view idle = PerpAnimationTables::IdleFor(weapon, creator->isHeavyRig);
                if (!idle.empty()) creator->AddPerpAnimation(std::string(idle), true);
            }
        }
    }
    // Blindness lasts until the perp's next choice, also one it cannot make.
    BlindEffect(false);
    if (nameplate) nameplate->SetBlindStatus(false);
    isBlinded = false;
    BattleLog("Perp " + to_string(perp ? perp->id : id) + " is no longer blind");
}

MovePtr PerpManager::HandMove(int handIndex) {
    // DrawNewCard replaces the card at this place after the move is queued.
    selectedIndex = handIndex;
    const BasePerpCard& card = *perpCardsOnDisplay[handIndex];
    const CardLevel& row = Row(card, HandPlayLevel(card));
    auto move = std::make_shared<Move>();
    // The original count keeps the full cost. With a base of 2, a card cost of 5 and an advantage
    // of 1, the original is 7 and the running count 6.
    move->originalMoveCount = baseMoveCount + card.moveCost;
    move->moveCount = move->originalMoveCount - reduceAmount;
    move->moveEffect = row.mainEffect;
    move->secondaryEffects = row.secondaryEffects;
    // A hand move is aimed at the player's character whatever target the card names; the card's
    // own target is only noted below.
    move->targetPlayer = engine::Ref<PlayerCharacterManager>(PlayerCharacterManager::Instance());
    move->weaponType = card.weaponType;
    move->weaponName = card.equippedWeapon;
    move->perpTarget = card.target;
    // While the timed bonus runs, the card's own miss chance is ignored as well. Otherwise the two
    // add up: 10 for the perp and 5 for the card make 15.
    move->missChance = startMissChanceDownCounting ? 0 : perpMissChance + card.missChance;
    BattleLog("Perp is selecting the move: " + card.cardName);
    BattleLog("The effect is: " + to_string(move->moveEffect->effectValue));
    // QueueMove reads this name back to announce the move, so it must be given before queueing.
    FightMessages::NameMove(move, card.cardName);
    return move;
}

// A special card stays in the special deck with one use less; its move keeps its full count.
MovePtr PerpManager::SpecialMove(const CardPtr& card) {
    const CardLevel& row = Row(*card, SpecialPlayLevel(*card));
    auto move = std::make_shared<Move>();
    move->moveCount = move->originalMoveCount = baseMoveCount + card->moveCost;
    move->moveEffect = row.mainEffect;
    move->secondaryEffects = row.secondaryEffects;
    // The use is spent when the card is chosen, not when its move lands.
    --card->quantity;
    move->perpTarget = card->target;
    // A card for all perps is aimed at the perp that plays it; Heal then spreads it over the
    // others. A target other than these three leaves both references unset.
    if (card->target == PerpTarget::Self || card->target == PerpTarget::AllPerps)
        move->targetPerp = engine::Ref<PerpManager>(this);
    else if (card->target == PerpTarget::Korvan)
        move->targetPlayer = engine::Ref<PlayerCharacterManager>(PlayerCharacterManager::Instance());
    move->weaponType = card->weaponType;
    move->weaponName = card->equippedWeapon;
    move->missChance = startMissChanceDownCounting ? 0 : perpMissChance + card->missChance;
    BattleLog("Perp is selecting the move: " + card->cardName);
    BattleLog("The effect is: " + to_string(move->moveEffect->effectValue));
    FightMessages::NameMove(move, card->cardName);
    return move;
}

void PerpManager::QueueMove(const MovePtr& move) {
    move->originPerp = engine::Ref<PerpManager>(this);
    // Each queued move uses up one wounded turn and pays the extra cost. Only the running count
    // grows, so the original count still shows what the move costs unwounded.
    if (woundedMovesLeft > 0) {
        --woundedMovesLeft;
        move->moveCount += woundedMoveCost;
        BattleLog("Perp " + to_string(id) +
                  " is wounded, move count increased by: " + to_string(woundedMoveCost));
    }
    selectedMove = move;
    if (EncounterManager* manager = EncounterManager::Instance()) manager->AddMove(move, false);
    if (PerpCreator* creator = perpCreator.TryGet()) creator->currentWeapon = move->weaponName;
    ShowMoveCount(move->moveCount);
    // An advantage lasts for one queued move only.
    reduceAmount = 0;
    if (const std::string card = FightMessages::MoveName(*move); !card.empty())
        FightMessages::Say(FightMessages::Name(this) + " readies " + card + ": it lands in " +
                           to_string(move->moveCount) + " s.");
}

void PerpManager::DrawNewCard() {
    // The countdown stands before the early returns so that a perp with an empty pile still loses
    // a turn of its timed effects.
    CountDownTimedEffects();
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(perpCardsOnDisplay.size())) return;
    // With nothing in the pile the card just played is the only one to draw: it stays in the hand.
    if (shuffledPerpDeck.empty()) return;
    // Drawing comes before the played card goes back, so that card cannot be drawn again at once.
    // With five cards in all the pile holds just one, so the card played now returns on the next
    // draw.
    CardPtr drawn = GetNewCard();
    shuffledPerpDeck.push_back(perpCardsOnDisplay[selectedIndex]);
    perpCardsOnDisplay[selectedIndex] = std::move(drawn);
}

PerpManager::CardPtr PerpManager::GetNewCard() {
    if (shuffledPerpDeck.empty()) return nullptr;
    // The pile is shuffled for each draw, so the place at which a played card was put back means
    // nothing.
    ListExtensions::Shuffle(shuffledPerpDeck);
    CardPtr card = shuffledPerpDeck.front();
    shuffledPerpDeck.erase(shuffledPerpDeck.begin());
    return card;
}

void PerpManager::CountDownTimedEffects() {
    // Reports true once, on the turn an effect runs out. A counter of 2 goes to 1 and gives false,
    // then to 0 and gives true; after that the running flag is off and the counter is left alone.
    auto ends = [](bool& running, int& counter) {
        if (!running || --counter > 0) return false;
        running = false;
        return true;
    };
    if (ends(startAttackUpCounting, attackUpTurnCounter)) ResetAttackUpOnCards();
    if (ends(startMissChanceDownCounting, missChanceTurnCounter)) perpMissChance = originMissChance;
    NameplateManager* plate = nameplate.TryGet();
    // The countdown is asked before the plate, since the other way round a perp without a plate
    // would never finish its count.
    if (ends(startImmuneToPsychicCounting, immuneToPsychicTurnCounter) && plate)
        plate->isImmuneToPsychic = false;
    if (ends(startImmuneToStunCounting, immuneToStunTurnCounter) && plate) plate->isImmuneToStun = false;
    if (ends(startImmuneToSecondaryEffectsCounting, immuneToSecondaryEffectsTurnCounter) && plate)
        plate->isImmuneToSecondaryEffects = false;
    if (ends(startImmuneToFireCounting, immuneToFireTurnCounter) && plate) plate->isImmuneToFire = false;
}

void PerpManager::HasAdvantage() {
    // The value is set and not added, so several advantages before the next move still save one
    // tick.
    reduceAmount = 1;
}

// ---------------------------------------------------------------------------------------------------
// Effects

void PerpManager::EffectedByCard(const MovePtr& move) {
    // The helpers called below use the plate and the move's effect without testing them, so this
    // check has to stay in front.
    if (!move || !move->moveEffect || !nameplate) {
        engine::Log::Error("PerpManager: perp " + to_string(id) +
                           " was given a move without an effect or has no plate");
        return;
    }
    const int value = move->moveEffect->effectValue;
    const Effect type = move->moveEffect->effectType;
    switch (type) {
        case Effect::Armour:
            Repair(value);
            break;
        case Effect::Damage:
        case Effect::ArmourPiercing:
            Damage(move, DamageFor(*move, *this), true);
            break;
        case Effect::Dodge:
            nameplate->SetIsDodging(move);
            BattleLog("Perp " + to_string(id) + " is set to dodging for " + to_string(value));
            break;
        case Effect::Health:
            Heal(move, value);
            break;
        case Effect::Special:
            // Special means two things depending on who sent the move: from the player it is an
            // arrest, from a perp it is a support card judged by its secondary effects.
            if (move->originPlayer) {
                Arrest(move);
            } else if (move->originPerp && move->targetPerp) {
                // A recovery card lands on a knocked-out perp; the card's own target only rolls it.
                EncounterManager* manager = EncounterManager::Instance();
                // Only the first secondary effect is looked at. The new target is written into the
                // move before the plate receives it.
                if (manager && !move->secondaryEffects.empty() &&
                    move->secondaryEffects.front().secondaryEffectType == SecondaryEffectType::Recover &&
                    !manager->knockedOutPerps.empty()) {
                    const int pick =
                        engine::Random::Range(0, static_cast<int>(manager->knockedOutPerps.size()));
                    move->targetPerp = manager->knockedOutPerps[pick];
                }
                nameplate->DamageTaken(value, move, false);
            }
            break;
        case Effect::Courage:
            Interrogate(move);
            break;
        case Effect::CharacterCard:
            if (CharacterCardHandler* cels = CharacterCardHandler::Instance())
                cels->TriggerCharacterCardAnimation(move->moveEffect->characterCardType);
            DebugLog("Perp affected by Character Card");
            // A character card deals its plain value, without regard to a dragged selection, and
            // shows no damage overlay on a kill.
            Damage(move, value, false);
            break;
        default:
            if (DebugManager::GetDebugState())
                engine::Log::Error("No case is created for " + std::string(engine::EnumName(type)) +
                                   " Talk to a dev to get this sorted");
            break;
    }
}

void PerpManager::Repair(int value) {
    // Armour does not bring anyone back: unlike Heal, a repair leaves a knocked-out perp as it is.
    if (!isDead && !isSubdued && !isKnockedOut) {
        nameplate->AddArmour(value);
        if (EffectsAgainstPerpHandler* feedback = EffectsAgainstPerpHandler::Instance())
            feedback->TriggerPerpEffect(nameplate->armourPack.TryGet());
        canAct = true;
        if (perpCollider) perpCollider->SetEnabled(true);
        BattleLog("Perp " + to_string(id) + " has been repaired " + to_string(value) + " armour");
    }
    ScrollingCombatText(value, Effect::Armour);
}

void PerpManager::Damage(const MovePtr& move, int damage, bool showsOverlay) {
    const bool downed = nameplate->DamageTaken(damage, move, false);
    // A lethal blow can also finish a perp that is knocked out, while a non-lethal one only brings
    // down a perp that still stands.
    if (move->moveEffect->isLethal) {
        if (downed && !isDead) {
            KillPerp();
            EffectsAgainstPerpHandler* feedback = EffectsAgainstPerpHandler::Instance();
            // KillPerp refuses a perp that has given up or been arrested, so the flag is asked
            // again before the death overlay is shown.
            if (isDead && showsOverlay && feedback)
                feedback->TriggerDamageOverlay(id, move->effectType, move->readyStance,
                                               effectPosBody.TryGet(), true, move);
        }
    } else if (downed && !isDead && !isKnockedOut && !isSubdued) {
        KnockOutPerp();
    }
    ScrollingCombatText(damage, Effect::Damage);
}

void PerpManager::Heal(const MovePtr& move, int value) {
    if (!isDead && !isSubdued) {
        EffectsAgainstPerpHandler* feedback = EffectsAgainstPerpHandler::Instance();
        EncounterManager* manager = EncounterManager::Instance();
        // Health on a knocked-out perp also puts it back on its feet. The revive move from
        // KnockOutPerp has this effect type. The flag must be cleared before the loop below, where
        // Standing would otherwise pass over this very perp.
        if (isKnockedOut) {
            isKnockedOut = false;
            if (manager) manager->PerpRecovered(this);
            if (feedback) feedback->DisbaleKnockedOutOverlay(id);
        }
        if (move->perpTarget == PerpTarget::AllPerps && manager) {
            for (const auto& ref : manager->generatedPerps)
                if (PerpManager* other = ref.TryGet(); other && Standing(*other) && other->nameplate)
                    other->nameplate->AddHealth(value);
        } else {
            nameplate->AddHealth(value);
        }
        // Healing by its own card and healing by someone else show different effects.
        const bool ownCard = move->originPerp.GetObject() == this;
        const engine::Ref<engine::GameObject>& effect = ownCard ? nameplate->heal : nameplate->mediPack;
        if (!effect && DebugManager::GetDebugState())
            engine::Log::Error(ownCard ? "No heal effect assigned on the nameplate"
                                       : "No medi pack assigned on the nameplate");
        if (effect && feedback) feedback->TriggerPerpEffect(effect.Get());
        canAct = true;
        if (perpCollider) perpCollider->SetEnabled(true);
        BattleLog("Perp " + to_string(id) + " has been healed " + to_string(value) + " health");
    }
    ScrollingCombatText(value, Effect::Health);
}

void PerpManager::KillPerp() {
    // A critical hit, a tick and the blow itself can each down the same perp: it dies once. A perp that
    // gave up or was arrested is out of the fight for good and is not killed on top of it.
    if (isDead || isSubdued) return;
    PlayAnimation("Death", false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayPerpDeath();
    isDead = true;
    canAct = false;
    if (perpCollider) perpCollider->SetEnabled(false);
    // isKnockedOut is deliberately still as it was, so the manager learns whether the perp was
    // already down when it died.
    if (EncounterManager* manager = EncounterManager::Instance()) manager->KillPerp(this, isKnockedOut);
    if (nameplate) {
        nameplate->ShowDeadIcon();
        nameplate->ShowMoveCount("0");
        nameplate->healthCount = 0;
    }
    StatusVisualsOff();
    BattleLog("Perp " + to_string(id) + " has been killed");
    FightMessages::Say(FightMessages::Name(this) + " is killed.");
    CheckForEnd();
}

void PerpManager::KnockOutPerp() {
    // A second knock-out would queue a second revive and count the perp down twice.
    if (isDead || isKnockedOut || isSubdued) return;
    const bool firstDaze = engine::Random::Range(0.0f, 1.0f) > 0.5f;
    const bool heavy = perpCreator && perpCreator->isHeavyRig;
    // The first pose has its own name on the heavy rig; the second is called the same on both.
    PlayAnimation(firstDaze ? (heavy ? "Dazed1" : "Dazed") : "Dazed2", true);
    isKnockedOut = true;
    if (perpCollider) perpCollider->SetEnabled(true);  // it can still be arrested
    EncounterManager* manager = EncounterManager::Instance();
    if (manager) manager->KnockoutPerp(this);
    if (nameplate) nameplate->healthCount = 0;
    // The knocked-out perp queues its own return: after 12 ticks the move gives it 10 health. The
    // isKnockedOut mark and the origin are how Recover finds this move again if someone helps the
    // perp up sooner.
    auto revive = std::make_shared<Move>();
    revive->moveCount = revive->originalMoveCount = kReviveTicks;
    revive->moveEffect->effectType = Effect::Health;
    revive->moveEffect->effectValue = kReviveHealth;
    revive->originPerp = revive->targetPerp = engine::Ref<PerpManager>(this);
    revive->isKnockedOut = true;
    if (manager) manager->AddMove(revive, false);
    ShowMoveCount(kReviveTicks);
    // The revive takes the place of the move the perp had readied, so an interruption or weakening
    // from now on acts on the revive.
    selectedMove = revive;
    if (EffectsAgainstPerpHandler* feedback = EffectsAgainstPerpHandler::Instance())
        feedback->TriggerKnockedOutOverlay(id, effectPosHead.TryGet());
    StatusVisualsOff();
    BattleLog("Perp " + to_string(id) + " has been knocked out");
    FightMessages::Say(FightMessages::Name(this) + " is knocked out: back up in " + to_string(kReviveTicks) +
                       " s unless arrested.");
    CheckForEnd();
}

void PerpManager::DiedFromDoT() {
    KillPerp();
}

void PerpManager::Recover(int effectValue) {
    if (!isKnockedOut || isDead || isSubdued) return;
    isKnockedOut = false;
    if (nameplate) nameplate->AddHealth(effectValue);
    FightMessages::Say(FightMessages::Name(this) + " gets back up.");
    if (EffectsAgainstPerpHandler* feedback = EffectsAgainstPerpHandler::Instance())
        feedback->DisbaleKnockedOutOverlay(id);
    if (EncounterManager* manager = EncounterManager::Instance()) {
        // The revive still waiting in the queue must go, or it would land on a perp that is
        // already up. It is looked for from the end of the list by its mark and the perp's id, and
        // the loop stops at once because erasing shifts the places behind it.
        for (int i = static_cast<int>(manager->moves.size()) - 1; i >= 0; --i) {
            const MovePtr& m = manager->moves[i];
            if (!m->isKnockedOut || !m->originPerp || m->originPerp->id != id) continue;
            manager->moves.erase(manager->moves.begin() + i);
            manager->PerpRecovered(this);
            break;
        }
    }
    // The perp was left with only its revive move, so it needs a new one to take part again.
    PickCard(false);
}

void PerpManager::WoundPerp(int woundCount, int moveCostIncrease) {
    if (woundedMovesLeft != 0) {
        DebugLog("Perp already wounded, does not stack wounding.");
        return;
    }
    // One turn is taken off the count: 3 makes the next two moves dearer, and 1 has no effect at
    // all.
    if (woundCount < 2) return;
    woundedMovesLeft = woundCount - 1;
    woundedMoveCost = moveCostIncrease;
}

// The bonus goes on the row this perp's hand moves play, on every card it holds, so that it reaches
// what the perp plays next whatever its deck level or the size of its pile.
void PerpManager::AttackUp(int percentageIncrease, int turnEffectCount) {
    auto raise = [&](const CardPtr& card) {
        // The bonus does not stack. A second one during the first skips the marked cards and only
        // restarts the turn count.
        if (card->hasAttackUpFromSecondary) return;
        CardEffect& effect = *Row(*card, HandPlayLevel(*card)).mainEffect;
        // Armour-piercing attacks are not raised, nor is anything else but plain damage.
        if (effect.effectType != Effect::Damage) return;
        // Dividing by 100.0 keeps the fraction that whole numbers would lose. At 20 percent an
        // attack of 35 gains 7 and becomes 42.
        const int bonus = engine::RoundToInt(percentageIncrease / 100.0 * effect.effectValue);
        effect.effectValue += bonus;
        card->attackUpFromSecondaryAmount = bonus;
        card->hasAttackUpFromSecondary = true;
    };
    std::for_each(perpCardsOnDisplay.begin(), perpCardsOnDisplay.end(), raise);
    std::for_each(shuffledPerpDeck.begin(), shuffledPerpDeck.end(), raise);
    if (nameplate) Show(nameplate->attackUp, true);
    attackUpTurnCounter = turnEffectCount;
    startAttackUpCounting = true;
}

void PerpManager::ResetAttackUpOnCards() {
    auto lower = [this](const CardPtr& card) {
        if (!card->hasAttackUpFromSecondary) return;
        // Subtracting the stored bonus gives back the exact old value, 42 less 7 being 35, where
        // taking a percentage off again could round differently.
        Row(*card, HandPlayLevel(*card)).mainEffect->effectValue -= card->attackUpFromSecondaryAmount;
        card->attackUpFromSecondaryAmount = 0;
        card->hasAttackUpFromSecondary = false;
    };
    std::for_each(perpCardsOnDisplay.begin(), perpCardsOnDisplay.end(), lower);
    std::for_each(shuffledPerpDeck.begin(), shuffledPerpDeck.end(), lower);
    if (nameplate) Show(nameplate->attackUp, false);
}

void PerpManager::MissChanceDown(int turnEffectCount) {
    // A second one while the first runs restarts the count; saving the 0 in force would lose the
    // perp's miss chance for good.
    if (!startMissChanceDownCounting) originMissChance = perpMissChance;
    startMissChanceDownCounting = true;
    missChanceTurnCounter = turnEffectCount;
    // HandMove and SpecialMove go by the running flag, and this 0 keeps the perp's own figure in
    // step with it.
    perpMissChance = 0;
}

// The four immunities share one pattern: the plate carries the immunity itself, the perp only
// counts the turns and lifts it in CountDownTimedEffects. Granting one again restarts its count.
void PerpManager::ImmuneToPsychic(int turnEffectCount) {
    startImmuneToPsychicCounting = true;
    immuneToPsychicTurnCounter = turnEffectCount;
    if (nameplate) nameplate->isImmuneToPsychic = true;
}

void PerpManager::ImmuneToStun(int turnEffectCount) {
    startImmuneToStunCounting = true;
    immuneToStunTurnCounter = turnEffectCount;
    if (nameplate) nameplate->isImmuneToStun = true;
}

void PerpManager::ImmuneToSecondaryEffects(int turnEffectCount) {
    startImmuneToSecondaryEffectsCounting = true;
    immuneToSecondaryEffectsTurnCounter = turnEffectCount;
    if (nameplate) nameplate->isImmuneToSecondaryEffects = true;
}

void PerpManager::ImmuneToFire(int turnEffectCount) {
    startImmuneToFireCounting = true;
    immuneToFireTurnCounter = turnEffectCount;
    if (nameplate) nameplate->isImmuneToFire = true;
}

void PerpManager::InterruptPerpMove() {
    if (!selectedMove) {
        DebugLog("Interrupt not working, perp doesn't have a selected move");
        return;
    }
    if (nameplate) {
        // The plate goes back to the move's original count, without an advantage or a wound
        // surcharge.
        nameplate->ShowMoveCount(to_string(selectedMove->originalMoveCount));
        nameplate->UpdateHpAndApVisuals();
    }
    if (EncounterManager* manager = EncounterManager::Instance()) manager->InterruptMove(selectedMove);
}

void PerpManager::WeakenPerpMove(int weakenPercentage) {
    if (!selectedMove) {
        DebugLog("Weaken not working, perp doesn't have a selected move");
        return;
    }
    if (EncounterManager* manager = EncounterManager::Instance())
        manager->WeakenMove(selectedMove, weakenPercentage);
}

void PerpManager::DazeEffect(bool show) {
    Show(dazeObject, show);
}

void PerpManager::PsiDazeEffect(bool show) {
    Show(psiDazeEffect, show);
}

void PerpManager::BlindEffect(bool show) {
    Show(blindEffect, show);
}

void PerpManager::ShowMoveCount(int count) {
    if (nameplate) nameplate->ShowMoveCount(to_string(count));
}

// Only the pictures go out; isBlinded and the turn counters keep their values.
void PerpManager::StatusVisualsOff() {
    DazeEffect(false);
    PsiDazeEffect(false);
    BlindEffect(false);
}

void PerpManager::PlayAnimation(const std::string& animation, bool loop) {
    if (PerpCreator* creator = perpCreator.TryGet()) creator->ChangePerpAnimation(animation, loop);
}

// ---------------------------------------------------------------------------------------------------
// Courage, surrender, arrest and interrogation

void PerpManager::CourageChangeEvent_CourageChangeTriggered(engine::Object* /*sender*/,
                                                            const CourageEventArgs& e) {
    if (isKnockedOut || isSubdued || isDead) return;
    // A change from a trait needs no move and reaches every perp still in the fight. A change from
    // a move is taken once per perp, however many times in a row the event is raised for the same
    // move.
    if (!e.isFromTrait) {
        if (!e.move || e.move == previousAffectingMove) return;
        const Move& move = *e.move;
        const auto self = [this](const engine::Ref<PerpManager>& ref) { return ref.GetObject() == this; };
        // The event goes to all subscribed perps, so each decides for itself whether it is meant:
        // by an area effect, as target, as origin or as part of a dragged selection.
        const bool concerned =
            e.areaOfEffect == AreaOfEffect::All || move.areaOfEffect == AreaOfEffect::All ||
            move.areaOfEffect == AreaOfEffect::AllNonSubdued || self(move.targetPerp) ||
            self(move.originPerp) ||
            (move.selectedPerps && std::any_of(move.selectedPerps->begin(), move.selectedPerps->end(), self));
        if (!concerned) return;
    }
    previousAffectingMove = e.move;
    // Courage is capped at the maximum: 45 plus 10 with a maximum of 50 gives 50. It ends at 0
    // below: 8 less 20 is set to 0 and leads on to surrender.
    currentCourageCount = std::min(maxCourageCount, currentCourageCount + e.courageChange);
    if (currentCourageCount > 0) return;
    currentCourageCount = 0;
    // A perp whose health is gone does not surrender; its fall is left to the damage handling. The
    // check also guards Surrender, which uses the plate untested.
    if (!nameplate || nameplate->healthCount <= 0) return;
    Surrender();
    if (hasClueCard) nameplate->ShowClueIcon();
}

void PerpManager::Surrender() {
    isSubdued = true;
    canAct = false;
    DebugLog("Surrenderring");
    FightMessages::Say(FightMessages::Name(this) + " loses courage and surrenders.");
    nameplate->ShowSurrenderedIcon();
    if (perpCollider) perpCollider->SetEnabled(false);
    nameplate->ShowMoveCount("0");
    if (EncounterManager* manager = EncounterManager::Instance()) manager->PerpSurrendered(this);
    StatusVisualsOff();
    PlayAnimation("Arrest_Idle", true);
}

void PerpManager::Arrest(const MovePtr& move) {
    // The perp is out of the fight already: no attempt, no penalty, no courage change.
    if (isDead || isSubdued) return;
    // The hero's pose is set before the attempt, so it shows for a failed arrest too.
    SetHeroAnimationState(*move);
    if (!nameplate->ArrestAttempt(move->moveEffect->effectValue, move)) {
        // The failed arrest's blow can empty the perp's health; that knocks it out like any blow.
        if (nameplate->healthCount <= 0) KnockOutPerp();
        return;
    }
    // Arrest and surrender share this flag, so neither can follow the other on the same perp.
    isSubdued = true;
    canAct = false;
    if (perpCollider) perpCollider->SetEnabled(false);
    // The manager is told whether the perp was knocked out at the time, and so the knock-out flag
    // is not cleared here.
    if (EncounterManager* manager = EncounterManager::Instance()) manager->ArrestPerp(this, isKnockedOut);
    nameplate->ShowArrestedIcon();
    nameplate->ShowMoveCount("0");
    StatusVisualsOff();
    BattleLog("Perp " + to_string(id) + " has been arrested");
    FightMessages::Say(FightMessages::Name(this) + " is arrested.");
    PlayAnimation("Arrest_Idle", true);
    if (hasClueCard) nameplate->ShowClueIcon();
    CheckForEnd();
}

void PerpManager::Interrogate(const MovePtr& move) {
    const bool success = nameplate->InterrogationCourageEffected(move);
    if (EncounterManager* manager = EncounterManager::Instance()) {
        LocalizedTextHandler* text = LocalizedTextHandler::Instance();
        // The answer depends on the outcome and on the share of courage left: 15 of 50 gives 0.3.
        // Without the casts the whole-number division would give 0 for every value below the
        // maximum.
        if (text && manager->perpInterrogationText)
            manager->perpInterrogationText->text = text->GetRandomPerpResponse(
                success, static_cast<float>(currentCourageCount) / static_cast<float>(maxCourageCount));
        manager->didInterrogationSucceed = success;
    }
    if (success) return;
    // The struggle plays once, and the idle pose queued behind it takes over when it ends.
    PlayAnimation("Arrest_Wriggle", false);
    if (PerpCreator* creator = perpCreator.TryGet()) creator->AddPerpAnimation("Arrest_Idle", true);
}

// ---------------------------------------------------------------------------------------------------
// Presentation

void PerpManager::MoveThePerp() {
    StartCoroutine(MovePerp());
}

engine::Routine PerpManager::MovePerp() {
    PerpCreator* creator = perpCreator.TryGet();
    engine::SkeletonAnimation* rig = creator ? creator->perpSkeleAnim.TryGet() : nullptr;
    const auto current = rig ? rig->state().GetCurrent(0) : nullptr;
    const std::string currentName = current ? current->animationName() : "";
    // The attack is looked up by the animation now playing and the rig's weight, not by the
    // selected move.
    const PerpAttackRow* row =
        creator ? PerpAnimationTables::AttackFor(currentName, creator->isHeavyRig) : nullptr;
    std::string attack;
    bool punchRight = true;
    if (row) {
        // A row without an attack name means a punch, and a coin toss picks the hand. The same
        // result chooses the matching punch sound further down.
        punchRight = !row->attack.empty() || engine::Random::Range(0.0f, 1.0f) > 0.5f;
        attack = row->attack.empty() ? (punchRight ? "Punch_Right" : "Punch_Left") : std::string(row->attack);
    }
    const engine::RigAnimation* animation = row ? rig->FindAnimation(attack) : nullptr;
    if (!animation) {
        // Neither a hit moment nor an end will come: the attack lands now and the turn goes on.
        engine::Log::Warning("PerpManager: perp " + to_string(id) + " has no attack from the animation \"" +
                             currentName + "\"; its attack lands at once");
        if (EncounterCore* core = Core()) {
            core->WaitBeforePerpDamageOver();
            core->PerpAnimationComplete();
        }
        co_return;
    }
    const float duration = animation->duration;
    creator->ChangePerpAnimation(attack, false);
    creator->AddPerpAnimation(std::string(row->then), false);
    if (AudioManager* audio = AudioManager::Instance()) {
        if (row->sound == PerpAttackRow::Sound::Punch) {
            if (punchRight)
                audio->PlayPerpPunchRight();
            else
                audio->PlayPerpPunchLeft();
        } else {
            audio->PlayEnemyWeaponSound(selectedMove ? selectedMove->weaponName : WeaponName::NotSet);
        }
    }
    // The value is copied ahead of the waits, so the row is not read again after the routine
    // resumes.
    const bool shouts = row->shouts;
    co_await engine::EndOfFrame{};
    if (shouts) PlayAttackShout(voiceOverVoice);
    co_await engine::WaitForSeconds{duration};
    // The core is fetched anew because the scene may have changed while the attack played. If it
    // is gone there is no turn left to finish.
    EncounterCore* core = Core();
    if (!core) co_return;
    // The flag is still down if no hit moment came during the animation. The damage has to be
    // released before the turn is reported complete, so the order of these two calls matters.
    if (!core->waitBeforePerpDamage) {
        engine::Log::Warning("PerpManager: the attack \"" + attack + "\" of perp " + to_string(id) +
                             " has ended without its hit moment; the attack lands now");
        core->WaitBeforePerpDamageOver();
    }
    core->PerpAnimationComplete();
}

// Each number replaces the one shown, so that a later number is not cleared by an earlier one's end.
void PerpManager::ScrollingCombatText(int value, CardEffect::EffectType type) {
    if (!scrollingCombatText) return;
    if (combatText_) StopCoroutine(combatText_);
    combatText_ = StartCoroutine(CombatTextRoutine(value, type));
}

engine::Routine PerpManager::CombatTextRoutine(int value, CardEffect::EffectType type) {
    engine::TextMesh& label = *scrollingCombatText;
    label.gameObject()->SetActive(true);
    switch (type) {
        case Effect::Armour:
            label.color = {0, 0, 1, 1};
            label.text = "+ " + to_string(value);
            break;
        case Effect::Health:
            label.color = {0, 1, 0, 1};
            label.text = "+ " + to_string(value);
            break;
        case Effect::Damage:
            label.color = {1, 0, 0, 1};
            label.text = "- " + to_string(value);
            break;
        default:
            break;
    }
    co_await engine::WaitForSeconds{1.0f};
    // The label can be destroyed during the wait, so the member is tested again and the reference
    // taken above is not used any more.
    if (!scrollingCombatText) co_return;
    scrollingCombatText->text = "";
    scrollingCombatText->gameObject()->SetActive(false);
}

void PerpManager::OnPointerPressed() {
    // A press only notes which perp is under the pointer.
    if (perpSelection) perpSelection->currentPerp = engine::Ref<PerpManager>(this);
}

// A tap opens the perp's close-up, unless it ends a card's drag or lands on a button.
void PerpManager::OnPointerTapped() {
    const KorvanDeckManager* decks = KorvanDeckManager::Instance();
    // Without the deck manager it cannot be told whether a card is being held, so the tap is
    // ignored.
    if (!decks || Settings::IsPointerOverUIObject() || decks->cardHeld) return;
    if (perpSelection) perpSelection->StopHoldRoutine();
}

}  // namespace game
