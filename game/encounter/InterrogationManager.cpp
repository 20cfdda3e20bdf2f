/*
 * Runs a three-column slot machine from payment to prize. Interrogate takes the credits, deals and
 * shuffles each column, puts the cards on the faces and starts Spin, which sets the columns off
 * one after another. While they move, OnPayLine records the face at each column's pay line; when
 * the third column stops, Result compares the three recorded faces with the clue card.
 * ResetSpinner has to run between two spins, because a spin uses up the column speeds and leaves
 * the dealt cards in place.
 */
#include "game/encounter/InterrogationManager.h"

#include <algorithm>
#include <string>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/ListExtensions.h"
#include "game/core/Player.h"
#include "game/core/ShowObject.h"

namespace game {

namespace {

constexpr float kFullSpeedSeconds = 5;
constexpr float kSlowing = 50;             // speed lost per second once slowing
constexpr float kColumnStartGap = 0.25f;  // seconds between the columns' starts

// Holds pointers to members and not values, so the price and clue count are read from the instance
// at the moment of the call, including what Reflect has loaded.
struct Method {
    const char* name;
    int InterrogationManager::*cost;
    int InterrogationManager::*clueCards;
};
constexpr Method kMethods[] = {
    {"Intimidate", &InterrogationManager::intimidateCost, &InterrogationManager::numberOfClueCardsForIntimidation},
    {"Polygraph", &InterrogationManager::birdyCost, &InterrogationManager::numberOfClueCardsForBirdy},
    {"Psi Attack", &InterrogationManager::psiAttackCost, &InterrogationManager::numberOfClueCardsForPsiAttack},
    {"Interrogation Cube", &InterrogationManager::interrogationCubeCost,
     &InterrogationManager::numberOfClueCardsForInterrogationCube},
};

// A face that is gone or has no card counts as not holding the clue.
bool HoldsClue(const engine::Ref<ChanceCard>& face, int clueId) {
    const ChanceCard* c = face.TryGet();
    return c && c->card && c->card->id == clueId;
}

}  // namespace

void InterrogationManager::Interrogate(int interrogationType) {
    if (interrogationType < 0 || interrogationType >= static_cast<int>(std::size(kMethods))) return;
    const Method& method = kMethods[interrogationType];
    DebugLog(method.name);
    Player* player = Player::Instance();
    const int price = this->*method.cost;
    if (!player || price >= player->credits) {
        DebugLog("Not Enough Credits!");
        return;
    }
    // Both cards are looked up before the credits are taken, so a table lacking either one costs
    // the player nothing.
    const CardDatabase* table = CardDatabase::Instance();
    const std::shared_ptr<BaseCard> clue = table ? table->FindByID(clueCardId) : nullptr;
    const std::shared_ptr<BaseCard> other = table ? table->FindByID(otherCardId) : nullptr;
    if (!clue || !other) {
        engine::Log::Error("InterrogationManager: the card table lacks card " +
                           std::to_string(clue ? otherCardId : clueCardId) + "; the machine does not spin");
        return;
    }
    player->credits -= price;
    const int clues = this->*method.clueCards;
    // Deal appends, so the columns must be empty here; ResetSpinner empties them at the same time
    // as it brings the buttons back.
    Deal(column1BaseCards, clue, other, clues);
    Deal(column2BaseCards, clue, other, clues);
    Deal(column3BaseCards, clue, other, clues);
    ListExtensions::Shuffle(column1BaseCards);
    ListExtensions::Shuffle(column2BaseCards);
    ListExtensions::Shuffle(column3BaseCards);
    const std::pair<Faces*, Dealt*> columns[] = {
        {&column1Cards, &column1BaseCards}, {&column2Cards, &column2BaseCards}, {&column3Cards, &column3BaseCards}};
    // The first column sets the number of rows. The bounds checks allow the other columns to be
    // shorter, and a face beyond the dealt cards keeps what it showed.
    for (size_t i = 0; i < column1Cards.size(); ++i)
        for (const auto& [faces, dealt] : columns)
            if (i < faces->size() && i < dealt->size())
                if (ChanceCard* face = (*faces)[i].TryGet()) {
                    face->card = (*dealt)[i];
                    face->SetCard();
                }
    // Each column's pay line names its card anew in this spin.
    winningCard1 = winningCard2 = winningCard3 = {};
    ShowObjects(buttons, false);
    StartCoroutine(Spin());
}

// With 3 clues the column gets 3 clue cards and then 7 others; the caller shuffles afterwards. The
// entries share the two card objects instead of copying them.
void InterrogationManager::Deal(Dealt& column, const std::shared_ptr<BaseCard>& clue,
                                const std::shared_ptr<BaseCard>& other, int clues) {
    for (int i = 0; i < clues; ++i) column.push_back(clue);
    for (int i = clues; i < kCardsPerColumn; ++i) column.push_back(other);
}

// Ends without waiting for the columns, which start at about 0, 0.25 and 0.5 seconds. isSpinning
// therefore stays set until Spin3 clears it.
engine::Routine InterrogationManager::Spin() {
    isSpinning = true;
    StartCoroutine(Spin1());
    co_await engine::WaitForSeconds{kColumnStartGap};
    StartCoroutine(Spin2());
    co_await engine::WaitForSeconds{kColumnStartGap};
    StartCoroutine(Spin3());
}

// Works on the column's own speed member through the reference and leaves it below zero, so the
// speed must be restored before another spin. Starting at 500, slowing by 50 per second takes 10
// seconds after the first 5; the content travels down about 2500 units in each phase.
engine::Routine InterrogationManager::SpinColumn(engine::Transform* content, float& speed) {
    float elapsed = 0;
    do {
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        if (content) content->localPosition.y -= dt * speed;
        co_await engine::NextFrame{};
    } while (elapsed <= kFullSpeedSeconds);
    while (speed >= 0) {
        const float dt = engine::Time::deltaTime();
        if (content) content->localPosition.y -= dt * speed;
        speed -= kSlowing * dt;
        co_await engine::NextFrame{};
    }
}

engine::Routine InterrogationManager::Spin1() {
    co_await SpinColumn(column1Content.TryGet(), speed1);
}

engine::Routine InterrogationManager::Spin2() {
    co_await SpinColumn(column2Content.TryGet(), speed2);
}

// The third column starts last and runs the same course as the others, so its end stands for the
// end of the whole spin. If another column ran longer, Result would read that pay line too early.
engine::Routine InterrogationManager::Spin3() {
    co_await SpinColumn(column3Content.TryGet(), speed3);
    isSpinning = false;
    Result();
}

// Returns the address of the member to fill, or null for a face that belongs to no column.
engine::Ref<ChanceCard>* InterrogationManager::WinningSlotOf(const ChanceCard& face) {
    auto in = [&face](const Faces& faces) {
        return std::any_of(faces.begin(), faces.end(),
                           [&face](const engine::Ref<ChanceCard>& f) { return f.TryGet() == &face; });
    };
    if (in(column1Cards)) return &winningCard1;
    if (in(column2Cards)) return &winningCard2;
    if (in(column3Cards)) return &winningCard3;
    return nullptr;
}

// Each report replaces the one before, so the last face reported before Result runs is the one
// that counts.
void InterrogationManager::OnPayLine(ChanceCard& face) {
    if (engine::Ref<ChanceCard>* slot = WinningSlotOf(face)) *slot = engine::Ref<ChanceCard>(&face);
}

void InterrogationManager::ShowResult(const std::shared_ptr<BaseCard>& card) {
    ChanceCard* result = winningCard.TryGet();
    if (!result) return;
    result->card = card;
    result->SetCard();
    result->gameObject()->SetActive(true);
}

// All three slots must hold the clue; a column that reported no face makes it a loss. A loss shows
// the other card but adds nothing to the inventory.
void InterrogationManager::Result() {
    const CardDatabase* table = CardDatabase::Instance();
    if (HoldsClue(winningCard1, clueCardId) && HoldsClue(winningCard2, clueCardId) &&
        HoldsClue(winningCard3, clueCardId)) {
        DebugLog("YOU WIN!");
        const std::shared_ptr<BaseCard> clue = table ? table->FindByID(clueCardId) : nullptr;
        ShowResult(clue);
        if (clue) ++clue->quantityInInventory;
        return;
    }
    DebugLog("YOU LOSE!");
    ShowResult(table ? table->FindByID(otherCardId) : nullptr);
}

// With one suspect left the count falls to 0 and Skip closes the room. The spinner is then reset
// twice, which gives the same state as once.
void InterrogationManager::NextPerp() {
    --numberOfPerps;
    DebugLog("Next Perp");
    ResetSpinner();
    if (numberOfPerps <= 0) {
        DebugLog("Out Of Suspects. Skipping...");
        Skip();
    }
}

void InterrogationManager::Skip() {
    numberOfPerps = 0;
    ShowObject(previousUI, true);
    ShowObject(interrogationUI, false);
    ResetSpinner();
}

void InterrogationManager::ResetSpinner() {
    ShowObjects(buttons, true);
    if (ChanceCard* result = winningCard.TryGet()) {
        result->gameObject()->SetActive(false);
        if (result->cardName) result->cardName->SetText("");
        if (result->artwork) result->artwork->sprite.clear();
    }
    speed1 = speed2 = speed3 = kStartSpeed;
    column1BaseCards.clear();
    column2BaseCards.clear();
    column3BaseCards.clear();
}

}  // namespace game
