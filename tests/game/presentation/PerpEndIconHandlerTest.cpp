#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/presentation/PerpEndIconHandler.h"
#include "tests/support/FightWorld.h"

using namespace game;
using testsupport::FightWorld;
using Display = void (PerpEndIconHandler::*)(PerpManager*);

namespace {

// Two perps apart, and the handler's three sets of two icons each, hidden under a parent placed away
// from the fight as the encounter scene has them.
struct IconWorld {
    FightWorld w;
    PerpEndIconHandler* handler = nullptr;
    std::vector<PerpManager*> perps;

    IconWorld() {
        auto* root = engine::GameObject::Create("PerpEndIcons");
        root->transform()->SetPosition({0, -500, 0});
        handler = root->AddComponent<PerpEndIconHandler>();
        for (auto* set : Sets())
            for (int i = 0; i < 2; ++i) {
                auto* icon = engine::GameObject::Create("Icon" + std::to_string(i));
                icon->transform()->SetParent(root->transform(), false);
                icon->SetActive(false);
                set->emplace_back(icon->AddComponent<PerpEndIcon>());
            }
        for (int i = 0; i < 2; ++i) {
            perps.push_back(w.AddPerp(50, 0));
            perps.back()->transform()->SetPosition({-3.0f + 6.0f * static_cast<float>(i), 0, 20});
        }
        w.engine->RunFrame();
    }
    std::vector<PerpEndIconHandler::Icons*> Sets() {
        return {&handler->arresstedIcons, &handler->deadIcons, &handler->surrenderIcons};
    }
    // The shown icons, as "set:index".
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        const auto sets = Sets();
        for (size_t s = 0; s < sets.size(); ++s)
            for (size_t i = 0; i < sets[s]->size(); ++i)
                if ((*sets[s])[i]->gameObject()->activeSelf())
                    shown.push_back(std::to_string(s) + ":" + std::to_string(i));
        return shown;
    }
};

// Each end a perp meets shows that set's icon for that perp only, over the perp by the offsets.
TEST(PerpEndIconHandler, EachEndShowsItsOwnIconOverItsPerp) {
    const struct {
        Display display;
        int perp;
        std::string shown;
    } rows[] = {{&PerpEndIconHandler::DisplayArresstedIcon, 0, "0:0"},
                {&PerpEndIconHandler::DisplayDeadIcon, 1, "1:1"},
                {&PerpEndIconHandler::DisplaySurrenderIcon, 1, "2:1"}};
    for (const auto& r : rows) {
        IconWorld iw;
        PerpManager* perp = iw.perps[static_cast<size_t>(r.perp)];
        (iw.handler->*r.display)(perp);
        EXPECT_EQ(iw.Shown(), std::vector<std::string>{r.shown});
        const auto& icon = (*iw.Sets()[static_cast<size_t>(r.shown[0] - '0')])[static_cast<size_t>(r.perp)];
        const engine::Vector3 at = icon->transform()->position();
        const engine::Vector3 over = perp->transform()->position();
        EXPECT_FLOAT_EQ(at.x, over.x) << r.shown;
        EXPECT_FLOAT_EQ(at.y, over.y + 4.5f) << r.shown;
        EXPECT_FLOAT_EQ(at.z, over.z - 0.25f) << r.shown;
        EXPECT_EQ(icon->assignedPerp.Get(), perp) << r.shown;
    }
}

// A perp without an icon of its own is told and shows none.
TEST(PerpEndIconHandler, APerpBeyondTheIconsShowsNone) {
    IconWorld iw;
    PerpManager* third = iw.w.AddPerp(50, 0);
    engine::LogCapture log;
    iw.handler->DisplayDeadIcon(third);
    EXPECT_TRUE(iw.Shown().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no icon for perp 2"));
}

// Hidden, then shown again: every icon of the three sets shows, the displayed ones where they were; the
// fight's reset hides every one at its parent's origin.
TEST(PerpEndIconHandler, HiddenIconsComeBackAndTheResetHidesAllAtTheOrigin) {
    IconWorld iw;
    iw.handler->DisplayArresstedIcon(iw.perps[0]);
    iw.handler->DisplaySurrenderIcon(iw.perps[1]);
    const engine::Vector3 arrestedAt = iw.handler->arresstedIcons[0]->transform()->position();
    iw.handler->HideRemainingIcons();
    EXPECT_TRUE(iw.Shown().empty());
    iw.handler->ShowRemainingIcons();
    EXPECT_EQ(iw.Shown(), (std::vector<std::string>{"0:0", "0:1", "1:0", "1:1", "2:0", "2:1"}));
    EXPECT_FLOAT_EQ(iw.handler->arresstedIcons[0]->transform()->position().x, arrestedAt.x);
    iw.handler->ResetAllIcons();
    EXPECT_TRUE(iw.Shown().empty());
    for (auto* set : iw.Sets())
        for (const auto& icon : *set) {
            const engine::Vector3 local = icon->transform()->localPosition;
            EXPECT_FLOAT_EQ(local.x, 0);
            EXPECT_FLOAT_EQ(local.y, 0);
            EXPECT_FLOAT_EQ(local.z, 0);
            EXPECT_FLOAT_EQ(icon->transform()->position().y, -500);
        }
}

}  // namespace
