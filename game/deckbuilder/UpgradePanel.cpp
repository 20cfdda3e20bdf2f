/*
 * Shows one card in a row of panels, with its level, experience and cost, and starts its upgrade.
 * SetupUpgradePanel fills the panel and ends in ChooseCurrent, which makes the panel nearest the
 * centre the one that displays the manager's booster pool. While the row scrolls, a panel touching
 * an extent takes another card and jumps one step back along the row; LerpToAnchor then settles it
 * on an anchor and the centre is chosen again. UpgradeCard checks the price here and leaves the
 * raise to UpgradeManager, whose event makes the enabled panels restyle themselves.
 */
#include "game/deckbuilder/UpgradePanel.h"

#include "engine/anim/Mathf.h"
#include "engine/input/Collider2D.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EnumNames.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/Player.h"
#include "game/core/ShowObject.h"
#include "game/deckbuilder/CardProgress.h"
#include "game/deckbuilder/UpgradeManager.h"
#include "game/deckbuilder/UpgradeSentences.h"
#include "game/deckbuilder/ViewParts.h"
#include "game/menus/MenuSound.h"

namespace game {

namespace {
// A carousel step moves a panel this far along its row.
constexpr float kCarouselStep = 165;
// Within this of the centre anchor after its set-up a panel is the centre one.
constexpr float kCentreAfterSetup = 10;
// The tight limit is enough after a snap, because LerpToAnchorRoutine ends by putting the panel
// exactly on its target.
constexpr float kCentreAfterSnap = 0.1f;

// An unset anchor counts as immensely far, so it loses every comparison with one that is set.
float Distance(const engine::Transform& a, const engine::Ref<engine::Transform>& b) {
    return b ? (a.position() - b->position()).Magnitude() : 1e30f;
}

// A zero whole gives an empty bar instead of a division by zero.
float Fraction(float part, float whole) {
    return whole != 0 ? part / whole : 0.0f;
}
}  // namespace

void UpgradePanel::OnEnable() {
    // Removing first keeps a repeated enable from subscribing the handler twice.
    UpgradedCardEvent::UpgradedCardTriggered.Remove(this, &UpgradePanel::HandleUpgradeCardEvent);
    UpgradedCardEvent::UpgradedCardTriggered.Add(this, &UpgradePanel::HandleUpgradeCardEvent);
}

void UpgradePanel::OnDisable() {
    UpgradedCardEvent::UpgradedCardTriggered.Remove(this, &UpgradePanel::HandleUpgradeCardEvent);
}

// The arguments are not read: any upgrade restyles this panel with the card it already holds.
void UpgradePanel::HandleUpgradeCardEvent(engine::Object* /*sender*/, const UpgradedCardArgs& /*args*/) {
    SetupUpgradePanel(card);
}

int UpgradePanel::GetCost() const {
    return card ? CardProgress::Of(*card).cost : 0;
}

int UpgradePanel::GetXP() const {
    return card ? CardProgress::Of(*card).need : 0;
}

void UpgradePanel::SetupUpgradePanel(std::shared_ptr<BaseCard> cardDetails) {
    card = std::move(cardDetails);
    if (styleCard) styleCard->StyleTheCard(card);
    if (!card) {
        for (auto* text : {&cardNameText, &cardRarityText, &damageText, &currentLevelText,
                           &secondaryEffectText, &cardDescriptionText, &xpText, &costText})
            SetText(*text, "");
        return;
    }
    const BaseCard& c = *card;
    const CardProgress p = CardProgress::Of(c);
    const auto row = c.CurrentLevelRow();
    const int value = row && row->mainEffect ? row->mainEffect->effectValue : 0;
    // The level count is tested first because back() must not be called on an empty list.
    const auto& last = p.levelCount > 0 ? c.cardLevel->back() : nullptr;
    const int topValue = last && last->mainEffect ? last->mainEffect->effectValue : 0;
    SetText(cardNameText, c.cardName);
    SetText(cardRarityText, "Rarity: " + engine::EnumName(c.cardRarity));
    SetText(damageText, "Damage: " + std::to_string(value));
    // The bar compares the present effect with that of the last level: 20 against 80 fills a
    // quarter.
    SetFill(damageBar, Fraction(static_cast<float>(value), static_cast<float>(topValue)));

    const int rows = p.levelCount;
    bool atCap = false;
    float bar = 0;
    // These cards are measured against the hero level unless the card is already above it. Level 3
    // with hero level 5 reads "3/5", fills 0.6 and may rise; at 5 of 5 the button goes. Level 3
    // with hero level 2 and 10 rows reads "3/10".
    if (c.cardType == CardType::SpecialAction) {
        const int hero = CardProgress::HeroLevel();
        if (hero < p.level) {
            SetText(currentLevelText, "Level: " + std::to_string(p.level) + "/" + std::to_string(rows));
            atCap = p.level == rows;
            bar = Fraction(static_cast<float>(p.level), static_cast<float>(rows));
        } else {
            SetText(currentLevelText, "Level: " + std::to_string(p.level) + "/" + std::to_string(hero));
            atCap = p.level == hero;
            bar = Fraction(static_cast<float>(p.level), static_cast<float>(hero));
        }
        // A hero level beyond the last row would never equal the card's level, so the table's own
        // maximum also counts as the cap.
        atCap = atCap || p.atMax;
        SetText(xpText, "");
    } else {
        atCap = p.atMax;
        SetText(currentLevelText, "Level: " + std::to_string(p.level) + "/" + std::to_string(rows) +
                                      (atCap ? " MAX LEVEL" : ""));
        bar = Fraction(static_cast<float>(p.level), static_cast<float>(rows));
        SetText(xpText, "XP: " + std::to_string(p.xp) + "/" + std::to_string(p.need));
    }
    // Stored before ChooseCurrent runs, since SetBoosterXPText reads it.
    maxLevelAchieved = atCap;
    ShowObject(upgradeButton, !atCap);
    SetFill(currentLevelBar, bar);
    SetText(secondaryEffectText, UpgradeSentences::SecondaryEffect(row.get()));
    SetText(cardDescriptionText, c.cardDescription);
    // Comes last, as the cost text is written only through this call and the experience text may
    // be rewritten with the pool added.
    ChooseCurrent(kCentreAfterSetup);
}

// The centre panel registers with the manager, which answers by calling SetBoosterXPText with the
// pool. Other panels show their card without it.
void UpgradePanel::ChooseCurrent(float closeEnough) {
    if (centerAnchor && Distance(*transform(), centerAnchor) < closeEnough) {
        if (UpgradeManager* upgrades = UpgradeManager::Instance()) upgrades->SetCurrentPanel(this);
    } else {
        SetBoosterXPText(0);
    }
}

// Previews the card's experience with the pool added and changes nothing on the card. With 30 held
// and 100 needed, a pool of 50 reads "80/100", and a pool of 70 shows the 100 in green.
void UpgradePanel::SetBoosterXPText(int amount) {
    if (!card) return;
    const CardProgress p = CardProgress::Of(*card);
    const std::string cost = "Cr. " + std::to_string(GetCost());
    if (card->cardType == CardType::SpecialAction) {
        SetText(xpText, "");
        SetText(costText, cost);
        return;
    }
    // At the cap the pool is ignored and the full need is used instead, so the text shows the need
    // as met.
    if (maxLevelAchieved) amount = p.need;
    const int sum = amount + p.xp;
    addedXp = static_cast<float>(amount);
    const std::string need = std::to_string(p.need);
    SetText(xpText, sum < p.need ? "XP: " + std::to_string(sum) + "/" + need
                                 : "XP: <color=\"green\">" + std::to_string(sum) + "</color>/" + need);
    SetText(costText, cost);
}

// Works in a fixed order: check credits and experience, check that the table can raise the card,
// pay, then upgrade. Each failed check returns before credits or card are touched.
void UpgradePanel::UpgradeCard() {
    if (!card) return;
    UpgradeManager* upgrades = UpgradeManager::Instance();
    Player* player = Player::Instance();
    if (!upgrades || !player) return;
    const CardProgress p = CardProgress::Of(*card);
    const int cost = p.cost;
    const int pool = upgrades->xpFromBooster;
    auto refuse = [] {
        DebugError("Cannot upgrade, not enough creds or cards, probably need an in-game alert for this");
    };
    bool pays = false;
    int xpAmount = 0;
    if (card->cardType == CardType::SpecialAction) {
        if (cost != 0) {
            if (player->credits < cost) return refuse();
            pays = true;
        }
        xpAmount = p.need;
    } else {
        // A free upgrade with enough experience skips payment; otherwise both credits and
        // experience must suffice. With cost 200, 250 credits, 30 experience, a pool of 80 and a
        // need of 100, 110 covers the need and 50 credits remain.
        if (cost != 0 || p.xp + pool < p.need) {
            if (player->credits < cost || p.xp + pool < p.need) return refuse();
            pays = true;
        }
        // The card's own experience without the pool, which UpgradeManager adds to the card
        // itself.
        xpAmount = p.xp;
    }
    // Paid only for a level the card table will give.
    const CardDatabase* table = CardDatabase::Instance();
    if (!table || table->FindCardID(card) < 0 || !CardProgress::CanRise(*card)) {
        engine::Log::Error("Upgrade panel: card " + std::to_string(card->id) +
                           " cannot be raised by the card table; nothing is paid");
        return;
    }
    if (pays) player->credits -= cost;
    upgrades->UpgradeCard(card, xpAmount);
    // The manager empties the pool without refreshing any panel, so the text is redrawn here.
    SetBoosterXPText(0);
    PlayMenuSound(&AudioManager::PlayMainMenuGeneralSelect);
}

// With no card to take, the panel stays where it is. The set-up runs before the shift, so its
// centre test uses the old position.
void UpgradePanel::Step(std::shared_ptr<BaseCard> next, float dx) {
    if (!next) return;
    SetupUpgradePanel(std::move(next));
    transform()->localPosition.x += dx;
}

void UpgradePanel::MovePanelRight() {
    if (UpgradeManager* upgrades = UpgradeManager::Instance()) Step(upgrades->GetNextCard(), kCarouselStep);
}

void UpgradePanel::MovePanelLeft() {
    if (UpgradeManager* upgrades = UpgradeManager::Instance())
        Step(upgrades->GetPreviousCard(), -kCarouselStep);
}

// The touched collider is matched to an extent by object name. The scroll direction must agree
// too, so a panel resting at an extent does not jump while the row is still.
void UpgradePanel::Carousel(engine::Collider2D& other) {
    const UpgradeManager* upgrades = UpgradeManager::Instance();
    if (!upgrades) return;
    const std::string& name = other.gameObject()->name;
    if (leftExtent && name == leftExtent->gameObject()->name && upgrades->isScrollingLeft)
        MovePanelRight();
    else if (rightExtent && name == rightExtent->gameObject()->name && upgrades->isScrollingRight)
        MovePanelLeft();
}

void UpgradePanel::OnOverlapBegin2D(engine::Collider2D& other) {
    Carousel(other);
}

// Repeats the test during contact, for a panel already at the extent when scrolling begins.
void UpgradePanel::OnOverlapStay2D(engine::Collider2D& other) {
    Carousel(other);
}

// Picks the nearer side first, then weighs its inner anchor against the centre, and only if the
// inner one wins looks at the extent. With places at -330, -165, 0, 165 and 330, a panel at -260
// is 95 from the left anchor but 70 from the extent, and goes to the extent.
void UpgradePanel::LerpToAnchor() {
    const engine::Transform& self = *transform();
    distanceToLeftAnchor = Distance(self, leftAnchor);
    distanceToOuterLeft = Distance(self, leftExtent);
    distanceToRightAnchor = Distance(self, rightAnchor);
    distanceToOuterRight = Distance(self, rightExtent);
    distanceToCenterAnchor = Distance(self, centerAnchor);
    engine::Ref<engine::Transform> target = centerAnchor;
    if (distanceToLeftAnchor < distanceToRightAnchor) {
        if (distanceToLeftAnchor < distanceToCenterAnchor)
            target = distanceToLeftAnchor < distanceToOuterLeft ? leftAnchor : leftExtent;
    } else if (distanceToRightAnchor < distanceToCenterAnchor) {
        target = distanceToRightAnchor < distanceToOuterRight ? rightAnchor : rightExtent;
    }
    if (target) StartCoroutine(LerpToAnchorRoutine(target->position()));
}

engine::Routine UpgradePanel::LerpToAnchorRoutine(engine::Vector3 target) {
    normalizedTime = 0;
    startTime = engine::Time::time();
    startingPos = transform()->position();
    // A duration of zero skips the loop, and with it the division.
    while (engine::Time::time() < startTime + lerpDuration) {
        normalizedTime = (engine::Time::time() - startTime) / lerpDuration;
        transform()->SetPosition(engine::Mathf::Lerp(startingPos, target, normalizedTime));
        co_await engine::EndOfFrame{};
    }
    // The last pass of the loop stops short of the full distance, so the exact position is set
    // here.
    transform()->SetPosition(target);
    ChooseCurrent(kCentreAfterSnap);
}

// 0 is the centre, 1 the right anchor and 2 the right extent. Another id, or a place that is not
// set, leaves the panel where it is.
void UpgradePanel::ResetPosition(int panelId) {
    const engine::Ref<engine::Transform>* places[] = {&centerAnchor, &rightAnchor, &rightExtent};
    if (panelId < 0 || panelId > 2 || !*places[panelId]) return;
    transform()->SetPosition((*places[panelId])->position());
}

}  // namespace game
