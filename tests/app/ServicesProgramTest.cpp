// The game's services as the player meets them in the built program: a chapter's double-credits
// advert, watched or closed early, and what the next start finds in the save; the settings panel's
// sound, set by keys on a terminal and kept across a restart; the events a chapter writes to
// events.jsonl.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProgramPlay.h"
#include "tests/support/TerminalScreen.h"

namespace {

using testsupport::ProgramFightPolicy;
using testsupport::ProgramPlay;
using Json = nlohmann::ordered_json;

bool OnTheStoryScreen(const std::string& screen) {
    return screen.find("ZEPHRIN") != std::string::npos && screen.find("[m] Story") != std::string::npos;
}

// The events of the data folder's log, in order, by service and name.
std::vector<Json> Events(const ProgramPlay& play) {
    std::vector<Json> lines;
    std::ifstream in(play.data / "events.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

const Json* Find(const std::vector<Json>& events, const std::string& name, size_t* at = nullptr) {
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i]["name"] == name) {
            if (at) *at = i;
            return &events[i];
        }
    return nullptr;
}

// The first chapter of the first story, from the menu after the tutorial: the double-credits advert
// plays out as the settings say, the chapter is won by the fight policy (started by the advert when it
// rewards, else by its play button), and the credits the next start finds are returned.
struct Chapter {
    ProgramPlay play;
    int before = 0;
    int after = 0;

    explicit Chapter(const std::string& adsOutcome) {
        play.WritePreferences(R"({"int": {"Tutorial": 1, "PostTutorial": 1}})");
        std::ofstream(play.data / "settings.json")
            << R"({"adsOutcome": ")" << adsOutcome << R"(", "attributionDevKey": "program-test-key"})";
    }

    void Play() {
        ASSERT_TRUE(play.Start()) << play.Output();
        ASSERT_TRUE(play.Quit()) << play.Output();
        const std::optional<game::SaveData> first = play.Save();
        ASSERT_TRUE(first);
        before = first->credits;

        ASSERT_TRUE(play.Start()) << play.Output();
        play.Send("press Story");
        ASSERT_TRUE(play.UntilShown("x2 credits advert")) << play.Output();  // once an advert is ready
        play.Send("press x2 credits advert");
        ASSERT_TRUE(play.UntilShown("The advert")) << play.Output();  // it ended, one way or the other
        if (!play.UntilShown("Control to Korvan", 2)) {
            play.Send("press Play");
            ASSERT_TRUE(play.UntilShown("Control to Korvan")) << play.Output();
        }
        ProgramFightPolicy policy(*play.game, 3);
        ASSERT_TRUE(policy.PlayUntil(OnTheStoryScreen, 3000)) << policy.lastScreen;
        ASSERT_TRUE(play.Quit()) << play.Output();

        ASSERT_TRUE(play.Start()) << play.Output();
        ASSERT_TRUE(play.Quit()) << play.Output();
        const std::optional<game::SaveData> next = play.Save();
        ASSERT_TRUE(next);
        after = next->credits;
    }
};

// The same chapter, the same seed and the same keys: the fight pays the same; the advert watched to the
// end doubles what it pays, one closed early does not.
TEST(ServicesProgram, AChaptersDoubleCreditsAdvertPaysTwiceWhenWatchedAndOnceWhenClosedEarly) {
    Chapter watched("reward");
    watched.Play();
    Chapter closed("skip");
    closed.Play();
    const int single = closed.after - closed.before;
    EXPECT_GT(single, 0);
    EXPECT_EQ(watched.after - watched.before, 2 * single);
    EXPECT_NE(closed.play.Log().find("Double rewards video skipped, no reward"), std::string::npos);
    EXPECT_EQ(closed.play.Log().find("Ad watched successfully"), std::string::npos);
    EXPECT_NE(watched.play.Log().find("Ad watched successfully"), std::string::npos);
}

// The advert, then the chapter's entry and end, in order, each with its parameters in order.
TEST(ServicesProgram, AChapterWritesItsEventsInOrder) {
    Chapter chapter("reward");
    chapter.Play();
    const std::vector<Json> events = Events(chapter.play);
    size_t advert = 0, enter = 0, end = 0, social = 0, attribution = 0;
    const Json* x2 = Find(events, "x2 Advert Occured", &advert);
    const Json* entered = Find(events, "Enter Varnel Fight", &enter);
    const Json* ended = Find(events, "End Varnel Fight", &end);
    ASSERT_TRUE(x2 && entered && ended);
    EXPECT_LT(advert, enter);
    EXPECT_LT(enter, end);
    EXPECT_EQ((*x2)["service"], "analytics");
    EXPECT_EQ((*x2)["parameters"],
              Json::parse(R"({"AdLocation": "Chapter Button", "ScenarioName": "ZEPHRIN", "EncounterID": 6,
                              "PlayerLevel": 1})"));
    EXPECT_EQ(Keys((*x2)["parameters"]),
              (std::vector<std::string>{"AdLocation", "ScenarioName", "EncounterID", "PlayerLevel"}));
    for (const Json* fight : {entered, ended}) {
        EXPECT_EQ(Keys((*fight)["parameters"]), (std::vector<std::string>{"EncounterID", "ScenarioName", "Difficulty"}));
        EXPECT_EQ((*fight)["parameters"], Json::parse(R"({"EncounterID": 6, "ScenarioName": "ZEPHRIN", "Difficulty": "Easy"})"));
    }
    // The advert's pair: the social event first, then the attribution event, the key coming from the
    // player's settings file.
    const Json* fb = Find(events, "fb_mobile_content_view", &social);
    const Json* af = Find(events, "af_ad_view", &attribution);
    ASSERT_TRUE(fb && af);
    EXPECT_LT(advert, social);
    EXPECT_LT(social, attribution);
    EXPECT_EQ((*af)["parameters"]["af_content_id"], "varnel_double_credits_advert_complete");
    EXPECT_EQ(Keys((*fb)["parameters"]),
              (std::vector<std::string>{"fb_content_id", "fb_description", "fb_success", "fb_level"}));
    EXPECT_EQ(chapter.play.Log().find("program-test-key"), std::string::npos);  // a secret is never logged
}

// The settings panel on a terminal, key by key as a player presses them: the music two steps down on
// its slider and the effects off; a restart keeps both.
struct SettingsOnATerminal {
    testsupport::TempFolder& temp;
    testsupport::KorvanProcess game;
    testsupport::TerminalScreen screen{80, 24};
    size_t fed = 0;

