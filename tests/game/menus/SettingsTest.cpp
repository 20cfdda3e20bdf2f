// The shipped settings panel: its switches and volume sliders reach the sound service and the
// preferences, closing it saves and returns to the screen that was open, and the debug unlock acts
// only while debug is on.
#include "game/menus/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/presentation/AudioManager.h"
#include "tests/game/menus/MenuTestWorld.h"

namespace {

using engine::Preferences;
using menutest::Active;
using menutest::MenuWorld;

struct Panel : MenuWorld {
    game::Settings* settings = game::Settings::Instance();
    game::AudioManager* audio = game::AudioManager::Instance();

    Panel() {
        Preferences::SetInt("MusicAudio", 1);
        Preferences::SetFloat("MusicVolume", 100);
        audio->LoadAudioSettings();
        menu->ShowSettings();
        Recorder().Clear();
    }
    // A button of the panel by its object's name, pressed as the player presses it.
    bool Press(const std::string& name) {
        engine::Transform* t = settings->settingsObj->transform()->Find(name);
        return t && Tap(t->gameObject());
    }
    std::string Shown(const engine::Ref<engine::Text>& label) const { return label->text; }
};

TEST(Settings, TheMusicSwitchAndSliderAreHeardAndKept) {
    Panel w;
    ASSERT_TRUE(Active(w.settings->settingsObj));
    w.settings->musicSlider->SetValue(80);
    EXPECT_EQ(w.Shown(w.settings->musicPercentage), "80%");
    EXPECT_FLOAT_EQ(w.audio->musicAudioSource->volume, 0.8f);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 100);  // stored when the panel closes

    ASSERT_TRUE(w.Press("MusicOn"));  // switched off
    EXPECT_TRUE(Active(w.settings->musicOffObject));
    EXPECT_FALSE(Active(w.settings->musicOnObject));
    EXPECT_FALSE(w.audio->musicAudioSource->enabled());
    EXPECT_EQ(Preferences::GetInt("MusicAudio"), 0);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 80);
    EXPECT_EQ(w.settings->musicSlider->value(), 0);
    ASSERT_TRUE(w.Press("MusicOff"));  // and on again, at its level
    EXPECT_TRUE(w.audio->musicAudioSource->enabled());
    EXPECT_EQ(w.Shown(w.settings->musicPercentage), "80%");
    EXPECT_EQ(Preferences::GetInt("MusicAudio"), 1);
    const auto clips = w.Clips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), w.audio->generalSelect), 2);  // each switch

    w.settings->musicSlider->SetValue(90);
    ASSERT_TRUE(w.Press("CloseButton"));
    EXPECT_FALSE(Active(w.settings->settingsObj));
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 90);
    EXPECT_TRUE(Active(w.menu->korvanStatsObjects.front()));  // back on the home screen
}

// Effects switched off, then their slider moved: they come back at the level they had.
TEST(Settings, MovingTheSliderWhileTheEffectsAreOffBringsThemBackAtTheirLevel) {
    Panel w;
    w.settings->sfxSlider->SetValue(90);
    ASSERT_TRUE(w.Press("SFXOn"));
    EXPECT_FALSE(w.audio->sfxAudioSource->enabled());
    EXPECT_EQ(Preferences::GetInt("SFXAudio"), 0);
    EXPECT_EQ(w.Shown(w.settings->sfxPercentage), "0%");
    w.settings->sfxSlider->SetValue(40);
    EXPECT_TRUE(w.audio->sfxAudioSource->enabled());
    EXPECT_EQ(Preferences::GetInt("SFXAudio"), 1);
    EXPECT_EQ(w.Shown(w.settings->sfxPercentage), "90%");
    EXPECT_TRUE(Active(w.settings->sfxOnObject));
}

TEST(Settings, UnlockingEveryCardIsADebugControl) {
    Panel w;
    game::CardDatabase* cards = game::CardDatabase::Instance();
    const auto locked = [&] {
        return std::count_if(cards->cards.begin(), cards->cards.end(), [](const auto& c) { return !c->isUnlocked; });
    };
    const long before = locked();
    ASSERT_GT(before, 0);
    std::vector<std::shared_ptr<game::BaseCard>> wereLocked;
    for (const auto& card : cards->cards)
        if (!card->isUnlocked) wereLocked.push_back(card);
    engine::LogCapture log;
    w.settings->UnlockAllCards();
    EXPECT_EQ(locked(), before);
    EXPECT_TRUE(log.Contains("debug is off"));

    game::DebugManager::Instance()->debug = true;
    w.settings->UnlockAllCards();
    EXPECT_EQ(locked(), 0);
    for (const auto& card : wereLocked) EXPECT_EQ(card->quantityInInventory, 1) << card->id;
    EXPECT_EQ(w.settings->cardCollection, cards->cards);
    w.settings->UnlockAllCards();  // nothing left to unlock: it still saves
    EXPECT_TRUE(log.Contains("Save successful"));
}

}  // namespace
