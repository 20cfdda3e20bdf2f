/*
 * Turns one scene object into words for a player who cannot see its pictures. Describe walks the
 * object's components, sorts each by a cached type lookup, and fills a Description the caller
 * reuses; card faces and slots go through helpers that read the shown texts and add words from the
 * card's data. Card and slot are handled after the walk, and a ScreenLabel is merged last so that
 * its own words win. Value lists are built by appending, so each helper relies on the details
 * being cleared before the first value goes in.
 */
#include "app/ScreenDescriptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/object/ComponentIndex.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ScreenLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "game/combat/NameplateManager.h"
#include "game/combat/PerpManager.h"
#include "game/core/StyleCanvasCard.h"
#include "game/core/StyleCard.h"
#include "game/encounter/Trait.h"
#include "game/encounter/FightMessages.h"
#include "game/hero/CardManager.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/hero/KorvanTrait.h"
#include "game/hero/PlayerHeadAnimController.h"
#include "game/presentation/PerpClueIcon.h"
#include "game/presentation/AudioCaptions.h"

namespace app {

namespace {
using engine::ComponentIndex;
using Effect = game::CardEffect::EffectType;

// What a card's value means, by its effect.
struct EffectWord {
    // A card's main effect is looked up here by WordFor; an effect with no row gives an empty
    // word, and FaceDetails then shows the bare value, "8" instead of "8 damage".
    Effect effect;
    std::string_view word;
};
constexpr std::array kEffectWords = {
    EffectWord{Effect::Armour, "armour"},         EffectWord{Effect::Damage, "damage"},
    EffectWord{Effect::Daze, "daze"},             EffectWord{Effect::Dodge, "dodge"},
    EffectWord{Effect::Health, "health"},         EffectWord{Effect::Special, "arrest"},
    EffectWord{Effect::Courage, "courage"},       EffectWord{Effect::PsiDamage, "psi damage"},
    EffectWord{Effect::ArmourPiercing, "armour-piercing damage"}, EffectWord{Effect::CharacterCard, "ally"},
};

std::string_view WordFor(const game::BaseCard& card) {
    // Either the level row or its main effect can be absent, and both cases end in the same empty
    // word as an effect the table does not hold.
    const auto level = card.CurrentLevelRow();
    if (!level || !level->mainEffect) return "";
    for (const EffectWord& w : kEffectWords)
        if (w.effect == level->mainEffect->effectType) return w.word;
    return "";
}

// A common card's rarity goes unsaid: most cards are common, and the word would crowd every list.
std::string_view RarityWord(game::CardRarity rarity) {
    // The enum's value is the index, so the words must stay in CardRarity's order: value 2 gives
    // "rare". A value past the end, or a negative one that the cast turns into a huge number,
    // gives an empty word instead of reading outside the array.
    constexpr std::array<std::string_view, 5> kWords = {"", "uncommon", "rare", "epic", "legendary"};
    const auto i = static_cast<size_t>(rarity);
    return i < kWords.size() ? kWords[i] : "";
}

// A label's text as the player reads it, into `out`; empty when it is not shown.
template <class Label>
void Shown(const engine::Ref<Label>& label, std::string& out) {
    // Cleared before anything else because callers pass the same string for one label after
    // another: a missing or inactive label must leave it empty, not holding the previous label's
    // value.
    out.clear();
    const Label* l = label.TryGet();
    if (l && l->gameObject()->activeInHierarchy()) engine::Text::StripMarkupInto(l->text, out);
}

// Appends the parts as one more value of a list: "cost 2 · 8 damage".
template <class... Parts>
void Add(std::string& details, const Parts&... parts) {
    // The separator goes in only when a value is already there, so a list never starts with a dot.
    // The fold then appends the parts in order onto the string itself. Pass text only: += would
    // take an int as a single character code, which is why numbers go through AddNumber.
    if (!details.empty()) details += " \u00B7 ";
    (details += ... += parts);
}

void AddNumber(std::string& details, std::string_view word, int value) {
    // Sixteen characters hold any 32-bit int, the longest being "-2147483648" with eleven, so the
    // conversion's error result is not looked at. to_chars writes no terminating zero; the length
    // comes from the end pointer.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Add(details, word, std::string_view(digits, static_cast<size_t>(end - digits)));
}

// The word a face's text carries itself, for a face that shows something else in that place (a booster
// slot's copies where a card shows its cost); null when it carries none.
template <class Label>
const std::string* OwnWord(const engine::Ref<Label>& label) {
    // The pointer returned leads into the component's own string, so use it at once and do not
    // keep it.
    const Label* l = label.TryGet();
    const auto* s = l ? l->gameObject()->template GetComponent<engine::ScreenLabel>() : nullptr;
    return s && !s->label.empty() ? &s->label : nullptr;
}

// A card face's values as its texts show them, each with its word; none where the face shows nothing.
template <class Face>
void FaceDetails(const Face& face, const game::BaseCard* card, std::string& details, std::string& scratch) {
    // With a cost text of "2", an effect text of "8" on a damage card, no uses text, level 1 and
    // rarity value 1, the result is "cost 2 · 8 damage · level 1 · uncommon".
    details.clear();
    // A face's own word for a value comes first; else the card's word for it.
    auto add = [&](const std::string* own, std::string_view word) {
        // A face's own word comes without a space after it, so one is added here; the fallback
        // words passed in, such as "cost ", already end in one.
        if (own)
            Add(details, *own, " ", scratch);
        else
            Add(details, word, scratch);
    };
    // Each Shown call refills scratch, and the lambda reads it by reference, so a value has to be
    // added before the next text is read.
    if (Shown(face.moveCostText, scratch); !scratch.empty()) add(OwnWord(face.moveCostText), "cost ");
    if (Shown(face.cardEffectValueText, scratch); !scratch.empty()) {
        // The effect's word follows its number, while a face's own word goes in front, so this
        // value cannot use the lambda above.
        const std::string_view word = card ? WordFor(*card) : "";
        if (const std::string* own = OwnWord(face.cardEffectValueText))
            Add(details, *own, " ", scratch);
        else if (word.empty())
            Add(details, scratch);
        else
            Add(details, scratch, " ", word);
    }
    // Without a card the count is called uses; only a card of the Quantity type has copies.
    if (Shown(face.usesCountText, scratch); !scratch.empty())
        add(OwnWord(face.usesCountText),
            card && card->specialCardType == game::SpecialCardType::Quantity ? "copies " : "uses ");
    if (card && card->cardType != game::CardType::Booster) {  // a booster has no level to speak of
        AddNumber(details, "level ", card->currentLevel);
        if (const std::string_view rarity = RarityWord(card->cardRarity); !rarity.empty()) Add(details, rarity);
    }
}

template <class Face>
void DescribeFace(Description& d, const Face& face, const game::BaseCard* card) {
    // Fills the name, role and details from a face. d.text serves as the scratch string, which
    // saves an allocation, and must be emptied at the end: whatever stays in it would be shown as
    // a text of its own. A card whose name is not visible is called face-down; without a card the
    // name stays empty, which DescribeSlot then turns into "empty card slot".
    d.covers = true;
    d.role = Role::Card;
    Shown(face.cardName, d.name);
    if (d.name.empty() && card) d.name = "face-down card";
    if (card)
        FaceDetails(face, card, d.details, d.text);
    else
        d.details.clear();
    d.text.clear();
}

// The fight's two hands share their place: the one behind, which the phone covers, is not shown.
bool BehindTheOtherHand(const game::CardManager& slot) {
    // With no deck manager there are no two hands, so nothing counts as behind. A slot that is in
    // neither pool is not behind either. While toggleSwap is set the main pool is the one at the
    // back, otherwise the alternative pool is.
    const game::KorvanDeckManager* decks = game::KorvanDeckManager::Instance();
    if (!decks) return false;
    auto in = [&](const std::vector<engine::Ref<game::CardManager>>& pool) {
        return std::any_of(pool.begin(), pool.end(), [&](const auto& s) { return s.TryGet() == &slot; });
    };
    return decks->toggleSwap ? in(decks->cardPool) : in(decks->altCardPool);
}

void DescribeSlot(Description& d, const game::CardManager& slot, const game::StyleCard* face) {
    // Asked first, since a hidden slot needs no other field; Describe still returns true for it,
    // so that the caller sees the hidden flag.
    if (BehindTheOtherHand(slot)) {
        d.hidden = true;
        return;
    }
    const game::BaseCard* card = slot.cardInstance.get();
    // The face comes before everything else here because it sets the role and clears the details:
    // run later, it would wipe the target count and the state words added below.
    if (face) DescribeFace(d, *face, card);
    if (d.name.empty()) d.name = "empty card slot";
    d.covers = true;
    d.role = slot.isTraitCard ? Role::Trait : Role::Card;
    d.drags = !slot.isTraitCard;
    // A limit of zero or less still means one target. A limit of 3 adds "targets up to 3" to the
    // details.
    d.picks = std::max(1, slot.selectionLimit);
    if (d.picks > 1) AddNumber(d.details, "targets up to ", d.picks);
    if (slot.isTraitCard) {
        d.key = "t";
        d.name.insert(0, "Trait: ");
        if (const game::KorvanTrait* trait = slot.korvanTrait.TryGet())
            Add(d.details, trait->Fill() >= 1 ? "ready: tap it" : "charging");
    } else {
        // Hand positions 0 to 8 become the keys "1" to "9", so position 2 gets "3". The clamp
        // keeps the key a digit for positions outside that range; those share the key at the
        // nearer end.
        d.key.assign(1, static_cast<char>('1' + std::clamp(slot.cardPosInHand, 0, 8)));
    }
    // Frozen both adds its word and disables the slot, while a slot that is merely disabled gets
    // no word of its own.
    if (slot.isFrozen) Add(d.details, "frozen");
    d.disabled = slot.isDisabled || slot.isFrozen;
    // A slot without a collider is the preview of the card drawn next.
    if (!slot.cardCollider && !slot.isTraitCard) {
        d.text = "Next card: ";
        d.text += d.name;
    }
}

// A ScreenLabel's non-empty texts replace what the components gave, while its flags can only
// switch something on: an unset flag leaves the description's value as it was.
void Merge(Description& d, const engine::ScreenLabel& s) {
    if (!s.label.empty()) d.label = s.label;
    if (!s.name.empty()) d.name = s.name;
    if (!s.key.empty()) d.key = s.key;
    if (!s.confirm.empty()) d.confirm = s.confirm;
    d.hidden = d.hidden || s.hidden;
    d.wayOn = d.wayOn || s.wayOn;
    d.drags = d.drags || s.drags;
    d.row = d.row || s.row;
}

void Reset(Description& d) {
    d.covers = d.hidden = d.wayOn = d.drags = d.inPanel = d.row = d.disabled = false;
    d.picks = 1;
    d.role = Role::Thing;
    d.bar.reset();
    // Clearing the strings in place, instead of assigning a fresh Description, lets them keep
    // their allocated room from one object to the next.
    for (std::string* s : {&d.label, &d.name, &d.details, &d.key, &d.confirm, &d.text}) s->clear();
}

// Which of the types a description reads a component is, the first in the order Describe asks; worked out
// once per concrete type, as a reading asks it of every component of every described object.
enum class Part : unsigned char {
    // Unknown marks a type not yet asked about, Other one that was asked and is none of these;
    // keeping them apart spares the many Other types from being tested again.
    Unknown, Other, Label, Face, Slot, CanvasFace, Perp, Plate, Head, Trait, Clue, Captions, Slider, Toggle };

std::vector<Part> knownParts;  // by concrete slot; constant-initialised, so a lookup tests no guard

// The first match wins, so a component that fits two of these types is read as the earlier one
// only. A new type needs an enumerator, a test here and a case in Describe.
Part PartOf(engine::Component& c) {
    const size_t slot = ComponentIndex::ConcreteSlot(c);
    if (slot < knownParts.size() && knownParts[slot] != Part::Unknown) return knownParts[slot];
    const Part part = ComponentIndex::As<engine::ScreenLabel>(c)                ? Part::Label
                      : ComponentIndex::As<game::StyleCard>(c)                  ? Part::Face
                      : ComponentIndex::As<game::CardManager>(c)                ? Part::Slot
                      : ComponentIndex::As<game::StyleCanvasCard>(c)            ? Part::CanvasFace
                      : ComponentIndex::As<game::PerpManager>(c)                ? Part::Perp
                      : ComponentIndex::As<game::NameplateManager>(c)           ? Part::Plate
                      : ComponentIndex::As<game::PlayerHeadAnimController>(c)   ? Part::Head
                      : ComponentIndex::As<game::KorvanTrait>(c)                ? Part::Trait
                      : ComponentIndex::As<game::PerpClueIcon>(c)               ? Part::Clue
                      : ComponentIndex::As<game::AudioCaptions>(c)              ? Part::Captions
                      : ComponentIndex::As<engine::Slider>(c)                   ? Part::Slider
                      : ComponentIndex::As<engine::Toggle>(c)                   ? Part::Toggle
                                                                                : Part::Other;
    // A type without a slot has no place in the table, so its answer is worked out again at each
    // call. This must come before the resize, which would otherwise use the marker as an index.
    if (slot == ComponentIndex::kNoSlot) return part;
    if (slot >= knownParts.size()) knownParts.resize(slot + 1, Part::Unknown);
    return knownParts[slot] = part;
}
}  // namespace

// True does not promise that Describe finds something: a nameplate that is not Korvan's passes
// here but adds nothing to the description.
bool IsDescribed(engine::Component& c) { return PartOf(c) != Part::Other; }

// A trait row's upgrade button says its price as the bare number of "UPGRADE\n {0}": the phone shows
// the credits picture beside it.
bool DescribeTraitUpgrade(const engine::GameObject& button, Description& d) {
    // The button is known by its surroundings, not by its own type: its parent must carry a Trait
    // whose upgrade button sits on this very object, and the text must begin with the upgrade
    // word. Until all of that holds, the description is left untouched.
    const engine::GameObject* row = button.parent();
    const game::Trait* trait = row ? row->GetComponent<game::Trait>() : nullptr;
    const engine::Button* own = trait ? trait->upgradeButton.TryGet() : nullptr;
    const engine::Text* text = trait ? trait->upgradeButtonText.TryGet() : nullptr;
    constexpr std::string_view kUpgrade = "UPGRADE\n";
    if (!own || own->gameObject() != &button || !text || !std::string_view(text->text).starts_with(kUpgrade))
        return false;
    std::string_view price = std::string_view(text->text).substr(kUpgrade.size());
    // "UPGRADE\n 250" leaves " 250", and then "250". When only spaces or nothing remain, the
    // search returns npos, and the min turns that into removing what is there.
    price.remove_prefix(std::min(price.find_first_not_of(' '), price.size()));
    d.covers = true;
    d.name = "Upgrade";
    d.details = "Credits ";
    d.details += price;
    return true;
}

bool Describe(const engine::GameObject& object, Description& d) {
    Reset(d);
    bool found = false;
    const engine::ScreenLabel* label = nullptr;
    // Slot and face are only remembered during the walk: a slot needs the face beside it, and the
    // two components may come in either order.
    const game::StyleCard* face = nullptr;
    const game::CardManager* slot = nullptr;
    for (const auto& c : object.components()) {
        engine::Component& component = *c;
        switch (PartOf(component)) {
            case Part::Label:
                label = ComponentIndex::As<engine::ScreenLabel>(component);
                break;
            case Part::Face:
                face = ComponentIndex::As<game::StyleCard>(component);
                break;
            case Part::Slot:
                slot = ComponentIndex::As<game::CardManager>(component);
                break;
            case Part::CanvasFace: {
                auto* canvasFace = ComponentIndex::As<game::StyleCanvasCard>(component);
                DescribeFace(d, *canvasFace, canvasFace->currentCardStyle.get());
                found = true;
                break;
            }
            case Part::Perp:
                d.covers = d.inPanel = found = true;
                d.role = Role::Perp;
                d.name = game::FightMessages::Name(ComponentIndex::As<game::PerpManager>(component));
                break;
            case Part::Plate:
                // The fighters' panel shows the hero's plate.
                if (ComponentIndex::As<game::NameplateManager>(component)->isKorvan) d.hidden = found = true;
                break;
            case Part::Head:
                d.covers = d.inPanel = found = true;
                d.role = Role::Hero;
                d.name = "Korvan";
                d.key = "k";
                break;
            case Part::Trait:
                d.covers = found = true;
                d.label = "Trait";
                d.bar = ComponentIndex::As<game::KorvanTrait>(component)->Fill();
                break;
            case Part::Clue:
                // Marked apart so that it is still read on its own although the perp it lies over
                // covers what is below it.
                d.apart = found = true;
                d.name = "Interrogate " + game::FightMessages::Name(
                                              ComponentIndex::As<game::PerpClueIcon>(component)->assignedPerp.TryGet());
                break;
            case Part::Captions:
                d.hidden = found = true;  // the bottom line shows the captions
                break;
            case Part::Slider: {
                auto* slider = ComponentIndex::As<engine::Slider>(component);
                found = true;
                d.role = Role::Slider;
                // The details must be empty here, or AddNumber would put a separator before the
                // number. A normalised value of 0.256 is rounded to "26 %".
                d.details.clear();
                AddNumber(d.details, "", static_cast<int>(std::lround(slider->normalizedValue() * 100)));
                d.details += " %";
                d.disabled = !slider->IsInteractable();
                break;
            }
            case Part::Toggle: {
                auto* toggle = ComponentIndex::As<engine::Toggle>(component);
                found = true;
                d.role = Role::Switch;
                d.details = toggle->isOn() ? "on" : "off";
                d.disabled = !toggle->IsInteractable();
                break;
            }
            case Part::Unknown:
            case Part::Other:
                break;
        }
    }
    if (slot) {
        DescribeSlot(d, *slot, face);
    } else if (face) {
        DescribeFace(d, *face, face->currentCardStyle.get());
    }
    // Tried only when no other component gave a description. A label alone does not prevent it, so
    // a labelled upgrade button still gets its price, and the label's words then go over it.
    if (!found && !slot && !face) found = DescribeTraitUpgrade(object, d);
    if (label) Merge(d, *label);
    return found || slot || face || label;
}

}  // namespace app
