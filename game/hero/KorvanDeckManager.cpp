// The hero's cards, in five sections:
//   loadouts       - building, changing and restoring the four loadouts (Load, the Add and Update family)
//   modifiers      - advantage, damage increase and attack-up on the fight's cards, and their undo
//   hand and pile  - the deal, the draw, the support hand, the swap and the card set's show and hide
//   card use       - OnCardUse: a released card played on its target or put back
//   card info tab  - the tab a tap opens, with its texts and bars
//   interrogation  - the interrogation hand, its chance lamps and its close
#include "game/hero/KorvanDeckManager.h"

#include <algorithm>
#include <string>

#include "engine/anim/Mathf.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EnumNames.h"
#include "game/combat/PerpManager.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/ListExtensions.h"
#include "game/core/Player.h"
#include "game/core/SaveAndLoadManager.h"
#include "game/encounter/EncounterManager.h"
#include "game/encounter/FightMessages.h"
#include "game/hero/CardTargeting.h"
#include "game/hero/KorvanTrait.h"
#include "game/hero/PlayerCharacterManager.h"
#include "game/menus/FirstTimeSupportDeck.h"
#include "game/menus/NewTutorialManager.h"
#include "game/menus/Settings.h"
#include "game/menus/TutorialDataSceneManager.h"
#include "game/presentation/AudioManager.h"
#include "game/encounter/Encounter.h"
#include "game/presentation/PerpEndIconHandler.h"
#include "game/presentation/PerpHUDHandler.h"
#include "game/services/ServiceEvents.h"
#include "game/presentation/PerpTargetingHandler.h"
#include "game/results/DailyRoster.h"

