#pragma once
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseCard.h"
#include "game/core/CardEnums.h"

namespace game {

class Trait;

// The hero's profile: his level, experience, health and armour, and every trait card in a list with a
// tab for the manual and one for the automatic ones. A row unlocks its trait once the hero's level
// allows, upgrades it with credits, or makes a manual one the current loadout's trait. Rebuilt from the
// card records on every showing and after every action.
class PlayerProfile : public engine::Behaviour {
public:
    engine::Ref<engine::Text> level;  // "{0} / {1}"
    engine::Ref<engine::Text> xp;
    engine::Ref<engine::Text> hp;
    engine::Ref<engine::Text> ap;
    engine::Ref<engine::Image> levelProgressBar;
    engine::Ref<engine::Image> xpProgressBar;
    engine::Ref<engine::Image> hpProgressBar;
    engine::Ref<engine::Image> apProgressBar;
    engine::Ref<engine::GameObject> traitPrefab;  // one row, carrying a Trait
    engine::Ref<engine::Transform> scrollViewContent;
    engine::Ref<engine::GameObject> manualButtons;  // the highlighted state of each tab
    engine::Ref<engine::GameObject> autoButtons;
    std::vector<std::shared_ptr<BaseCard>> traits;  // a row's traitID is its index here
    std::vector<engine::Ref<engine::GameObject>> traitObjects;
    // The tab shown; kept between visits, never read from the scene (whose "type" names the component).
    TraitType type = TraitType::Manual;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("level", level);
        v("xp", xp);
        v("hp", hp);
        v("ap", ap);
        v("levelProgressBar", levelProgressBar);
        v("xpProgressBar", xpProgressBar);
        v("hpProgressBar", hpProgressBar);
        v("apProgressBar", apProgressBar);
        v("traitPrefab", traitPrefab);
        v("scrollViewContent", scrollViewContent);
        v("manualButtons", manualButtons);
        v("autoButtons", autoButtons);
    }

    void GetKorvanStats();
    void AutoTraitsSelected();
    void ManualTraitsSelected();
    void UnlockTrait(int index);
    void UpgradeTrait(int index);
    void SelectTrait(int index);

private:
    void DisplayStats();
    void DisplayTraits();
    void StyleRow(Trait& row, const BaseCard& card, int index);
    // The trait at a row's index; empty (and logged) when the list holds none there.
    std::shared_ptr<BaseCard> TraitAt(int index) const;
};

}  // namespace game