    explicit SettingsOnATerminal(testsupport::TempFolder& folder)
        : temp(folder),
          game({"--data-dir", (folder.Path() / "data").string(), "--content", KORVAN_CONTENT_DIR, "--seed", "5"},
               {.terminal = true, .user = std::nullopt}) {}
    bool Until(const std::string& text) {
        return game.ReadUntil(
            [&](const std::string& out) {
                screen.Feed(std::string_view(out).substr(fed));
                fed = out.size();
                return screen.Contains(text);
            },
            30);
    }
    // The key a thing shows ("[2] Music volume: 100 %" gives "2").
    std::string KeyOf(const std::string& name) const {
        for (int r = 0; r < 24; ++r) {
            const std::string row = screen.Row(r);
            if (const size_t at = row.find("] " + name); at != std::string::npos) {
                const size_t open = row.rfind('[', at);
                if (open != std::string::npos) return row.substr(open + 1, at - open - 1);
            }
        }
        return "";
    }
    // What is drawn meanwhile is taken in; a player reads the screen before pressing.
    void Settle() {
        game.ReadUntil([&](const std::string& out) {
            screen.Feed(std::string_view(out).substr(fed));
            fed = out.size();
            return false;
        }, 0.3);
    }
    // Past the title to the settings panel.
    bool OpenSettings() {
        if (!Until("Tap to start")) return false;
        game.Write(" ");
        if (!Until("] Settings")) return false;
        Settle();
        game.Write(KeyOf("Settings"));
        return Until("Music volume");
    }
    bool Quit() {
        game.Write("q");
        if (!Until("Quit the game?")) return false;
        game.Write("y");
        return game.Wait() == 0;
    }
};

TEST(ServicesProgram, TheSettingsPanelsSoundIsKeptAcrossARestart) {
    testsupport::TempFolder temp;
    std::filesystem::create_directories(temp.Path() / "data");
    // The sound on at full volume, as the tutorial leaves it.
    std::ofstream(temp.Path() / "data" / "preferences.json")
        << R"({"int": {"Tutorial": 1, "MusicAudio": 1, "SFXAudio": 1}, "float": {"MusicVolume": 100, "SFXVolume": 100}})";
    {
        SettingsOnATerminal t(temp);
        ASSERT_TRUE(t.OpenSettings()) << t.screen.Text();
        ASSERT_TRUE(t.Until("Music volume: 100 %")) << t.screen.Text();
        const std::string slider = t.KeyOf("Music volume");
        ASSERT_FALSE(slider.empty()) << t.screen.Text();
        t.game.Write(slider + "-");
        ASSERT_TRUE(t.Until("Music volume: 90 %")) << t.screen.Text();
        t.game.Write(slider + "-");
        ASSERT_TRUE(t.Until("Music volume: 80 %")) << t.screen.Text();
        t.game.Write(t.KeyOf("Sound effects: on"));
        ASSERT_TRUE(t.Until("Sound effects: off")) << t.screen.Text();
        t.game.Write("\x1b");  // Esc: the panel's close key
        ASSERT_TRUE(t.Until("Judge Korvan")) << t.screen.Text();
        ASSERT_TRUE(t.Quit()) << t.screen.Text();
    }
    SettingsOnATerminal t(temp);
    ASSERT_TRUE(t.OpenSettings()) << t.screen.Text();
    // The screen may arrive in pieces: each line is waited for.
    EXPECT_TRUE(t.Until("Music volume: 80 %")) << t.screen.Text();
    EXPECT_TRUE(t.Until("Sound effects: off")) << t.screen.Text();
    EXPECT_TRUE(t.Until("Music: on")) << t.screen.Text();
    ASSERT_TRUE(t.Quit());
    std::stringstream preferences;
    preferences << std::ifstream(temp.Path() / "data" / "preferences.json").rdbuf();
    const Json saved = Json::parse(preferences.str());
    EXPECT_EQ(saved["float"]["MusicVolume"], 80.0);
    EXPECT_EQ(saved["int"]["MusicAudio"], 1);
    EXPECT_EQ(saved["int"]["SFXAudio"], 0);
}

}  // namespace
