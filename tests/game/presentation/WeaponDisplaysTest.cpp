#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Mathf.h"
#include "game/presentation/ModelAnimationController.h"
#include "game/presentation/RotateMK1Needle.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using Setting = WeaponSelectionState;
using Lights = std::vector<engine::Ref<engine::GameObject>>;

namespace {

// The shipped first-person model, with every light of both weapons lit, as a card before left them.
struct DisplayWorld {
    FightWorld w;
    ModelAnimationController* fps = nullptr;

    DisplayWorld() {
        fps = w.AddHeroModels();
        for (const Lights* row : {&fps->mk2PellatorLights, &fps->arbitratorLightsLeft, &fps->arbitratorLightsRight})
            for (const auto& light : *row) light->SetActive(true);
        w.engine->RunFrame();
    }
    static std::string Lit(const Lights& row) {
        std::string lit;
        for (const auto& light : row) lit += light->activeSelf() ? '*' : '.';
        return lit;
    }
};

// Settings one to five light that many lights, from the first; any other setting leaves the row as it
// was. The sidearm's row waits for its ready hook; the shotgun's waits 0.8 s and nothing else.
TEST(WeaponDisplays, EachSettingLightsItsCountOfLights) {
    const struct {
        Setting setting;
        int lit;  // -1: the row is left as it was
    } rows[] = {{Setting::FirstSetting, 1},  {Setting::ThirdSetting, 3}, {Setting::FifthSetting, 5},
                {Setting::SixthSetting, -1}, {Setting::NotSet, -1}};
    for (const auto& r : rows) {
        DisplayWorld d;
        ModelAnimationController& m = *d.fps;
        ASSERT_GE(m.mk2PellatorLights.size(), 5u);
        const std::string all(m.mk2PellatorLights.size(), '*');
        const auto expect = [&](size_t size) {
            return r.lit < 0 ? std::string(size, '*')
                             : std::string(static_cast<size_t>(r.lit), '*') +
                                   std::string(size - static_cast<size_t>(r.lit), '.');
        };
        const int n = static_cast<int>(r.setting);
        m.SetStradonMk2Lights(r.setting);
        m.SetArbitratorLights(r.setting);
        d.w.engine->RunFor(0.5);
        EXPECT_EQ(DisplayWorld::Lit(m.mk2PellatorLights), all) << n << ": the sidearm waits for its hook";
        d.w.engine->RunFor(0.6);
        EXPECT_EQ(DisplayWorld::Lit(m.arbitratorLightsLeft), expect(m.arbitratorLightsLeft.size())) << n;
        EXPECT_EQ(DisplayWorld::Lit(m.arbitratorLightsRight).substr(0, m.arbitratorLightsLeft.size()),
                  expect(m.arbitratorLightsLeft.size()))
            << n;
        EXPECT_EQ(DisplayWorld::Lit(m.mk2PellatorLights), all) << n;
        m.SetReadyForLightChanges();
        d.w.engine->RunFor(0.5);
        EXPECT_EQ(DisplayWorld::Lit(m.mk2PellatorLights), expect(m.mk2PellatorLights.size())) << n;
        // A routine that ran clears the hook's flag; none ran, it stays.
        EXPECT_EQ(m.readyForLightChanges, r.lit < 0) << n;
    }
}

// The same setting again runs nothing; after a card without one, it runs again.
TEST(WeaponDisplays, ASettingRunsAgainOnlyAfterAChange) {
    DisplayWorld d;
    ModelAnimationController& m = *d.fps;
    const auto runOnce = [&](Setting s) {
        for (const auto& light : m.mk2PellatorLights) light->SetActive(true);
        m.SetStradonMk2Lights(s);
        m.SetReadyForLightChanges();
        d.w.engine->RunFor(0.5);
        m.readyForLightChanges = false;
        return DisplayWorld::Lit(m.mk2PellatorLights).substr(0, 3);
    };
    EXPECT_EQ(runOnce(Setting::SecondSetting), "**.");
    EXPECT_EQ(runOnce(Setting::SecondSetting), "***");
    runOnce(Setting::NotSet);
    EXPECT_EQ(runOnce(Setting::SecondSetting), "**.");
}

// With the sidearm in the hand, the needle waits for its hook, then eases toward the marker of its setting, ever nearer; a setting
// beyond the six markers leaves its target as it was.
TEST(WeaponDisplays, TheNeedleEasesTowardItsSettingsMarker) {
    DisplayWorld d;
    ModelAnimationController& m = *d.fps;
    // The sidearm is in the hand, as its stance shows it, before the needle can be reached.
    m.mk1Pellator->SetActive(true);
    d.w.engine->RunFrame();
    RotateMK1Needle* needle = RotateMK1Needle::Instance();
    ASSERT_NE(needle, nullptr);
    m.SetStradonMk1Needle(Setting::SixthSetting);
    d.w.engine->RunFor(0.5);
    EXPECT_FALSE(needle->to);
    m.SetReadyForNeedleChanges();
    d.w.engine->RunFrame();
    ASSERT_EQ(needle->to.Get(), needle->shot6.Get());
    float last = engine::Mathf::Angle(needle->transform()->rotation(), needle->shot6->rotation());
    EXPECT_GT(last, 1.0f);
    for (int second = 0; second < 3; ++second) {
        d.w.engine->RunFor(1);
        const float now = engine::Mathf::Angle(needle->transform()->rotation(), needle->shot6->rotation());
        EXPECT_LT(now, last) << second;
        last = now;
    }
    m.SetStradonMk1Needle(Setting::SeventhSetting);
    d.w.engine->RunFrame();
    EXPECT_EQ(needle->to.Get(), needle->shot6.Get());
    m.SetStradonMk1Needle(Setting::FirstSetting);
    d.w.engine->RunFrame();
    EXPECT_EQ(needle->to.Get(), needle->shot1.Get());
}

}  // namespace