namespace game {

// ---- Loadouts ------------------------------------------------------------------------------------

namespace {

using CardPtr = KorvanDeckManager::CardPtr;
using CardList = KorvanDeckManager::CardList;

// Loadouts are counted from 0 in code and from 1 in names: LoadoutName("deck", 0) gives "deck1".
// With "CardID" added by the caller it matches the save's field, so a log line names the data at
// fault.
std::string LoadoutName(const char* member, int deck) {
    return std::string(member) + std::to_string(deck + 1);
}

// Without a save manager the change still stands in memory; only the write is skipped, with an
// error logged.
void Save() {
    if (SaveAndLoadManager* saves = SaveAndLoadManager::Instance())
        saves->SaveKorvanDeck();
    else
        engine::Log::Error("KorvanDeckManager: no SaveAndLoadManager; the loadouts are not saved");
}

// The table's records for the saved ids, in order. An id the table does not have is left out rather
// than kept as an empty entry that a fight would later play.
CardList CardsFromIds(const CardDatabase& table, const std::vector<int32_t>& ids, const std::string& array) {
    CardList out;
    out.reserve(ids.size());
    for (int32_t id : ids) {
        // Leaving an id out moves the later cards forward. With ids 4, 7, 9 and no record for 7,
        // the result has two entries and card 9 sits at index 1, so positions in the list need not
        // match positions in the save.
        if (CardPtr card = table.FindByID(id))
            out.push_back(std::move(card));
        else
            engine::Log::Error("KorvanDeckManager.Load: " + array + " names card " + std::to_string(id) +
                               ", which the card table does not have; it is left out");
    }
    return out;
}

// A support or interrogation list; one whose array is absent keeps what it had, as a loadout without a
// main-deck array does.
void RestoreList(CardList* list, const SaveData::IntArray& ids, const CardDatabase& table,
                 const std::string& array) {
    if (!list) return;
    // This tests whether the array is there, not whether it has entries. A saved but empty array
    // passes and empties the list.
    if (!ids) {
        engine::Log::Warning("KorvanDeckManager.Load: " + array + " is not in the save; the list is kept");
        return;
    }
    *list = CardsFromIds(table, *ids, array);
}

void RestoreTrait(CardPtr* trait, int32_t id, const CardDatabase& table, const std::string& field) {
    if (!trait) return;
    if (CardPtr card = table.FindByID(id))
        *trait = std::move(card);
    else
        engine::Log::Error("KorvanDeckManager.Load: " + field + " names card " + std::to_string(id) +
                           ", which the card table does not have; the trait is kept");
}

}  // namespace

// Records the support hand's resting place and scale before anything moves it. SwapHand and
// SetActiveCards both return hands to these values, so neither may run before this.
void KorvanDeckManager::Awake() {
    maxCardsOnDisplay = static_cast<int>(cardPool.size());
    // Slots are paired with off-screen places by pool index here, while PlaceSlot goes by the
    // slot's own cardPosInHand. The loop ends with the shorter of the two lists.
    for (size_t i = 0; i < cardPool.size() && i < offScreenCardTransforms.size(); ++i)
        if (cardPool[i] && offScreenCardTransforms[i])
            cardPool[i]->transform()->SetPosition(offScreenCardTransforms[i]->position());
    if (altHandTransform) {
        altHandOriginPos = altHandTransform->localPosition;
        altHandOriginScale = altHandTransform->localScale;
    }
    UseTableRecords();
}

// Replaces each card held by the lists and the single fields with what the card table gives for
// its id. The rest of the class changes counts, flags and damage on the record itself, so the
// lists have to point at the table's records for such a change to be seen through the table too.
void KorvanDeckManager::UseTableRecords() {
    CardList* lists[] = {&deck1,          &deck2,          &deck3,          &deck4,         &shuffledDeck,
                         &altHand1,       &altHand2,       &altHand3,       &altHand4,      &interrogation1,
                         &interrogation2, &interrogation3, &interrogation4, &cardsOnDisplay};
    CardPtr* singles[] = {&trait1, &trait2, &trait3, &trait4, &cardInfoCard};
    // The first pass only looks for a card. A manager that holds none returns before the table is
    // asked for, so a missing CardDatabase is no error in that case.
    bool any = false;
    for (CardList* list : lists)
        for (const auto& card : *list) any = any || card;
    for (CardPtr* card : singles) any = any || *card;
    if (!any) return;
    CardDatabase* table = CardDatabase::Instance();
    if (!table) {
        engine::Log::Error("KorvanDeckManager: no CardDatabase to take the loadouts' cards from");
        return;
    }
    auto record = [table](const CardPtr& card) -> CardPtr {
        if (!card) return nullptr;
        CardPtr found = table->FindByID(card->id);
        if (!found)
            engine::Log::Error("KorvanDeckManager: card " + std::to_string(card->id) +
                               " is not in the card table; it is left out");
        return found;
    };
    for (CardList* list : lists) {
        // Unknown cards first become empty entries and are then erased. The hand is spared the
        // erase because cardsOnDisplay[i] belongs to cardPool[i]; closing a gap would show the
        // later cards in the wrong slots.
        for (CardPtr& card : *list) card = record(card);
        // The hand keeps its slots; every other list just loses what the table cannot give.
        if (list != &cardsOnDisplay) std::erase(*list, nullptr);
    }
    // A trait or info card that the table does not know ends up empty here, whereas RestoreTrait
    // keeps the old one.
    for (CardPtr* card : singles) *card = record(*card);
}

// Maps a loadout number from 0 to 3 to its list and gives null for anything else. Callers rely on
// that null: CurrentMainDeck passes -1 when there is no player. The pointer leads to a member, so
// writing through it changes the loadout itself.
KorvanDeckManager::CardList* KorvanDeckManager::MainDeck(int deck) {
    switch (deck) {
        case 0:
            return &deck1;
        case 1:
            return &deck2;
        case 2:
            return &deck3;
        case 3:
            return &deck4;
        default:
            return nullptr;
    }
}

KorvanDeckManager::CardList* KorvanDeckManager::SupportList(int deck) {
    switch (deck) {
        case 0:
            return &altHand1;
        case 1:
            return &altHand2;
        case 2:
            return &altHand3;
        case 3:
            return &altHand4;
        default:
            return nullptr;
    }
}

// DisplayInterrogationCards and BuildLists use the result for 0 up to kLoadoutCount without a null
// check. Raising that constant therefore needs new cases here and in the sibling lookups, and
// longer arrays in Load.
KorvanDeckManager::CardList* KorvanDeckManager::InterrogationList(int deck) {
    switch (deck) {
        case 0:
            return &interrogation1;
        case 1:
            return &interrogation2;
        case 2:
            return &interrogation3;
        case 3:
            return &interrogation4;
        default:
            return nullptr;
    }
}

// Returns the address of the slot and not the card, so a caller can put a new trait in it. A valid
// loadout with no trait gives a non-null pointer to an empty card.
KorvanDeckManager::CardPtr* KorvanDeckManager::Trait(int deck) {
    switch (deck) {
        case 0:
            return &trait1;
        case 1:
            return &trait2;
        case 2:
            return &trait3;
        case 3:
            return &trait4;
        default:
            return nullptr;
    }
}

namespace {

// One algorithm for the three families of lists: new lists, holding the given records.
template <class Pick>
void BuildLists(KorvanDeckManager& manager, Pick pick, const CardList& cardList, int deck, bool newGame) {
    // A new game fills every loadout and ignores the deck number. Each loadout gets a list of its
    // own, so replacing an entry in one leaves the others alone, but the entries point at the same
    // card records.
    if (newGame) {
        for (int k = 0; k < KorvanDeckManager::kLoadoutCount; ++k) *(manager.*pick)(k) = CardList(cardList);
        return;
    }
    // A deck number outside the loadouts changes nothing and logs nothing.
    if (CardList* list = (manager.*pick)(deck)) *list = CardList(cardList);
}

// Overwrites one position and never changes the list's length: with 5 cards, positions 0 to 4 are
// accepted and 5 is refused. The member name serves only the log messages, since pick already
// decides which list is meant.
template <class Pick>
void ReplaceEntry(KorvanDeckManager& manager, Pick pick, const char* member, const CardPtr& card, int index,
                  int deck) {
    CardList* list = (manager.*pick)(deck);
    if (!list) return;
    if (!card) {
        // An empty entry would be played in a fight, and a save would leave it out.
        engine::Log::Error("KorvanDeckManager: no card was given for position " + std::to_string(index) +
                           " of " + LoadoutName(member, deck) + "; nothing is changed");
        return;
    }
    if (index < 0 || index >= static_cast<int>(list->size())) {
        engine::Log::Error("KorvanDeckManager: position " + std::to_string(index) + " is not in " +
                           LoadoutName(member, deck) + ", which holds " + std::to_string(list->size()) +
                           " cards; nothing is changed");
        return;
    }
    (*list)[static_cast<size_t>(index)] = card;
}

}  // namespace

// Changes the list in memory only. Neither this family nor the Update family below writes the
// save, except for the trait methods, so a caller that wants the change kept has to save it.
void KorvanDeckManager::AddCardsToDeck(const CardList& cardList, int deck, bool newGame) {
    BuildLists(*this, &KorvanDeckManager::MainDeck, cardList, deck, newGame);
}

void KorvanDeckManager::AddCardsToSecondaryDeck(const CardList& cardList, int deck, bool newGame) {
    BuildLists(*this, &KorvanDeckManager::SupportList, cardList, deck, newGame);
}

void KorvanDeckManager::AddCardsToInterrogationDeck(const CardList& cardList, int deck, bool newGame) {
    BuildLists(*this, &KorvanDeckManager::InterrogationList, cardList, deck, newGame);
}

void KorvanDeckManager::UpdateKorvanDeck(const CardPtr& card, int index, int deck) {
    ReplaceEntry(*this, &KorvanDeckManager::MainDeck, "deck", card, index, deck);
}

void KorvanDeckManager::UpdateKorvanSecondaryDeck(const CardPtr& card, int index, int deck) {
    ReplaceEntry(*this, &KorvanDeckManager::SupportList, "altHand", card, index, deck);
}

void KorvanDeckManager::UpdateKorvanInterrogationDeck(const CardPtr& card, int index, int deck) {
    ReplaceEntry(*this, &KorvanDeckManager::InterrogationList, "interrogation", card, index, deck);
}

// Puts the card in the trait slot of the player's current loadout and moves the in-deck mark to
// it. The card is marked after the old marks are cleared; as it may be one of the table's manual
// traits itself, the other order would wipe its own mark.
void KorvanDeckManager::AddCardToTraitSlot(const CardPtr& card, bool fromInitLoad) {
    if (!card) {
        engine::Log::Error(
            "KorvanDeckManager.AddCardToTraitSlot was given no card; the traits are left as they are");
        return;
    }
    // One manual trait is in use at a time; automatic traits all stay in.
    if (CardDatabase* table = CardDatabase::Instance()) {
        // Clears the mark on all manual traits, whichever loadout holds them, since the flag
        // belongs to the card record and not to a loadout.
        for (const auto& trait : table->GetCardsByType(CardType::Trait))
            if (trait->traitType == TraitType::Manual) trait->isInDeck = false;
    } else {
        engine::Log::Error(
            "KorvanDeckManager.AddCardToTraitSlot: no CardDatabase; other traits keep their place");
    }
    Player* player = Player::Instance();
    if (CardPtr* trait = player ? Trait(player->currentDeck) : nullptr) {
        *trait = card;
        card->isInDeck = true;
    } else {
        engine::Log::Error("KorvanDeckManager.AddCardToTraitSlot: no current loadout; no trait is set");
    }
    // During the initial load the card's quantity and unlock state stay as they are and nothing is
    // written back to the save. Otherwise the card is also made owned and unlocked, and the
    // loadouts are saved.
    if (fromInitLoad) return;
    card->quantityInInventory = 1;
    card->isUnlocked = true;
    card->isInDeck = true;
    CardDatabase::NoteCardsChanged();
    Save();
}

void KorvanDeckManager::UpdateKorvanTraitCard(const CardPtr& card, int deck) {
    if (CardPtr* trait = Trait(deck)) {
        *trait = card;
        AddCardToTraitSlot(card, false);
    }
    Save();
}

// Works in two ways. Without displayHand it restores every saved loadout and the hand's cards, and
// shows nothing. With displayHand it leaves the other loadouts alone, rebuilds the current one if
// the encounter is new, and then puts the hand on screen through DisplayStarterHand.
void KorvanDeckManager::Load(bool displayHand, bool isNewEncounter) {
    SaveAndLoadManager* saves = SaveAndLoadManager::Instance();
    CardDatabase* table = CardDatabase::Instance();
    if (!saves || !table) {
        engine::Log::Error(std::string("KorvanDeckManager.Load: no ") +
                           (saves ? "CardDatabase" : "SaveAndLoadManager") +
                           "; the loadouts are left as they are");
        return;
    }
    const SaveData& saved = saves->saveData;
    const SaveData::IntArray* mains[] = {&saved.deck1CardID, &saved.deck2CardID, &saved.deck3CardID,
                                         &saved.deck4CardID};
    const SaveData::IntArray* supports[] = {&saved.secondary1CardID, &saved.secondary2CardID,
                                            &saved.secondary3CardID, &saved.secondary4CardID};
    const SaveData::IntArray* interrogations[] = {&saved.interrogation1CardID, &saved.interrogation2CardID,
                                                  &saved.interrogation3CardID, &saved.interrogation4CardID};
    const int32_t traitIds[] = {saved.trait1ID, saved.trait2ID, saved.trait3ID, saved.trait4ID};
    // Comes after the check for the managers, so a load that cannot run keeps the draw pile as
    // well as the loadouts.
    shuffledDeck.clear();

    // Restores what goes with loadout k besides its main deck. k indexes the four-entry arrays
    // above without a check, so it must be a number for which MainDeck gives a list; both callers
    // make sure of that first.
    auto restoreOthers = [&](int k) {
        RestoreList(SupportList(k), *supports[k], *table, LoadoutName("secondary", k) + "CardID");
        RestoreList(InterrogationList(k), *interrogations[k], *table,
                    LoadoutName("interrogation", k) + "CardID");
        RestoreTrait(Trait(k), traitIds[k], *table, LoadoutName("trait", k) + "ID");
    };

    if (!displayHand) {
        bool anyDeck = false;
        for (int k = 0; k < kLoadoutCount; ++k) {
            // Skipping here also leaves out the loadout's support list, interrogation list and
            // trait, even if the save has those.
            if (!*mains[k]) continue;  // a loadout never saved keeps what it has
            anyDeck = true;
            *MainDeck(k) = CardsFromIds(*table, **mains[k], LoadoutName("deck", k) + "CardID");
            restoreOthers(k);
        }
        // The hand belongs to no loadout: restored once any loadout is.
        if (anyDeck && saved.cardsOnDisplayCardID) {
            const auto& hand = *saved.cardsOnDisplayCardID;
            // Saved ids go to slots by position, and the hand keeps its size. With four slots, a
            // fifth id is logged and dropped. Only the card list is filled here; the slots on
            // screen are styled when DisplayStarterHand runs.
            for (size_t i = 0; i < hand.size(); ++i) {
                CardPtr card = table->FindByID(hand[i]);
                if (i >= cardsOnDisplay.size() || !card) {
                    engine::Log::Error("KorvanDeckManager.Load: hand slot " + std::to_string(i) + " (card " +
                                       std::to_string(hand[i]) + ") cannot be restored; the slot is kept");
                    continue;
                }
                cardsOnDisplay[i] = std::move(card);
            }
        }
        ApplyTutorialHand();
        return;
    }

    // Only a new encounter rebuilds the loadout in use and deals from it; otherwise the hand on show
    // stays, or, with the pile emptied above, a fresh one is dealt from the live deck.
    if (isNewEncounter) {
        Player* player = Player::Instance();
        // Without a player the number is -1, for which MainDeck gives null. The branch below is
        // then skipped, so mains is never indexed with -1.
        const int current = player ? player->currentDeck : -1;
        if (CardList* deck = MainDeck(current)) {
            if (*mains[current])
                *deck = CardsFromIds(*table, **mains[current], LoadoutName("deck", current) + "CardID");
            else
                engine::Log::Warning("KorvanDeckManager.Load: " + LoadoutName("deck", current) +
                                     "CardID is not in the save; the deck in hand is dealt");
            // The pile is a copy of the list, holding the same card records. Dealing uses up the
            // pile while the loadout keeps all its cards.
            shuffledDeck = *deck;
            ListExtensions::Shuffle(shuffledDeck);
            // The slots are not moved here because DisplayStarterHand places them below. If this
            // deal uses up the whole pile, or the tutorial runs, that method shuffles the loadout
            // and deals again.
            Deal(false);
            // Has to come before DisplayStarterHand, which fills the support slots from the
            // current loadout's support list.
            restoreOthers(current);
            if (nextCard) nextCard->StyleCard(shuffledDeck.empty() ? nullptr : shuffledDeck.front());
        } else {
            engine::Log::Error("KorvanDeckManager.Load: loadout " + std::to_string(current) +
                               " does not exist; the hand is dealt from what there is");
        }
    }
    DisplayStarterHand();
    ApplyTutorialHand();
}

// Load calls this last on both of its paths, once the hand has been restored or dealt, so the
// lesson's card is set over an existing hand. Outside the tutorial it does nothing.
void KorvanDeckManager::ApplyTutorialHand() {
    if (!isTutorial) return;
    NewTutorialManager* tutorial = NewTutorialManager::Instance();
    if (!tutorial) {
        engine::Log::Error("KorvanDeckManager: the tutorial runs without its manager; the hand is not fixed");
        return;
    }
    // The lesson's card by tutorial part; the dodge lesson has a hand of its own.
    constexpr int kLessonCards[] = {0, 86, 3, 6};
    // The progress value is used directly as an index into the lesson cards: a value of 1 locks
    // card 86. Part5 is compared by name, and a value that matches neither test leaves the hand as
    // dealt.
    const int part = static_cast<int>(tutorial->progress);
    if (part >= 0 && part < 4) {
        const CardDatabase* table = CardDatabase::Instance();
        if (CardPtr card = table ? table->FindByID(kLessonCards[part]) : nullptr)
            tutorial->LockAndSetCard(card);
        else
            engine::Log::Error("KorvanDeckManager: the tutorial's card " +
                               std::to_string(kLessonCards[part]) +
                               " is not in the card table; the hand is not fixed");
    } else if (tutorial->progress == TutorialProgress::Part5) {
        tutorial->GetDodgeEncounterCards();
    }
}

// Moves cards from the top of the pile into the hand and styles the slots that show them. The
// caller has to fill and shuffle the pile first.
void KorvanDeckManager::Deal(bool placeOnScreen) {
    // Slot i takes the i-th card of the shuffled pile; the pile keeps the rest in order.
    const size_t slots = cardsOnDisplay.size();
    if (shuffledDeck.size() < slots)
        engine::Log::Error("KorvanDeckManager: the deck holds " + std::to_string(shuffledDeck.size()) +
                           " cards, fewer than the " + std::to_string(slots) +
                           " of a hand; the rest stay empty");
    // Runs from the last slot to the first, so that erasing entry i does not shift the cards still
    // to be taken. With pile A B C D E and four slots, slot 3 takes D, then C, B and A follow, and
    // E stays. Going forward, slot 1 would get C after A was erased. With only A and B, slots 3
    // and 2 stay empty.
    for (size_t i = slots; i-- > 0;) {
        CardPtr card;
        if (i < shuffledDeck.size()) {
            card = shuffledDeck[i];
            shuffledDeck.erase(shuffledDeck.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // The hand's list is set before the slot is looked up, so it stays right even where the
        // pool has no slot for this position.
        cardsOnDisplay[i] = card;
        CardManager* slot = i < cardPool.size() ? cardPool[i].TryGet() : nullptr;
        if (!slot) continue;
        slot->StyleCard(card);
        if (placeOnScreen) PlaceSlot(*slot, onScreenCardTransforms);
    }
}

// ---- Modifiers -----------------------------------------------------------------------------------

namespace {

// rounded(value x fraction): the product in single precision, halves to the even integer.
int32_t Bonus(int32_t value, float fraction) {
    // 5 at a fraction of 0.5 is 2.5 and gives 2, while 7 is 3.5 and gives 4. As rounding loses
    // information, a bonus cannot be worked back from the raised value; the undo code works from
    // stored numbers instead.
    return static_cast<int32_t>(engine::RoundHalfEven(static_cast<float>(value) * fraction));
}

// The current level's main effect when it deals damage; the three damage modifiers touch no other.
CardEffect* DamageEffect(const BaseCard* card) {
    // Gives null for no card, no level row or another effect type. PsiDamage and ArmourPiercing
    // are types of their own, so those cards are not raised either. The pointer leads into the
    // card's level row: what callers write there stays until it is undone.
    const auto level = card ? card->CurrentLevelRow() : nullptr;
    CardEffect* effect = level ? level->mainEffect.get() : nullptr;
    return effect && effect->effectType == CardEffect::EffectType::Damage ? effect : nullptr;
}

bool HasDrags(const CardEffect& effect) {
    return effect.draggingDamage && !effect.draggingDamage->empty();
}

bool FirstLevelIsDodge(const BaseCard& card) {
    // Looks at the first level whatever level the card has now, and checks each link on the way,
    // so a card without levels or without a main effect counts as no dodge.
    return card.cardLevel && !card.cardLevel->empty() && card.cardLevel->front() &&
           card.cardLevel->front()->mainEffect &&
           card.cardLevel->front()->mainEffect->effectType == CardEffect::EffectType::Dodge;
}

// The bonus an attack-up left on the value at drag target j; 0 without one.
int32_t AttackUpOnDrag(const BaseCard& card, size_t j) {
    // The index check gives 0 for drag targets beyond the stored bonuses, so the sums in the keep
    // and restore steps need no length check for this list.
    const auto& bonus = card.draggingDamageAttackUpFromSecondary;
    return card.hasAttackUpFromSecondary && bonus && j < bonus->size() ? (*bonus)[j] : 0;
}

int32_t AttackUpOnValue(const BaseCard& card) {
    return card.hasAttackUpFromSecondary ? card.attackUpFromSecondaryAmount : 0;
}

// The first increase keeps the values to return to, without any attack-up bonus on them: that bonus has
// its own undo when the card leaves the hand, and must not come off twice.
void KeepUndamagedValues(BaseCard& card, const CardEffect& effect) {
    // Take a card of 20 with an attack-up of 5, so its value is 25. 20 is kept. An increase of 0.5
    // adds 12 and makes 37. Restoring while the attack-up is on gives 20 + 5 = 25. If the card
    // left the hand in between, 37 - 5 = 32, and restoring then gives 20.
    card.originalDamage = effect.effectValue - AttackUpOnValue(card);
    if (!HasDrags(effect)) return;
    card.originalDraggingDamage = *effect.draggingDamage;
    for (size_t j = 0; j < card.originalDraggingDamage->size(); ++j)
        (*card.originalDraggingDamage)[j] -= AttackUpOnDrag(card, j);
}

// Increases compound, but the values to return to are kept only once. 20 raised by 0.5 becomes 30
// and raised again becomes 45, and one restore still goes back to 20. The values must be kept
// before the first addition.
void RaiseDamage(BaseCard& card, CardEffect& effect, float fraction) {
    if (!card.hasIncreasedDamage) KeepUndamagedValues(card, effect);
    effect.effectValue += Bonus(effect.effectValue, fraction);
    if (HasDrags(effect))
        for (int32_t& damage : *effect.draggingDamage) damage += Bonus(damage, fraction);
    card.hasIncreasedDamage = true;
}

// Sets the value from what was kept instead of subtracting the increase, so the number of
// increases does not matter. An attack-up gained after the increase is added back as well, and
// RemoveAttackUp takes it off later.
void RestoreDamage(BaseCard& card, CardEffect& effect) {
    effect.effectValue = card.originalDamage + AttackUpOnValue(card);
    if (HasDrags(effect)) {
        const auto& kept = card.originalDraggingDamage;
        // Kept drag values are matched to drag targets by index, so a list of another length
        // cannot be mapped back.
        if (!kept || kept->size() != effect.draggingDamage->size())
            engine::Log::Error("KorvanDeckManager.ResetCardDamage: card " + std::to_string(card.id) +
                               " kept no drag damages of its own length; they stay as they are");
        else
            for (size_t j = 0; j < kept->size(); ++j)
                (*effect.draggingDamage)[j] = (*kept)[j] + AttackUpOnDrag(card, j);
    }
    card.hasIncreasedDamage = false;
}

}  // namespace

// Redraws slot i from the hand's card at the same index, which must be within cardsOnDisplay.
// Without a value for advantage the animator's flag is left alone, so a damage change does not end
// an advantage still shown.
void KorvanDeckManager::RestyleSlot(size_t i, std::optional<bool> advantage) {
    CardManager* slot = i < cardPool.size() ? cardPool[i].TryGet() : nullptr;
    if (!slot) return;
    slot->StyleCard(cardsOnDisplay[i]);
    if (!advantage) return;
    if (game::StyleCard* face = slot->styleCard.TryGet(); face && face->scaleOffsetAnim)
        face->scaleOffsetAnim->SetBool("Advantage", *advantage);
}

void KorvanDeckManager::DecreaseMeleeMoveCost() {
    GiveAdvantage(false);
}

void KorvanDeckManager::DecreaseProjectileMoveCost() {
    GiveAdvantage(true);
}

// Takes one move off the cards in hand that match the kind asked for. Cards waiting in the pile
// get no discount when they are drawn later.
void KorvanDeckManager::GiveAdvantage(bool projectile) {
    for (size_t i = 0; i < cardsOnDisplay.size(); ++i) {
        BaseCard* card = cardsOnDisplay[i].get();
        // A card that costs nothing is skipped, as its discounted cost would be -1; a cost of 1
        // goes to 0. Melee here means any card that is not a projectile, which is why dodge cards
        // need the extra test that follows.
        if (!card || card->moveCost <= 0 || card->isProjectile != projectile) continue;
        if (!projectile && FirstLevelIsDodge(*card)) continue;
        // A dazed card's cost already holds the daze, so the discount is one off what it costs now.
        card->hasReducedMoveCost = true;
        // Worked out from moveCost and not from an earlier reducedMoveCost, so a second advantage
        // does not stack: a card of cost 3 stays at 2.
        card->reducedMoveCost = card->moveCost - 1;
        RestyleSlot(i, true);
    }
}

// Ends the discount by clearing the flag; the number in reducedMoveCost is left behind and means
// nothing until the flag is set again.
void KorvanDeckManager::ResetMoveCost() {
    for (size_t i = 0; i < cardsOnDisplay.size(); ++i) {
        if (!cardsOnDisplay[i]) continue;
        cardsOnDisplay[i]->hasReducedMoveCost = false;
        RestyleSlot(i, false);
    }
    // A discounted card may have been played and gone back to the pile, where the loop over the
    // hand no longer finds it. The loadout still lists it, so going through the loadout clears its
    // flag too.
    if (CardList* deck = CurrentMainDeck())
        for (const CardPtr& card : *deck)
            if (card) card->hasReducedMoveCost = false;
}

// The fraction is a share of the value, so 0.5 adds half. The draw pile is raised along with the
// hand, so a card drawn later comes with the higher damage; its slot is then styled by the draw.
void KorvanDeckManager::IncreaseCardDamage(float fraction) {
    for (size_t i = 0; i < cardsOnDisplay.size(); ++i) {
        if (CardEffect* effect = DamageEffect(cardsOnDisplay[i].get()))
            RaiseDamage(*cardsOnDisplay[i], *effect, fraction);
        RestyleSlot(i);
    }
    for (const CardPtr& card : shuffledDeck)
        if (CardEffect* effect = DamageEffect(card.get())) RaiseDamage(*card, *effect, fraction);
}

void KorvanDeckManager::ResetCardDamage() {
    for (size_t i = 0; i < cardsOnDisplay.size(); ++i) {
        BaseCard* card = cardsOnDisplay[i].get();
        // The flag decides whether there is anything to go back to. Without it originalDamage may
        // be unset or left from an earlier increase, and restoring would write that over the
        // card's damage.
        if (CardEffect* effect = DamageEffect(card); effect && card->hasIncreasedDamage)
            RestoreDamage(*card, *effect);
    }
    for (size_t i = 0; i < cardsOnDisplay.size(); ++i) RestyleSlot(i);
    for (const CardPtr& card : shuffledDeck)
        if (CardEffect* effect = DamageEffect(card.get()); effect && card->hasIncreasedDamage)
            RestoreDamage(*card, *effect);
}

// Raises the damage cards in hand only; the bonus belongs to a card's stay in the hand, and
// DrawNewCard takes it off through RemoveAttackUp when the card is played.
void KorvanDeckManager::AttackUpFromSecondary(float fraction) {
    for (size_t i = 0; i < cardsOnDisplay.size(); ++i) {
        BaseCard* card = cardsOnDisplay[i].get();
        CardEffect* effect = DamageEffect(card);
        // One attack-up at a time per card: a second would overwrite the stored amount, and only
        // the later bonus would ever come off.
        if (!effect || card->hasAttackUpFromSecondary) continue;
        // The exact amount is stored for the undo. At 0.5 a value of 5 gains 2 and becomes 7;
        // applying the fraction to 7 would give 4, so the bonus could not be recomputed from the
        // result.
        card->attackUpFromSecondaryAmount = Bonus(effect->effectValue, fraction);
        effect->effectValue += card->attackUpFromSecondaryAmount;
        if (HasDrags(*effect)) {
            // Replaces the bonuses of an earlier attack-up with a list as long as the current drag
            // damages, so old entries cannot linger.
            auto& bonus = card->draggingDamageAttackUpFromSecondary.emplace(effect->draggingDamage->size());
            for (size_t j = 0; j < bonus.size(); ++j) {
                bonus[j] = Bonus((*effect->draggingDamage)[j], fraction);
                (*effect->draggingDamage)[j] += bonus[j];
            }
        }
        card->hasAttackUpFromSecondary = true;
        if (CardManager* slot = i < cardPool.size() ? cardPool[i].TryGet() : nullptr)
            if (slot->attackUpEffect) slot->attackUpEffect->SetActive(true);
        RestyleSlot(i);
    }
}

// Subtracts the stored amounts from the level row and clears the flag. Call it only for a card
// whose flag is set, as the amounts are not zeroed and a second call would subtract them again.
void KorvanDeckManager::RemoveAttackUp(CardManager* slot, BaseCard& played) {
    if (const auto level = played.CurrentLevelRow()) {
        CardEffect& effect = *level->mainEffect;
        effect.effectValue -= played.attackUpFromSecondaryAmount;
        const auto& bonus = played.draggingDamageAttackUpFromSecondary;
        if (effect.draggingDamage && bonus)
            for (size_t j = 0; j < effect.draggingDamage->size() && j < bonus->size(); ++j)
                (*effect.draggingDamage)[j] -= (*bonus)[j];
    }
    // Once this is false, AttackUpOnValue and AttackUpOnDrag give 0, so a later ResetCardDamage no
    // longer adds the bonus back.
    played.hasAttackUpFromSecondary = false;
    if (slot && slot->attackUpEffect) slot->attackUpEffect->SetActive(false);
}

// ---- The fight's hand and pile -------------------------------------------------------------------

namespace {

// Each kind of limited card has a counter of its own, and only the one that fits its kind is read.
// A card of neither kind is never spent, whatever its counters hold.
bool IsSpent(const BaseCard& card) {
    return (card.specialCardType == SpecialCardType::Quantity && card.quantityInInventory == 0) ||
           (card.specialCardType == SpecialCardType::Use && card.numberOfUses == 0);
}

void EnableCollider(CardManager& slot, bool enable) {
    if (slot.cardCollider) slot.cardCollider->SetEnabled(enable);
}

void ResetTargetIcons() {
    if (PerpTargetingHandler* targeting = PerpTargetingHandler::Instance()) targeting->ResetTargets();
}

// Takes the sound as a pointer to a member function, so the check for a missing AudioManager is
// made in one place and play goes on without sound.
void PlaySound(void (AudioManager::*play)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*play)();
}

}  // namespace

// Looks the player up on each call, so a change of currentDeck is followed at once. No player and
// an unknown loadout both give null, which callers have to handle.
KorvanDeckManager::CardList* KorvanDeckManager::CurrentMainDeck() {
    const Player* player = Player::Instance();
    return MainDeck(player ? player->currentDeck : -1);
}

KorvanDeckManager::CardList* KorvanDeckManager::CurrentSupportList() {
    const Player* player = Player::Instance();
    return SupportList(player ? player->currentDeck : -1);
}

void KorvanDeckManager::PlaceSlot(CardManager& slot,
                                  const std::vector<engine::Ref<engine::Transform>>& places) const {
    const size_t p = static_cast<size_t>(slot.cardPosInHand);
    // The sign is tested before the converted index is used, because a negative position becomes a
    // huge unsigned number. A slot without a matching place stays where it is.
    if (slot.cardPosInHand >= 0 && p < places.size() && places[p])
        slot.transform()->SetPosition(places[p]->position());
}

// Puts the hand on screen at the start of a fight: deals a new one or shows the one already held,
// then fills the support slots and the next-card preview. It ends with the main hand in play and
// the support hand switched off.
void KorvanDeckManager::DisplayStarterHand() {
    if (interrogationCards) interrogationCards->SetActive(false);
    // An empty pile means nothing has been dealt yet, or Load has just cleared it. The tutorial
    // always deals anew, even with cards left in the pile.
    const bool fresh = shuffledDeck.empty() || isTutorial;
    const CardList* deck = fresh ? CurrentMainDeck() : nullptr;
    if (fresh && !deck)
        engine::Log::Error("KorvanDeckManager.DisplayStarterHand: no loadout is in use; the hand is kept");
    if (deck) {
        shuffledDeck = *deck;
        ListExtensions::Shuffle(shuffledDeck);
        Deal(true);
    } else {
        // Also reached when a new deal was wanted but no loadout was found; the cards already in
        // the hand are then shown again.
        for (size_t i = 0; i < cardPool.size(); ++i) {
            CardManager* slot = cardPool[i].TryGet();
            if (!slot) continue;
            slot->StyleCard(i < cardsOnDisplay.size() ? cardsOnDisplay[i] : nullptr);
            PlaceSlot(*slot, onScreenCardTransforms);
            EnableCollider(*slot, true);
        }
    }
    const CardList* support = CurrentSupportList();
    // Goes over all support slots and not just the cards there are, so that a slot past the end of
    // a short list is styled with no card instead of keeping an old one.
    for (size_t i = 0; i < altCardPool.size(); ++i)
        if (CardManager* slot = altCardPool[i].TryGet())
            slot->StyleCard(support && i < support->size() ? (*support)[i] : nullptr);
    if (nextCard) nextCard->StyleCard(shuffledDeck.empty() ? nullptr : shuffledDeck.front());
    // A slot the deck had no card for stays out of play.
    for (const auto& slot : cardPool)
        if (slot) slot->isDisabled = !slot->cardInstance;
    // Comes after the support slots are styled, since it reads their cards to find the empty and
    // spent ones. It also makes the swap object respond again.
    ManageAltHand(false);
}

// Takes the top card, the one the preview has been showing, and returns null from an empty pile.
KorvanDeckManager::CardPtr KorvanDeckManager::GetNewCard() {
    if (shuffledDeck.empty()) {
        engine::Log::Error("KorvanDeckManager: the draw pile is empty; no card is drawn");
        return nullptr;
    }
    CardPtr card = shuffledDeck.front();
    shuffledDeck.erase(shuffledDeck.begin());
    // The shuffle has to come before the preview is styled. The preview shows the card at the
    // front, and the next draw takes exactly that one, so shuffling afterwards would make it show
    // the wrong card.
    ListExtensions::Shuffle(shuffledDeck);
    if (nextCard) nextCard->StyleCard(shuffledDeck.empty() ? nullptr : shuffledDeck.front());
    return card;
}

// Replaces the played card in one slot with the top of the pile and puts the played card at the
// bottom. The slot goes to its off-screen place first and comes back at the end, once the new card
// is styled.
void KorvanDeckManager::DrawNewCard(CardManager* slot) {
    if (!slot) return;
    const int p = slot->cardPosInHand;
    if (p < 0 || p >= static_cast<int>(cardsOnDisplay.size())) {
        engine::Log::Error("KorvanDeckManager.DrawNewCard: slot " + std::to_string(p) +
                           " is not in the hand");
        return;
    }
    PlaceSlot(*slot, offScreenCardTransforms);
    CardPtr newCard = GetNewCard();
    if (nextCard) nextCard->StyleCard(shuffledDeck.empty() ? nullptr : shuffledDeck.front());
    CardPtr& inHand = cardsOnDisplay[static_cast<size_t>(p)];
    // Done while the card is still this slot's, so it goes back to the pile at its normal damage
    // and the slot's effect goes off. It also happens when no new card comes and the card stays in
    // the hand.
    if (inHand && inHand->hasAttackUpFromSecondary) RemoveAttackUp(slot, *inHand);
    // With B in the slot and C, D, E in the pile, C goes to the hand, D and E are shuffled, and B
    // goes in behind them. The pile keeps its three cards.
    if (newCard) {
        // After the draw's shuffle, so the played card is never the next one drawn.
        shuffledDeck.push_back(inHand);
        inHand = std::move(newCard);
    } else {
        engine::Log::Error("KorvanDeckManager.DrawNewCard: the played card stays in slot " +
                           std::to_string(p));
    }
    slot->StyleCard(inHand);
    PlaceSlot(*slot, onScreenCardTransforms);
}

void KorvanDeckManager::ReDrawKorvansHand() {
    // The slots are handled one after another, and each draw shuffles the pile. A card put back by
    // one slot can therefore be drawn by a later one in the same redraw.
    for (const auto& slot : cardPool) DrawNewCard(slot.TryGet());
}

// Support cards are not replaced from a pile. The slot goes back to its place with the same card
// and one use or one copy fewer, and it is disabled when that counter reaches 0.
void KorvanDeckManager::UseSecondaryCard(CardManager* slot) {
    if (!slot) return;
    PlaceSlot(*slot, onScreenCardTransforms);
    const CardPtr card = slot->cardInstance;
    if (!card) return;
    // The test for more than 0 keeps the counter from going negative. IsSpent compares with
    // exactly 0, so a card at -1 would count as usable again.
    if (card->numberOfUses > 0 && card->specialCardType == SpecialCardType::Use) {
        --card->numberOfUses;
        slot->StyleCard(card);
        if (card->numberOfUses == 0) slot->isDisabled = true;
    }
    if (card->quantityInInventory > 0 && card->specialCardType == SpecialCardType::Quantity) {
        --card->quantityInInventory;
        slot->StyleCard(card);
        if (card->quantityInInventory == 0) slot->isDisabled = true;
    }
}

void KorvanDeckManager::UseInterrogationCard(CardManager* slot) {
    if (!slot) return;
    if (engine::Preferences::GetInt("Tutorial") == 0)
        if (TutorialDataSceneManager* hints = TutorialDataSceneManager::Instance();
            hints && hints->interrogationP2Obj)
            hints->interrogationP2Obj->SetActive(false);
    // Interrogation slots have their own list of places; with the main hand's places the card
    // would return to the wrong row.
    PlaceSlot(*slot, onScreenInterrogationTransforms);
    const CardPtr card = slot->cardInstance;
    // Interrogation cards always count copies.
    if (!card || card->quantityInInventory <= 0) return;
    --card->quantityInInventory;
    slot->StyleCard(card);
    // The last copy switches off both the slot and its collider. HasPlayableInterrogationCard
    // reads the slot's flag and the count, so it stops counting this card at once.
    if (card->quantityInInventory == 0) {
        slot->isDisabled = true;
        EnableCollider(*slot, false);
    }
}

void KorvanDeckManager::ResetCardPos(CardManager* slot) {
    // A trait card has no place in either hand's list, so it is left where it is.
    if (!slot || slot->isTraitCard) return;
    const bool interrogation = slot->cardInstance && slot->cardInstance->cardType == CardType::Interrogation;
    PlaceSlot(*slot, interrogation ? onScreenInterrogationTransforms : onScreenCardTransforms);
}

// Switches the support hand on or off. Empty and spent slots stay off even when the hand is
// switched on, so a used-up card does not come back with the next swap.
void KorvanDeckManager::ManageAltHand(bool toEnable) {
    for (const auto& ref : altCardPool) {
        CardManager* slot = ref.TryGet();
        if (!slot) continue;
        if (!slot->cardInstance || IsSpent(*slot->cardInstance)) {
            slot->isDisabled = true;
            EnableCollider(*slot, false);
        } else {
            slot->isDisabled = !toEnable;
            EnableCollider(*slot, toEnable);
        }
    }
    // Happens on every call, also when the support hand is switched off. This undoes
    // InterrogationOver, which disables the swap collider, as soon as the next hand is shown.
    if (swapHandsCollider) swapHandsCollider->SetEnabled(true);
}

void KorvanDeckManager::ManageMainHand(bool toEnable) {
    for (const auto& ref : cardPool) {
        CardManager* slot = ref.TryGet();
        if (!slot) continue;
        // An empty slot stays disabled when the hand is switched on. A frozen card does count as
        // enabled here, and only its collider is held back.
        const bool playable = toEnable && slot->cardInstance;
        slot->isDisabled = !playable;
        // A frozen card keeps its collider off until the freeze ends.
        EnableCollider(*slot, playable && !slot->isFrozen);
    }
}

void KorvanDeckManager::Update() {
    if (!engine::Input::GetPointerDown() || !cardCam || !swapHandsObject) return;
    const EncounterManager* manager = EncounterManager::Instance();
    // Taps count only during play and not when they land on the interface, which would otherwise
    // swap the hands behind a button.
    if (!manager || !manager->isPlaying || Settings::IsPointerOverUIObject()) return;
    const auto hit = RayFromPointer(cardCam.TryGet());
    // The object hit has to be the swap object itself; a hit on one of its children does not
    // count.
    if (hit && hit->gameObject.TryGet() == swapHandsObject.TryGet()) StartCoroutine(SwapHand());
}

// Trades the places of the main and the support hand over half a second. The outgoing hand is
// switched off before the movement and the incoming one is switched on after it, so no card of
// either can be played on the way.
engine::Routine KorvanDeckManager::SwapHand() {
    PlaySound(&AudioManager::PlayCycleCard);
    // True means the support hand is in front. It is flipped before the two hands are chosen, so
    // the lines below read the state being moved to.
    toggleSwap = !toggleSwap;
    // When the support hand was in front, the main hand comes back.
    engine::Transform* incoming = toggleSwap ? altHandTransform.TryGet() : mainHand.TryGet();
    engine::Transform* outgoing = toggleSwap ? mainHand.TryGet() : altHandTransform.TryGet();
    if (toggleSwap)
        ManageMainHand(false);
    else
        ManageAltHand(false);
    constexpr float kSwapSeconds = 0.5f;
    const float start = engine::Time::time();
    for (float elapsed = 0; elapsed < kSwapSeconds; elapsed = engine::Time::time() - start) {
        // Makes t run from 0 to 1 over the half second: at 0.25 seconds it is 0.5.
        const float t = 2 * elapsed;
        if (incoming) {
            incoming->localPosition = {0, 0, 0};
            // Each frame blends from the scale reached so far and not from a fixed start, so the
            // change is fast at first and then settles. From 0.5, a frame at t = 0.5 gives 0.75,
            // and the next at t = 0.6 gives 0.9.
            incoming->localScale = engine::Mathf::Lerp(incoming->localScale, engine::Vector3::One(), t);
        }
        if (outgoing) {
            // Whichever hand leaves heads for the x, z and scale that Awake recorded for the
            // support hand, so the two hands share one place at the back. Only the height follows
            // the curve.
            outgoing->localPosition = {altHandOriginPos.x, 11 * yAnimCurve.Evaluate(t), altHandOriginPos.z};
            outgoing->localScale = engine::Mathf::Lerp(outgoing->localScale, altHandOriginScale, t);
        }
        co_await engine::NextFrame{};
    }
    if (toggleSwap)
        ManageAltHand(true);
    else
        ManageMainHand(true);
    if (engine::Preferences::GetInt("IsFromNewTutorial") == 1)
        if (FirstTimeSupportDeck* hints = FirstTimeSupportDeck::Instance()) {
            hints->DisableSwapToSupportMessageOne();
            hints->ActivateSwapToSupportMessageTwo();
        }
}

// Showing the cards just turns the object on. Hiding them also puts both hands back in their
// starting poses, so the next time they are shown the main hand is in front.
void KorvanDeckManager::SetActiveCards(bool setActive) {
    if (cards) cards->SetActive(setActive);
    if (setActive) return;
    if (altHandTransform) {
        altHandTransform->localPosition = altHandOriginPos;
        altHandTransform->localScale = altHandOriginScale;
    }
    if (mainHand) {
        mainHand->localPosition = {0, 0, 0};
        mainHand->localScale = engine::Vector3::One();
    }
    if (engine::Preferences::GetInt("Tutorial") != 0) {
        // The toggle has to agree with the hand that is in front. If it stayed true after this
        // reset, the next swap would bring the main hand forward a second time.
        toggleSwap = false;
        ManageAltHand(false);
        ManageMainHand(true);
    }
}

// ---- Card use ------------------------------------------------------------------------------------

void KorvanDeckManager::PutBack(CardManager* card, bool resetTargets) {
    ResetCardPos(card);
    if (resetTargets) ResetTargetIcons();
}

// Settles the slot once the hero has played its card: main cards are replaced from the pile, the
// others lose a use or a copy. The slot must hold a card, which OnCardUse has checked.
void KorvanDeckManager::AfterPlay(CardManager* card, bool interrogationSpends) {
    const EncounterManager* manager = EncounterManager::Instance();
    // With no encounter manager the fight counts as not being an interrogation, and the trait bar
    // is updated. It has to read the card here, before the switch refills the slot.
    if (!(manager && manager->isInterrogating))
        if (KorvanTrait* trait = KorvanTrait::Instance()) trait->UpdateTraitBar(card->cardInstance);
    switch (card->cardInstance->cardType) {
        case CardType::Action: {
            const PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
            // A confused hero loses the whole hand with each action card. The redraw covers the
            // played slot too, so DrawNewCard must not be called for it again.
            if (hero && hero->isConfused)
                ReDrawKorvansHand();
            else
                DrawNewCard(card);
            break;
        }
        case CardType::Interrogation:
            // Only a play dropped on a perp passes true. Otherwise an interrogation card is
            // handled like a support card, through the fall-through below.
            if (interrogationSpends) {
                UseInterrogationCard(card);
                break;
            }
            [[fallthrough]];
        default:
            UseSecondaryCard(card);
            break;
    }
}

// Decides what a released card does. Cards played on a selection are settled first, without a look
// at where they were dropped; for the others a ray from the pointer finds the target. Every way
// out past the empty-slot check either plays the card or puts it back.
void KorvanDeckManager::OnCardUse(CardManager* card,
                                  std::optional<std::vector<engine::Ref<PerpManager>>> selectedPerps,
                                  bool aboveThreshold) {
    // Cleared before any check, so the early return for an empty slot does not leave a card marked
    // as held.
    cardHeld = false;
    PlaySound(&AudioManager::PlayUseCard);
    if (!card || !card->cardInstance) {
        engine::Log::Error("KorvanDeckManager.OnCardUse: the released slot holds no card; nothing is played");
        return;
    }
    // A copy of the pointer, since DrawNewCard puts another card in the slot while this method
    // still works with the played one.
    const CardPtr record = card->cardInstance;
    const auto level = record->CurrentLevelRow();
    // Stays empty when the card has no level row. Both paths below then refuse the card, as
    // neither can tell what it acts on.
    const std::optional<CardEffect::EffectType> effect =
        level ? std::optional(level->mainEffect->effectType) : std::nullopt;
    // A tap is a look at the card, not a play that failed.
    const bool tapped = engine::Time::time() - mouseDownTime < userTapTiming;
    auto refuse = [&](const char* reason, const char* told, bool resetTargets) {
        DebugLog(reason);
        // The sound and the return to the hand happen for a tap as well; only the message is held
        // back.
        if (!tapped) FightMessages::Say(record->cardName + " goes back to the hand: " + told + ".");
        PlaySound(&AudioManager::PlayDropCard);
        PutBack(card, resetTargets);
    };
    // The play comes first, so that the move is made from the card before its slot is refilled.
    auto play = [&](PerpManager* target, std::optional<std::vector<engine::Ref<PerpManager>>> selection,
                    bool interrogationSpends) {
        // With no hero the card goes back without AfterPlay, so no use is lost and nothing is
        // drawn.
        PlayerCharacterManager* hero = PlayerCharacterManager::Instance();
        if (!hero) {
            engine::Log::Error("KorvanDeckManager.OnCardUse: no hero to play the card; it goes back");
            PutBack(card, true);
            return;
        }
        hero->PlayCard(record, target, std::move(selection));
        AfterPlay(card, interrogationSpends);
    };

    // A drag card acts on the perps already picked, so neither the drop place nor the threshold
    // matters to it. It is played without a single target.
    if (record->areaOfEffect == AreaOfEffect::Drag && effect && PlayedOnTheSelection(*effect)) {
        // This asks whether a selection was passed at all. One that was passed but is empty goes
        // on to the hero.
        if (!selectedPerps) {
            refuse("No selected perps present, putting back in hand", "no perps were picked", true);
            return;
        }
        play(nullptr, std::move(selectedPerps), false);
        return;
    }
    if (record->areaOfEffect == AreaOfEffect::Drag) {
        // A drag card whose effect has no selection to act on plays nothing.
        refuse("Drag card without an effect on a selection, putting back in hand", "it does nothing to picked perps", true);
        return;
    }

    // Three outcomes: true for a card aimed at perps, false for one aimed at the hero, and no
    // value for an effect that has no known target. The first two choose the camera for the ray
    // and decide which tag is accepted.
    const std::optional<bool> atPerps = effect ? AimedAtPerps(*effect) : std::nullopt;
    if (!atPerps) {
        engine::Log::Error("Unrecognised effect type, cannot set up correct ray.");
        refuse("Released over a non-interactive area, putting back in hand", "it was not dropped on a target", true);
        return;
    }
    const auto hit = RayFromPointer(*atPerps ? PerpPickCamera() : HeroPickCamera());
    engine::GameObject* over = hit ? hit->gameObject.TryGet() : nullptr;
    if (!over) {
        refuse("Released over a non-interactive area, putting back in hand", "it was not dropped on a target", true);
    } else if (over->CompareTag("Perp")) {
        // The collider may sit on a child object, so the perp is looked for upwards from it.
        PerpManager* target = over->GetComponentInParent<PerpManager>();
        // The wrong kind of card is tested before the drag height, so the player hears the reason
        // that pulling the card higher would not change. The height is asked for only over a perp,
        // not over the hero.
        if (!*atPerps) {
            refuse("Card type not for perps, putting back in hand", "it is played on Korvan, not on a perp", true);
        } else if (!aboveThreshold) {
            refuse("Released below threshold, putting back in hand", "it was not dragged up far enough", true);
        } else if (!target) {
            engine::Log::Error("KorvanDeckManager.OnCardUse: a collider tagged Perp has no perp");
            refuse("Released over a non-intended interactive area, putting back in hand", "it was not dropped on a target", true);
        } else {
            play(target, std::move(selectedPerps), true);
        }
    } else if (over->CompareTag("Player")) {
        if (*atPerps) {
            // The one refusal that leaves the target icons as they are.
            refuse("Card type not for Korvan, putting back in hand", "it is played on a perp, not on Korvan", false);
        } else {
            play(nullptr, std::nullopt, false);
        }
    } else {
        refuse("Released over a non-intended interactive area, putting back in hand", "it was not dropped on a target", true);
    }
}

// ---- The card info tab ---------------------------------------------------------------------------

namespace {

// Which line of the tab shows the effect value; none where the tab keeps its last text.
const char* EffectValueFormat(CardEffect::EffectType type) {
    // {0} takes the current level's value and {1} the last level's, so the line reads as progress
    // towards the top. The three attack types share one label.
    switch (type) {
        case CardEffect::EffectType::Armour:
            return "Armour: {0}/{1}";
        case CardEffect::EffectType::Damage:
        case CardEffect::EffectType::PsiDamage:
        case CardEffect::EffectType::ArmourPiercing:
            return "Damage: {0}/{1}";
        case CardEffect::EffectType::Dodge:
            return "Dodge: {0}/{1}";
        case CardEffect::EffectType::Health:
            return "Heal: {0}/{1}";
        case CardEffect::EffectType::Special:
            return "Arrest: {0}/{1}";
        case CardEffect::EffectType::Courage:
            return "Courage: {0}/{1}";
        default:
            return nullptr;
    }
}

// min(1, part / whole) as a bar's fill; an empty whole fills nothing.
float Fill(float part, float whole) {
    // Written as a negated comparison so that 0, negative numbers and NaN all end here before the
    // division. 12 of 48 fills 0.25, and 30 of 20 is held at 1.
    if (!(whole > 0)) return 0.0f;
    return std::clamp(part / whole, 0.0f, 1.0f);
}

void SetFill(const engine::Ref<engine::GameObject>& bar, float fill) {
    // Only the x scale changes, so the bar keeps its height and depth.
    if (bar) bar->transform()->localScale.x = fill;
}

void SetText(const engine::Ref<engine::TextMesh>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// Describes the current level's first secondary effect; any further ones are not mentioned. A type
// without a case gets the fallback text, so a new effect type needs a case here.
std::string KorvanDeckManager::GetSecondaryDescription(const BaseCard& card) {
    const auto level = card.CurrentLevelRow();
    if (!level || level->secondaryEffects.empty()) return "No Secondary Effect";
    const SecondaryEffects& e = level->secondaryEffects.front();
    const std::string p = std::to_string(e.effectPercentage);
    // What this number means depends on the effect: damage for Bleed and Burn, a count of moves
    // for Daze and Wound, a percentage for AttackUp and Weaken. For Daze with 20 and 4 the text is
    // "20% chance to Daze the target for 4 moves".
    const std::string d = std::to_string(e.damageOverTime);
    const std::string t = std::to_string(e.turnEffectCount);
    switch (e.secondaryEffectType) {
        case SecondaryEffectType::MeleeAdvantage:
            return p + "% chance to gain Advantage on Melee attacks";
        case SecondaryEffectType::Bleed:
        case SecondaryEffectType::Burn:
            return p + "% chance to do " + d + " " + engine::EnumName(e.secondaryEffectType) +
                   " damage for " + t + " moves";
        case SecondaryEffectType::Daze:
            return p + "% chance to Daze the target for " + d + " moves";
        case SecondaryEffectType::Recover:
            return p + "% chance to Recover " + d;
        case SecondaryEffectType::Disarm:
            return p + "% chance to Disarm the target and remove all cards currently in their hand";
        case SecondaryEffectType::Interrupt:
            return p + "% chance to Interrupt target's attack and set it back to its maximum move count";
        case SecondaryEffectType::CriticalHit:
            return p + "% chance to gain a Critical Hit and neutralize the target instantly";
        case SecondaryEffectType::AttackUp:
            return p + "% chance to get Attack Up on all other cards in hand by " + d + "%";
        case SecondaryEffectType::CourageDown:
            return p + "% chance to Dishearten the target and decrease their courage by " + d;
        case SecondaryEffectType::Weaken:
            return p + "% chance to Weaken the target and decrease the damage of the their next attack by " +
                   d + "%";
        case SecondaryEffectType::Blind:
            return p + "% chance to Blind the targets, making them miss their next attack";
        case SecondaryEffectType::Wound:
            return p + "% chance to Wound the target and increase their move count by " + d + " moves for " +
                   t + "turns";
        case SecondaryEffectType::ProjectileAdvantage:
            return p + "% chance to gain Advantage on Projectile attacks";
        default:
            return "Secondary Effect not accounted for, please add new cases to UpgradePanel";
    }
}

// Fills the tab with a card's texts and bars and opens it. A second tap on the same card closes
// it, so callers need not know whether it is open.
void KorvanDeckManager::DisplayCardInfoTab(CardManager* card) {
    const CardPtr record = card ? card->cardInstance : nullptr;
    if (!record) return;
    // Compares records by pointer, so the same record shown in another slot also closes the tab.
    if (cardInfoCard == record) {
        HideCardInfoTab();
        return;
    }
    const auto current = record->CurrentLevelRow();
    if (!current || !record->cardLevel) {
        engine::Log::Error("KorvanDeckManager: card " + std::to_string(record->id) +
                           " has no level row to show; the info tab stays closed");
        return;
    }
    const auto& last = record->cardLevel->back();
    // Set only after the check for levels, because the next tap is compared with it: a card that
    // could not be shown must not be taken for the one on display.
    cardInfoCard = record;
    if (cardTabCard) cardTabCard->StyleTheCard(record);
    SetText(cardNameText, record->cardName);
    SetText(cardDescriptionText, record->cardDescription);
    std::string secondary = GetSecondaryDescription(*record);
    if (engine::Preferences::GetInt("Tutorial") == 0) {
        // The tutorial's first cards tell of the effect their lesson shows.
        if (record->cardName == "STUN") secondary = "20% chance to Daze the target for 4 moves";
        if (record->cardName == "JAB") secondary = "20% chance to gain Advantage on Melee attacks";
    }
    SetText(secondaryDescriptionText, secondary);
    // Damage modifiers write into this same value, so the tab shows a raised number during a
    // fight. It may then exceed the last level's, which Fill holds at a full bar.
    const int value = current->mainEffect->effectValue;
    const int topValue = last->mainEffect->effectValue;
    if (const char* format = EffectValueFormat(current->mainEffect->effectType))
        SetText(damageText, engine::Format(format, value, topValue));
    SetFill(damageBarObj, Fill(static_cast<float>(value), static_cast<float>(topValue)));
    const int rows = record->LevelCount();
    SetText(levelText, engine::Format("Level: {0}/{1}", record->currentLevel, rows));
    // Level 2 of 5 fills 0.4 of the bar.
    SetFill(levelBarObj, Fill(static_cast<float>(record->currentLevel), static_cast<float>(rows)));
    if (cardInfoAnim) {
        // The opposite trigger is reset first. One still waiting in the animator could otherwise
        // close the tab right after it opens; HideCardInfoTab does the same the other way round.
        cardInfoAnim->ResetTrigger("UserInteracted");
        cardInfoAnim->SetTrigger("Spawn");
    }
    cardInfoVisible = true;
    // Shrinks every other slot back, so only the tapped card stays enlarged. This goes by id and
    // not by pointer, and empty slots are reset too.
    for (const auto& slot : cardPool)
        if (slot && (!slot->cardInstance || slot->cardInstance->id != record->id)) slot->ResetCardInfoScale();
    if (traitCard && (!traitCard->cardInstance || traitCard->cardInstance->id != record->id))
        traitCard->ResetCardInfoScale();
}

void KorvanDeckManager::HideCardInfoTab() {
    if (cardInfoAnim) {
        cardInfoAnim->ResetTrigger("Spawn");
        cardInfoAnim->SetTrigger("UserInteracted");
    }
    // Forgetting the card is what lets the next tap on it open the tab again instead of closing
    // it.
    cardInfoCard.reset();
    cardInfoVisible = false;
    for (const auto& slot : cardPool)
        if (slot) slot->ResetCardInfoScale();
    if (traitCard) traitCard->ResetCardInfoScale();
}

// ---- Interrogation ---------------------------------------------------------------------------------

namespace {

// Red, green, blue and alpha: white for a chance not yet used, red for a lost one, green for a won
// one.
const engine::Color kChanceUnplayed{1, 1, 1, 1};
const engine::Color kChanceFailed{1, 0, 0, 1};
const engine::Color kChanceWon{0, 1, 0, 1};
constexpr int kDailyInterrogationTask = 4;

// The cards counted by the interrogation's analytics event, by id.
// The interrogation cards the "Interrogation Entered" event counts, in its parameters' order.
constexpr int kCountedCards[] = {68, 69, 70, 85};

void PlayChances(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (animator) animator->Play(state);
}

}  // namespace

// Opens the interrogation: fills empty lists, puts the current loadout's cards in the slots,
// resets the lamps and swaps the two card objects. Each opening starts again from the first
// chance.
void KorvanDeckManager::DisplayInterrogationCards() {
    if (engine::Preferences::GetInt("Tutorial") == 1 && backOutOfInterrogationObj)
        backOutOfInterrogationObj->SetActive(true);
    interrogationChanceIndex = 0;
    // An empty list gets the core cards; the lists the player filled keep theirs.
    const CardDatabase* table = CardDatabase::Instance();
    // Goes over all loadouts and not just the current one, so a later change of loadout finds a
    // filled list as well.
    for (int deck = 0; deck < kLoadoutCount; ++deck) {
        CardList* list = InterrogationList(deck);
        if (!list->empty()) continue;
        if (!table) {
            engine::Log::Error("KorvanDeckManager: no card table to fill the empty interrogation list " +
                               LoadoutName("interrogation", deck));
            continue;
        }
        *list = table->GetCoreCardsByType(CardType::Interrogation);
        engine::Log::Info("KorvanDeckManager: " + LoadoutName("interrogation", deck) +
                          " was empty; it takes the core interrogation cards");
    }
    const Player* player = Player::Instance();
    // Falls back to the first loadout when there is no player, unlike CurrentMainDeck, which gives
    // null.
    const CardList* current = InterrogationList(player ? player->currentDeck : 0);
    if (current)
        for (size_t i = 0; i < current->size() && i < interrogationPool.size(); ++i)
            if (CardManager* slot = interrogationPool[i].TryGet()) slot->StyleCard((*current)[i]);
    int copies[std::size(kCountedCards)] = {};
    for (const auto& ref : interrogationPool) {
        CardManager* slot = ref.TryGet();
        if (!slot || !slot->cardInstance) continue;
        const CardPtr card = slot->cardInstance;
        const bool spent = card->quantityInInventory <= 0;
        // Worked out anew on each opening from the copies left. InterrogationOver disables every
        // slot, so without this a later interrogation would start with no usable card.
        slot->isDisabled = spent;
        EnableCollider(*slot, !spent);
        // Puts each count at its id's position in the list: card 70 fills copies[2]. A counted
        // card that is in no slot is reported as 0.
        for (size_t k = 0; k < std::size(kCountedCards); ++k)
            if (card->id == kCountedCards[k]) copies[k] = card->quantityInInventory;
        slot->StyleCard(card);
    }
    for (const auto& lamp : interrogationChances)
        if (lamp) lamp->color = kChanceUnplayed;
    PlayChances(interrogationChancesAnim, "threeChances_idle");
    if (cards) cards->SetActive(false);
    if (interrogationCards) interrogationCards->SetActive(true);
    ServiceEvents::InterrogationEntered(copies[0], copies[1], copies[2], copies[3]);
}

void KorvanDeckManager::HideInterrogationCards(bool showMainCards) {
    // Does nothing unless the interrogation hand is showing, so a call at another time cannot
    // switch the main cards on or off.
    if (!interrogationCards || !interrogationCards->activeSelf()) return;
    if (cards) cards->SetActive(showMainCards);
    interrogationCards->SetActive(false);
}

// Marks the current lamp as lost and moves on to the next chance. The index may run past the last
// lamp; the check then skips the colour, and the rest still happens.
void KorvanDeckManager::FailedInterrogationChance() {
    const size_t lamp = static_cast<size_t>(interrogationChanceIndex);
    if (lamp < interrogationChances.size() && interrogationChances[lamp])
        interrogationChances[lamp]->color = kChanceFailed;
    ++interrogationChanceIndex;
    PlayChances(interrogationChancesAnim, "threeChances_fail");
    PlaySound(&AudioManager::PlayInterrogationFail);
    // Counted after the index has moved on. With three lamps the first failure leaves 3 - 1 = 2,
    // and the third leaves 0, which gives the other message.
    const int left = static_cast<int>(interrogationChances.size()) - interrogationChanceIndex;
    FightMessages::Say(left > 0 ? "The perp holds out: " + std::to_string(left) + " of " +
                                      std::to_string(interrogationChances.size()) + " chances left."
                                : "The perp holds out: no chances left.");
}

// Marks the current lamp as won without moving the index: after one failure the first lamp is red
// and the second turns green. The way out is hidden, leaving InterrogationOver to close the scene.
void KorvanDeckManager::SucceededInterrogationChance() {
    const size_t lamp = static_cast<size_t>(interrogationChanceIndex);
    if (lamp < interrogationChances.size() && interrogationChances[lamp])
        interrogationChances[lamp]->color = kChanceWon;
    PlayChances(interrogationChancesAnim, "threeChances_win");
    PlaySound(&AudioManager::PlayInterrogationSuccess);
    if (backOutOfInterrogationObj) backOutOfInterrogationObj->SetActive(false);
}

// Closes the interrogation and freezes the fight around it: slots, swap object, HUD and perps stop
// responding, and the end button appears. It knows nothing of the outcome, so the day's count goes
// up by one whether the chances were won or lost.
void KorvanDeckManager::InterrogationOver() {
    if (backOutOfInterrogationObj) backOutOfInterrogationObj->SetActive(false);
    // The main hand is disabled too, because HideInterrogationCards(true) below brings it back
    // into view, where it must not be playable.
    for (const auto* pool : {&interrogationPool, &cardPool})
        for (const auto& ref : *pool)
            if (CardManager* slot = ref.TryGet()) slot->isDisabled = true;
    if (swapHandsCollider) swapHandsCollider->SetEnabled(false);
    if (PerpHUDHandler* hud = PerpHUDHandler::Instance()) hud->TurnOffHUD();
    if (EncounterManager* manager = EncounterManager::Instance()) {
        if (Encounter* encounter = Encounter::instance.TryGet()) {
            if (encounter->endButton) encounter->endButton->SetActive(true);
            encounter->inInterrogation = false;
        }
        // The perps' colliders go off so that no pointer ray can hit them any more.
        for (const auto& ref : manager->generatedPerps)
            if (PerpManager* perp = ref.TryGet(); perp && perp->perpCollider) perp->perpCollider->SetEnabled(false);
    }
    HideInterrogationCards(true);
    if (PerpEndIconHandler* icons = PerpEndIconHandler::Instance()) icons->ShowRemainingIcons();
    if (Player* player = Player::Instance())
        player->dailyPerpsInterrogated =
            DailyRoster::AddToDailyCount(player->dailyPerpsInterrogated, 1, kDailyInterrogationTask);
    FightMessages::Say("The interrogation is over.");
}

// Tells whether any interrogation card can still be played. The slot's flag counts as well as the
// copies, so after InterrogationOver the answer is false until the hand is opened again.
bool KorvanDeckManager::HasPlayableInterrogationCard() const {
    return std::any_of(interrogationPool.begin(), interrogationPool.end(), [](const engine::Ref<CardManager>& ref) {
        const CardManager* slot = ref.TryGet();
        return slot && !slot->isDisabled && slot->cardInstance && slot->cardInstance->quantityInInventory > 0;
    });
}

}  // namespace game
