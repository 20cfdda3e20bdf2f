#pragma once
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/MonoSingleton.h"
#include "game/results/BaseCommendation.h"

namespace game {

class Player;

// The missions screen: every listed, uncollected goal, grouped by kind in a fixed order, each row with
// its progress and a button that goes where the goal is worked towards. Rows are made whenever the
// screen comes on and destroyed when it goes.
class CommendationsManager : public MonoSingleton<CommendationsManager> {
public:
    engine::Ref<engine::GameObject> commendationsPrefab;  // one row, carrying a StyleCommendation
    engine::Ref<engine::Transform> commendationsContent;
    using Group = std::vector<std::shared_ptr<BaseCommendation>>;
    Group commendationsZephrin;
    Group commendationsUpgraded;
    Group commendationsVQZ;
    Group commendationsZephrinMedium;
    Group commendationsUpgradedMedium;
    Group commendationsVQZMedium;
    Group commendationsZephrinHard;
    Group commendationsUpgradedHard;
    Group commendationsVQZHard;
    Group commendationsArrest;
    Group commendationsKill;
    Group commendationsPatrols;
    Group commendationsFacebook;
    Group commendationsTwitter;
    Group commendationsPurchase;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("commendationsPrefab", commendationsPrefab);
        v("commendationsContent", commendationsContent);
    }

    void OnEnable() override;
    void OnDisable() override;

    // The rows' go-to buttons; each leaves the missions screen.
    void ShowStory();
    void ShowPatrol();
    void ShowShop();
    void GoToFacebook();
    void GoToTwitter();

    // The progress counter of a kind of goal; none for the kinds that are never listed.
    static const int* CounterOf(const Player& player, CommendationType type);

private:
    void HideScreen();
};

}  // namespace game
