#pragma once
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/BaseCard.h"
#include "game/core/MonoSingleton.h"
#include "game/encounter/ChanceCard.h"

namespace game {

// The interrogation room's slot machine: the player pays credits for one of four methods, each of the
// three reels is dealt ten cards of which the method decides how many are clue cards, the reels spin
// and slow down one after the other, and three clue cards on the pay line win a clue card.
class InterrogationManager : public MonoSingleton<InterrogationManager> {
public:
    using Faces = std::vector<engine::Ref<ChanceCard>>;
    using Dealt = std::vector<std::shared_ptr<BaseCard>>;
    static constexpr float kStartSpeed = 500;  // local units per second
    static constexpr int kCardsPerColumn = 10;

    engine::Ref<engine::GameObject> interrogationUI;
    engine::Ref<engine::GameObject> previousUI;  // shown again when the machine is left
    std::vector<engine::Ref<engine::GameObject>> buttons;  // the methods, hidden while the reels turn
    int numberOfPerps = 0;                                  // suspects left
    int intimidateCost = 100;
    int birdyCost = 300;
    int psiAttackCost = 500;
    int interrogationCubeCost = 1000;
    engine::Ref<engine::Transform> column1Content;
    float speed1 = kStartSpeed;
    engine::Ref<engine::Transform> column2Content;
    float speed2 = kStartSpeed;
    engine::Ref<engine::Transform> column3Content;
    float speed3 = kStartSpeed;
    bool isSpinning = false;
    Faces column1Cards;
    Faces column2Cards;
    Faces column3Cards;
    int numberOfClueCardsForIntimidation = 1;
    int numberOfClueCardsForBirdy = 3;
    int numberOfClueCardsForPsiAttack = 5;
    int numberOfClueCardsForInterrogationCube = 10;
    // The face on each column's pay line once the reels have stopped.
    engine::Ref<ChanceCard> winningCard1;
    engine::Ref<ChanceCard> winningCard2;
    engine::Ref<ChanceCard> winningCard3;
    engine::Ref<ChanceCard> winningCard;  // the result shown after the spin
    Dealt column1BaseCards;
    Dealt column2BaseCards;
    Dealt column3BaseCards;
    // The clue card the machine pays, and the card on every other place of the reels.
    int clueCardId = 43;
    int otherCardId = 44;

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("interrogationUI", interrogationUI);
        v("buttons", buttons);
        v("numberOfPerps", numberOfPerps);
        v("intimidateCost", intimidateCost);
        v("birdyCost", birdyCost);
        v("psiAttackCost", psiAttackCost);
        v("interrogationCubeCost", interrogationCubeCost);
        v("column1Content", column1Content);
        v("column2Content", column2Content);
        v("column3Content", column3Content);
        v("column1Cards", column1Cards);
        v("column2Cards", column2Cards);
        v("column3Cards", column3Cards);
        v("numberOfClueCardsForIntimidation", numberOfClueCardsForIntimidation);
        v("numberOfClueCardsForBirdy", numberOfClueCardsForBirdy);
        v("numberOfClueCardsForPsiAttack", numberOfClueCardsForPsiAttack);
        v("numberOfClueCardsForInterrogationCube", numberOfClueCardsForInterrogationCube);
        v("winningCard", winningCard);
        v("clueCardId", clueCardId);
        v("otherCardId", otherCardId);
    }

    // Method 0 to 3: pays, deals the reels and spins them; too few credits or another number does nothing.
    void Interrogate(int interrogationType);
    engine::Routine Spin();
    engine::Routine Spin1();
    engine::Routine Spin2();
    engine::Routine Spin3();
    // Shows the outcome once the last reel has stopped: a clue card won, or nothing.
    void Result();
    void NextPerp();
    void Skip();
    void ResetSpinner();
    // A face standing on its column's pay line.
    void OnPayLine(ChanceCard& face);

private:
    // One column's course: full speed for five seconds, then slowing to a stop.
    static engine::Routine SpinColumn(engine::Transform* content, float& speed);
    void Deal(Dealt& column, const std::shared_ptr<BaseCard>& clue, const std::shared_ptr<BaseCard>& other,
              int clues);
    engine::Ref<ChanceCard>* WinningSlotOf(const ChanceCard& face);
    void ShowResult(const std::shared_ptr<BaseCard>& card);
};

}  // namespace game
