// The menu's top bar of the shipped scene: experience becomes levels one a frame, each paying its row and
// telling the services; the bar shows the player's values, and the experience bar never runs past full.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "game/results/PlayerUI.h"
#include "tests/game/results/ProgressWorld.h"

using namespace game;
using progresstest::ProgressWorld;

namespace {

std::vector<std::string> Levels(const std::vector<std::pair<std::string, engine::StringParameters>>& events,
                                const std::string& name, const std::string& levelKey) {
    std::vector<std::string> levels;
    for (const auto& [event, parameters] : events)
        if (event == name)
            for (const auto& [key, value] : parameters)
                if (key == levelKey) levels.push_back(value);
    return levels;
}

float ExperienceFill(const ProgressWorld& w) {
    return w.Menu("TopBar/ExperienceBar")->GetComponent<engine::Image>()->fillAmount();
}

// 250 experience at level 1 (rows of 100 and 150): level 2 with 150 left on the first frame, level 3
// with nothing left on the next. Each level refills health and armour from its row, pays its credits
// once and sends each of the two events once.
TEST(PlayerUI, ExperienceBecomesLevelsOneAFrame) {
    ProgressWorld w;
    Player& p = *w.player;
    ASSERT_EQ(p.korvanLevel[0].xpNextLevel, 100);
    ASSERT_EQ(p.korvanLevel[1].xpNextLevel, 150);
    p.level = 1;
    p.xpNextLevel = 100;
    p.experience = 250;
    p.credits = 1000;
    p.judgeJewels = 17;
    p.varnels = 2;
    p.health = 10;
    w.social->events.clear();
    w.attribution->events.clear();

    w.engine->RunFrame();
    EXPECT_EQ(p.level, 2);
    EXPECT_EQ(p.experience, 150);
    EXPECT_TRUE(w.menu->playLevelAnim);
    w.engine->RunFrame();
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.experience, 0);
    EXPECT_EQ(p.xpNextLevel, p.korvanLevel[2].xpNextLevel);
    EXPECT_EQ(p.health, p.korvanLevel[2].health);
    EXPECT_EQ(p.armour, p.korvanLevel[2].armour);
    EXPECT_EQ(p.credits, 1000 + p.korvanLevel[1].credits + p.korvanLevel[2].credits);
    w.engine->RunFrames(5);
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(Levels(w.social->events, "fb_mobile_level_achieved", "fb_level"),
              (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(Levels(w.attribution->events, "af_level_achieved", "af_level"),
              (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(w.attribution->events.back().second,
              (engine::StringParameters{{"af_content_id", "level_up_complete"},
                                        {"af_description", "Level up!"},
                                        {"af_success", "1"},
                                        {"af_level", "3"}}));
    EXPECT_EQ(w.TextOf("TopBar/Level"), "3");
    EXPECT_EQ(w.TextOf("TopBar/Credits"), std::to_string(p.credits));
    EXPECT_EQ(w.TextOf("TopBar/Eagles"), "17");
    EXPECT_EQ(w.TextOf("TopBar/ClueCards"), "2");
    EXPECT_EQ(w.TextOf("TopBar/Experience"), "0");
    EXPECT_EQ(w.TextOf("TopBar/ExperienceNeeded"), std::to_string(p.xpNextLevel));
}

// Experience past what the level needs is carried to the next level, never drawn past a full bar; the
// last row (needing nothing) ends levelling, with a full bar.
TEST(PlayerUI, TheBarStaysWithinFullAndTheLastRowEndsLevelling) {
    ProgressWorld w;
    Player& p = *w.player;
    p.experience = 40;
    w.engine->RunFrame();
    EXPECT_FLOAT_EQ(ExperienceFill(w), 0.4f);

    const int last = static_cast<int>(p.korvanLevel.size());
    ASSERT_EQ(p.korvanLevel.back().xpNextLevel, 0);
    p.level = last;
    p.xpNextLevel = 0;
    p.experience = 5000;
    const int credits = p.credits;
    w.engine->RunFrames(3);
    EXPECT_EQ(p.level, last);
    EXPECT_EQ(p.experience, 5000);
    EXPECT_EQ(p.credits, credits);
    EXPECT_FLOAT_EQ(ExperienceFill(w), 1.0f);
}

// A table whose last row still asks for experience has no level to give: the hero stays, keeps what
// he earned, is paid nothing twice, and it is said once.
TEST(PlayerUI, ATableWithoutTheNextRowKeepsTheLevelAndSaysSoOnce) {
    ProgressWorld w;
    Player& p = *w.player;
    p.korvanLevel.resize(2);
    p.level = 2;
    p.xpNextLevel = p.korvanLevel[1].xpNextLevel;
    p.experience = 900;
    const int credits = p.credits;
    engine::LogCapture log;
    w.engine->RunFrames(4);
    EXPECT_EQ(p.level, 2);
    EXPECT_EQ(p.experience, 900);
    EXPECT_EQ(p.credits, credits);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "level 3 has no row in the level table"), 1);
    EXPECT_FLOAT_EQ(ExperienceFill(w), 1.0f);
}

}  // namespace
