// The rating prompt of the shipped menu: offered once past level 3 and half an hour of play, and its
// dialog, whose outside addresses are shown, never opened.
#include "game/services/RateUsManager.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notices.h"
#include "engine/ui/Button.h"
#include "game/core/GameTimeManager.h"
#include "game/services/LinkOutOfGame.h"
#include "game/services/RateApp.h"
#include "tests/game/services/ServiceWorld.h"

namespace {

using servicetest::ServiceWorld;

struct Prompt : ServiceWorld {
    game::RateUsManager* rating = game::RateUsManager::Instance();
    game::RateApp* dialog = rating ? rating->GetComponent<game::RateApp>() : nullptr;

    bool Shown() const { return rating->rateAppObj->activeInHierarchy(); }
    bool PageShown(const engine::Ref<engine::GameObject>& page) const { return page->activeInHierarchy(); }
    // The menu comes back after an encounter, `played` seconds after the rating clock started.
    void ReturnToTheMenu(int level, int played) {
        player->level = level;
        player->SetRateAppStartTime(game::GameTimeManager::GetEpochTime() - played);
        menu->ShowMainMenuCanvas();
    }
    bool Press(const engine::Ref<engine::GameObject>& page, const char* button) {
        return page->transform()->Find(button)->gameObject()->GetComponent<engine::Button>()->Press();
    }
};

TEST(RateUsManager, OfferedOnceAfterLevelThreeAndHalfAnHourOfPlay) {
    struct Case {
        int level, played;
        bool shown;
    };
    for (const Case c : {Case{3, 100000, false}, Case{4, 1800, false}, Case{4, 1801, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.played << " s");
        Prompt w;
        ASSERT_NE(w.dialog, nullptr);
        w.ReturnToTheMenu(c.level, c.played);
        EXPECT_EQ(w.Shown(), c.shown);
        EXPECT_EQ(w.player->GetHasShownRateUsPopUp(), c.shown);
    }
    Prompt w;
    w.ReturnToTheMenu(4, 1801);
    w.dialog->CloseRateApp();
    engine::LogCapture log;
    w.ReturnToTheMenu(9, 99999);
    EXPECT_FALSE(w.Shown());
    EXPECT_TRUE(log.Contains("Rate Us pop up has been shown, not showing again"));
}

// Not enjoying it leads to the contact page; declining there closes the dialog on its first page and
// opens nothing. Rating it shows the store's address for the player to open.
TEST(RateUsManager, TheDialogsPagesLeadToTheStoreOrTheMakers) {
    Prompt w;
    w.ReturnToTheMenu(4, 1801);
    const size_t opened = engine::Application::openedUrls().size();
    ASSERT_TRUE(w.Press(w.dialog->enjoingGameObj, "No"));
    EXPECT_FALSE(w.PageShown(w.dialog->enjoingGameObj));
    EXPECT_TRUE(w.PageShown(w.dialog->contactUsObj));
    ASSERT_TRUE(w.Press(w.dialog->contactUsObj, "No"));
    EXPECT_FALSE(w.Shown());
    EXPECT_EQ(engine::Application::openedUrls().size(), opened);

    w.rating->DisplayRateApp();
    EXPECT_TRUE(w.PageShown(w.dialog->enjoingGameObj));
    EXPECT_FALSE(w.PageShown(w.dialog->contactUsObj));
    ASSERT_TRUE(w.Press(w.dialog->enjoingGameObj, "Yes"));
    ASSERT_TRUE(w.Press(w.dialog->rateUsObj, "Yes"));
    EXPECT_FALSE(w.Shown());
    ASSERT_EQ(engine::Application::openedUrls().size(), opened + 1);
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://example.com/korvan/store");
    ASSERT_FALSE(engine::Notices::Recent().empty());
    EXPECT_EQ(engine::Notices::Recent().back().text, "Open in your browser: https://example.com/korvan/store");
}

// The settings panel's web page button: the address is shown for the player to open; one from a
// hand-edited settings file that could move the terminal is not shown at all.
TEST(LinkOutOfGame, ShowsTheWebPageButNoAddressWithControlCharacters) {
    struct Case {
        const char* settings;
        const char* notice;
    };
    for (const Case c : {Case{"", "Open in your browser: https://example.com/korvan"},
                         Case{R"({"webPageUrl": "https://example.com/\u001b[2Jgone"})", nullptr}}) {
        SCOPED_TRACE(c.settings);
        ServiceWorld w(servicetest::Advert(engine::AdOutcome::Reward), c.settings);
        w.menu->ShowSettings();
        engine::Notices::Clear();
        engine::LogCapture log;
        engine::Transform* button = w.menu->transform()->Find("Settings/Panel/DataAndSupport/WebPage");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetComponent<engine::Button>()->Press());
        if (c.notice) {
            ASSERT_EQ(engine::Notices::Recent().size(), 1u);
            EXPECT_EQ(engine::Notices::Recent()[0].text, c.notice);
        } else {
            EXPECT_TRUE(engine::Notices::Recent().empty());
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "control characters"));
        }
    }
}

}  // namespace
