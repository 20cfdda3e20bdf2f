// The profile screen of the shipped menu over the shipped trait cards: the hero's stats, one row per
// trait in display order under two tabs, and the rows' unlock, upgrade and select buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/core/CardDatabase.h"
#include "game/encounter/Trait.h"
#include "game/hero/KorvanDeckManager.h"
#include "game/results/PlayerProfile.h"
#include "tests/game/results/ProgressWorld.h"

using namespace game;
using progresstest::ProgressWorld;

namespace {

// Fixture that opens the profile screen and runs one frame before a test begins. The tests write
// straight to the player or to a card, call GetKorvanStats to bring the screen up to date, and
// then look the row up again by its name.
struct Profile : ProgressWorld {
    // The base class is built before this member, so menu is already set when the initializer
    // reads it.
    PlayerProfile* profile = menu->playerProfileScript.TryGet();

    Profile() {
        menu->ShowKorvanProfile(false);
        engine->RunFrame();
    }
    // Hands out the database's own shared card, so a change made through it is what the screen
    // shows after its next refresh. The name must match exactly; otherwise the result is null.
    std::shared_ptr<BaseCard> Trait(const std::string& name) const {
        for (const auto& card : CardDatabase::Instance()->GetCardsByType(CardType::Trait))
            if (card->cardName == name) return card;
        return nullptr;
    }
    // The shown row of a trait card.
    game::Trait* Row(const std::string& name) const {
        // Only active rows count, so a trait that belongs to the other tab gives null just as an
        // unknown name does. Switch tabs before asking for it.
        for (const auto& object : profile->traitObjects)
            if (object && object->activeSelf())
                if (auto* row = object->GetComponent<game::Trait>(); row->traitName->text == name) return row;
        return nullptr;
    }
    // The type is written game::Trait because, inside this struct, plain Trait means the member
    // function above.
    static std::string Caption(const game::Trait& row) { return row.upgradeButtonText->text; }
    // False has several causes: no button, a hidden button or parent, or a button shown but
    // disabled. Tests that care about hiding alone check activeSelf instead.
    static bool Pressable(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeInHierarchy() && button->interactable;
    }
};

TEST(PlayerProfile, ShowsTheHerosStatsAndEveryTraitInItsTab) {
    Profile w;
    Player& p = *w.player;
    // Levels count from 1 and the table from 0, so level 2 is checked against korvanLevel[1].
    p.level = 2;
    p.experience = 40;
    p.health = 90;
    w.profile->GetKorvanStats();
    const std::string rows = std::to_string(p.korvanLevel.size());
    EXPECT_EQ(w.TextOf("ProfileScreen/Level"), "2 / " + rows);
    EXPECT_EQ(w.TextOf("ProfileScreen/Experience"), "40 / " + std::to_string(p.korvanLevel[1].xpNextLevel));
    EXPECT_EQ(w.TextOf("ProfileScreen/Health"), "90 / " + std::to_string(p.korvanLevel[1].health));
    EXPECT_EQ(w.TextOf("ProfileScreen/Armour"),
              std::to_string(p.armour) + " / " + std::to_string(p.korvanLevel[1].armour));

    const auto all = CardDatabase::Instance()->GetCardsByType(CardType::Trait);
    // The list holds the traits of both tabs; a tab only decides which row objects are active.
    ASSERT_EQ(w.profile->traits.size(), all.size());
    // Equal display orders pass, since is_sorted only rejects a later element that is less than an
    // earlier one.
    EXPECT_TRUE(std::is_sorted(w.profile->traits.begin(), w.profile->traits.end(),
                               [](const auto& a, const auto& b) { return a->displayOrder < b->displayOrder; }));
    int manual = 0;
    // Each active row adds 1 and each hidden one 0, so the sum is the number of rows shown.
    for (const auto& object : w.profile->traitObjects) manual += object->activeSelf();
    EXPECT_EQ(manual, std::count_if(all.begin(), all.end(),
                                    [](const auto& c) { return c->traitType == TraitType::Manual; }));
    EXPECT_TRUE(w.Shown("ProfileScreen/ManualShown"));

    ASSERT_TRUE(w.Press("ProfileScreen/AutoTab"));
    EXPECT_EQ(w.profile->type, TraitType::Auto);
    EXPECT_TRUE(w.Shown("ProfileScreen/AutoShown"));
    EXPECT_FALSE(w.Shown("ProfileScreen/ManualShown"));
    game::Trait* sense = w.Row("Street Sense");
    ASSERT_TRUE(sense);
    EXPECT_FALSE(sense->selectTraitButton->gameObject()->activeSelf());  // an automatic trait is never selected
    // This trait is manual, so its row is hidden under the automatic tab and the lookup finds
    // nothing.
    EXPECT_EQ(w.Row("Judge Hollin"), nullptr);
}

// A locked trait above the hero's level cannot be bought; at its level it can, once, for its price.
// An unlocked one upgrades for its level's price, until its last level.
TEST(PlayerProfile, UnlockAndUpgradeArePaidInCredits) {
    Profile w;
    Player& p = *w.player;
    auto belmar = w.Trait("Judge Belmar");
    ASSERT_TRUE(belmar && !belmar->isUnlocked);
    p.level = belmar->unlockAtLevel - 1;
    w.profile->GetKorvanStats();
    game::Trait* row = w.Row("Judge Belmar");
    EXPECT_EQ(Profile::Caption(*row), "UNLOCK AT LEVEL " + std::to_string(belmar->unlockAtLevel));
    EXPECT_FALSE(Profile::Pressable(row->upgradeButton));
    EXPECT_FALSE(row->selectTraitButton->gameObject()->activeSelf());
    EXPECT_TRUE(row->unlockOverlay->gameObject()->activeSelf());

    p.level = belmar->unlockAtLevel;
    // The level now suffices and the price is missed by a single credit, so only the price can
    // stop the purchase.
    p.credits = belmar->unlockCost - 1;
    w.profile->GetKorvanStats();
    row = w.Row("Judge Belmar");
    EXPECT_EQ(Profile::Caption(*row), "UNLOCK\n " + std::to_string(belmar->unlockCost));
    row->upgradeButton->Press();  // too few credits: nothing changes
    EXPECT_FALSE(belmar->isUnlocked);
    EXPECT_EQ(p.credits, belmar->unlockCost - 1);

    // The surplus makes the balance exactly 1000 after the unlock, and it also has to cover the
    // upgrade below.
    p.credits = belmar->unlockCost + 1000;
    w.Row("Judge Belmar")->upgradeButton->Press();
    EXPECT_TRUE(belmar->isUnlocked);
    EXPECT_EQ(belmar->quantityInInventory, 1);
    EXPECT_EQ(p.credits, 1000);
    // No GetKorvanStats call stands between the press and this lookup: the press itself must
    // refresh the row.
    row = w.Row("Judge Belmar");
    // Entry 0 belongs to level 1 and holds the price of going to level 2. It is read before the
    // press, while the card is still at level 1.
    const int price = (*belmar->cardLevel)[0]->costNeededForNextLevel;
    EXPECT_EQ(Profile::Caption(*row), "UPGRADE\n " + std::to_string(price));
    EXPECT_TRUE(Profile::Pressable(row->selectTraitButton));

    row->upgradeButton->Press();
    EXPECT_EQ(belmar->currentLevel, 2);
    EXPECT_EQ(p.credits, 1000 - price);
    // Setting the last level directly avoids paying for each step, but the row shows it only after
    // the refresh.
    belmar->currentLevel = belmar->LevelCount();
    w.profile->GetKorvanStats();
    row = w.Row("Judge Belmar");
    EXPECT_EQ(Profile::Caption(*row), "MAX LEVEL");
    EXPECT_FALSE(Profile::Pressable(row->upgradeButton));
}

// Selecting a manual trait makes it the loadout's trait and saves; the one in the slot cannot be
// selected again; an automatic trait, unlocked, shows no select button at all.
TEST(PlayerProfile, SelectingAManualTraitPutsItInTheSlot) {
    Profile w;
    auto hollin = w.Trait("Judge Hollin");
    auto medic = w.Trait("Medic Judge");
    // Unlocked by hand, so that selecting it depends on neither level nor credits.
    medic->isUnlocked = true;
    KorvanDeckManager::Instance()->AddCardToTraitSlot(hollin, true);
    w.profile->GetKorvanStats();
    EXPECT_FALSE(Profile::Pressable(w.Row("Judge Hollin")->selectTraitButton));
    w.Row("Medic Judge")->selectTraitButton->Press();
    // The slot holds one trait, so choosing the second must also clear the first one's deck flag
    // and make its button pressable again.
    EXPECT_TRUE(medic->isInDeck);
    EXPECT_FALSE(hollin->isInDeck);
    EXPECT_FALSE(Profile::Pressable(w.Row("Medic Judge")->selectTraitButton));
    EXPECT_TRUE(Profile::Pressable(w.Row("Judge Hollin")->selectTraitButton));
    EXPECT_TRUE(std::filesystem::exists(w.folder / "savedData.qvd"));

    auto sense = w.Trait("Street Sense");
    // Both values sit exactly on their limits: reaching the level is enough, and the price may
    // take the last credit, leaving 0.
    w.player->level = sense->unlockAtLevel;
    w.player->credits = sense->unlockCost;
    // The manual tab was showing until now, and Row would return null for this trait without the
    // switch.
    w.profile->AutoTraitsSelected();
    w.Row("Street Sense")->upgradeButton->Press();
    EXPECT_TRUE(sense->isUnlocked);
    EXPECT_EQ(w.player->credits, 0);
    EXPECT_FALSE(w.Row("Street Sense")->selectTraitButton->gameObject()->activeSelf());
}

}  // namespace
