#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/Log.h"
#include "game/deckbuilder/UpgradedCardEvent.h"

using namespace engine;
using namespace game;

namespace {

// A card view as the event expects it: remove-then-add when created, remove when destroyed.
struct View {
    std::vector<std::shared_ptr<BaseCard>> seen;
    std::vector<engine::Object*> senders;
    void Create() {
        UpgradedCardEvent::UpgradedCardTriggered.Remove(this, &View::OnUpgraded);
        UpgradedCardEvent::UpgradedCardTriggered.Add(this, &View::OnUpgraded);
    }
    void Destroy() { UpgradedCardEvent::UpgradedCardTriggered.Remove(this, &View::OnUpgraded); }
    void OnUpgraded(engine::Object* sender, const UpgradedCardArgs& e) {
        senders.push_back(sender);
        seen.push_back(e.upgradedCard);
    }
};

TEST(UpgradedCardEvent, EachViewHearsARaiseOnceWithTheTableRecord) {
    View a, b;
    a.Create();
    a.Create();  // created twice: still one handler
    b.Create();
    auto card = std::make_shared<BaseCard>();
    UpgradedCardEvent::CardHasUpgraded(card);
    ASSERT_EQ(a.seen.size(), 1u);
    ASSERT_EQ(b.seen.size(), 1u);
    EXPECT_EQ(a.seen[0], card);  // the record itself, not a copy
    EXPECT_EQ(a.senders[0], nullptr);
    a.Destroy();
    a.Destroy();  // removing an absent handler does nothing
    UpgradedCardEvent::CardHasUpgraded(card);
    EXPECT_EQ(a.seen.size(), 1u);
    EXPECT_EQ(b.seen.size(), 2u);
    b.Destroy();
    EXPECT_EQ(UpgradedCardEvent::UpgradedCardTriggered.Count(), 0u);
    UpgradedCardEvent::CardHasUpgraded(card);  // nobody listening: nothing happens
}

TEST(UpgradedCardEvent, RaiseWithoutACardTellsNoView) {
    View a;
    a.Create();
    LogCapture log;
    UpgradedCardEvent::CardHasUpgraded(nullptr);
    EXPECT_TRUE(a.seen.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CardHasUpgraded was given no card"));
    a.Destroy();
}

}  // namespace
