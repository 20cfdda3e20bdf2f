#include "app/ScreenDescriptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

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
#include "game/encounter/FightMessages.h"
#include "game/hero/CardManager.h"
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
    const auto level = card.CurrentLevelRow();
    if (!level || !level->mainEffect) return "";
    for (const EffectWord& w : kEffectWords)
        if (w.effect == level->mainEffect->effectType) return w.word;
    return "";
}

template <class Label>
std::string Shown(const engine::Ref<Label>& label) {
    const Label* l = label.TryGet();
    if (!l || !l->gameObject()->activeInHierarchy()) return "";
    return engine::Text::StripMarkup(l->text);
}

void Add(std::string& details, const std::string& part) {
    if (part.empty()) return;
    if (!details.empty()) details += " \u00B7 ";
    details += part;
}

// A card face's values as its texts show them, each with its word; none where the face shows nothing.
template <class Face>
std::string FaceDetails(const Face& face, const game::BaseCard* card) {
    std::string details;
    if (const std::string cost = Shown(face.moveCostText); !cost.empty()) Add(details, "cost " + cost);
    if (const std::string value = Shown(face.cardEffectValueText); !value.empty()) {
        const std::string_view word = card ? WordFor(*card) : "";
        Add(details, word.empty() ? value : value + " " + std::string(word));
    }
    if (const std::string uses = Shown(face.usesCountText); !uses.empty()) Add(details, "uses " + uses);
    if (card) Add(details, "level " + std::to_string(card->currentLevel));
    return details;
}

template <class Face>
void DescribeFace(Description& d, const Face& face, const game::BaseCard* card) {
    d.covers = true;
    d.role = Role::Card;
    d.name = Shown(face.cardName);
    if (d.name.empty() && card) d.name = "face-down card";
    d.details = card ? FaceDetails(face, card) : "";
}

void DescribeSlot(Description& d, const game::CardManager& slot, const game::StyleCard* face) {
    const game::BaseCard* card = slot.cardInstance.get();
    if (face) DescribeFace(d, *face, card);
    if (d.name.empty()) d.name = "empty card slot";
    d.covers = true;
    d.role = slot.isTraitCard ? Role::Trait : Role::Card;
    d.drags = !slot.isTraitCard;
    d.picks = std::max(1, slot.selectionLimit);
    if (d.picks > 1) Add(d.details, "up to " + std::to_string(d.picks) + " targets");
    if (slot.isTraitCard) {
        d.key = "t";
        d.name = "Trait: " + (card ? card->cardName : std::string("none"));
        if (const game::KorvanTrait* trait = slot.korvanTrait.TryGet())
            Add(d.details, trait->Fill() >= 1 ? "ready: tap it" : "charging");
    } else {
        d.key = std::to_string(slot.cardPosInHand + 1);
    }
    if (slot.isFrozen) Add(d.details, "frozen");
    d.disabled = slot.isDisabled || slot.isFrozen;
    // A slot without a collider is the preview of the card drawn next.
    if (!slot.cardCollider && !slot.isTraitCard) d.text = "Next card: " + d.name;
}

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
}  // namespace

bool IsDescribed(engine::Component& c) {
    return ComponentIndex::As<engine::ScreenLabel>(c) || ComponentIndex::As<game::StyleCard>(c) ||
           ComponentIndex::As<game::CardManager>(c) || ComponentIndex::As<game::StyleCanvasCard>(c) ||
           ComponentIndex::As<game::PerpManager>(c) || ComponentIndex::As<game::NameplateManager>(c) ||
           ComponentIndex::As<game::PlayerHeadAnimController>(c) || ComponentIndex::As<game::KorvanTrait>(c) ||
           ComponentIndex::As<game::AudioCaptions>(c) || ComponentIndex::As<game::PerpClueIcon>(c) ||
           ComponentIndex::As<engine::Slider>(c) ||
           ComponentIndex::As<engine::Toggle>(c);
}

std::optional<Description> Describe(const engine::GameObject& object) {
    std::optional<Description> out;
    auto d = [&]() -> Description& { return out ? *out : out.emplace(); };
    const engine::ScreenLabel* label = nullptr;
    const game::StyleCard* face = nullptr;
    const game::CardManager* slot = nullptr;
    for (const auto& c : object.components()) {
        engine::Component& component = *c;
        if (auto* s = ComponentIndex::As<engine::ScreenLabel>(component)) {
            label = s;
        } else if (auto* f = ComponentIndex::As<game::StyleCard>(component)) {
            face = f;
        } else if (auto* m = ComponentIndex::As<game::CardManager>(component)) {
            slot = m;
        } else if (auto* canvasFace = ComponentIndex::As<game::StyleCanvasCard>(component)) {
            DescribeFace(d(), *canvasFace, canvasFace->currentCardStyle.get());
        } else if (auto* perp = ComponentIndex::As<game::PerpManager>(component)) {
            Description& p = d();
            p.covers = true;
            p.role = Role::Perp;
            p.inPanel = true;
            p.name = game::FightMessages::Name(perp);
        } else if (auto* plate = ComponentIndex::As<game::NameplateManager>(component); plate && plate->isKorvan) {
            d().hidden = true;  // the fighters' panel shows the hero's plate
        } else if (ComponentIndex::As<game::PlayerHeadAnimController>(component)) {
            Description& h = d();
            h.covers = true;
            h.role = Role::Hero;
            h.inPanel = true;
            h.name = "Korvan";
            h.key = "k";
        } else if (auto* trait = ComponentIndex::As<game::KorvanTrait>(component)) {
            Description& t = d();
            t.covers = true;
            t.label = "Trait";
            t.bar = trait->Fill();
        } else if (auto* clue = ComponentIndex::As<game::PerpClueIcon>(component)) {
            Description& c = d();
            c.apart = true;
            c.name = "Interrogate " + game::FightMessages::Name(clue->assignedPerp.TryGet());
        } else if (ComponentIndex::As<game::AudioCaptions>(component)) {
            d().hidden = true;  // the bottom line shows the captions
        } else if (auto* slider = ComponentIndex::As<engine::Slider>(component)) {
            Description& s = d();
            s.role = Role::Slider;
            s.details = std::to_string(static_cast<int>(std::lround(slider->normalizedValue() * 100))) + " %";
            s.disabled = !slider->IsInteractable();
        } else if (auto* toggle = ComponentIndex::As<engine::Toggle>(component)) {
            Description& t = d();
            t.role = Role::Switch;
            t.details = toggle->isOn() ? "on" : "off";
            t.disabled = !toggle->IsInteractable();
        }
    }
    if (slot) {
        DescribeSlot(d(), *slot, face);
    } else if (face) {
        DescribeFace(d(), *face, face->currentCardStyle.get());
    }
    if (label) Merge(d(), *label);
    return out;
}

}  // namespace app
