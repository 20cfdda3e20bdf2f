/*
 * Checks the asset table: loading it from a file or from text, looking up clips, sprites, atlases
 * and materials by name, and what is logged when something is wrong. The fixture holds an engine,
 * and the tests reach that engine's table through Assets::Current(). Most tests load a small JSON
 * text first and then query it, while a LogCapture opened just before the calls of interest
 * records their messages. A load either replaces the table and its source label or fails and
 * leaves both as they were.
 */
#include "engine/render/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

// Holds one or two entries of each kind. Blip has length 0, the smallest length a clip may have,
// and one region name starts with a digit, so names need not look like identifiers.
constexpr const char* kFixture = R"({
  "clips": [{"name": "Rain", "length": 30.5}, {"name": "Blip", "length": 0}],
  "sprites": ["CardBack"],
  "atlases": [{"name": "PerpAtlas", "regions": ["head_01", "1pixel_empty_slot"]}],
  "materials": [{"name": "Alley", "color": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1},
                 "textures": [{"name": "_MainTex", "texture": "AlleyNight", "offset": {"x": 0.5, "y": 0}}]}]
})";

struct AssetsTest : ::testing::Test {
    // Built before each test body, so Assets::Current() has an engine to answer for and changes
    // made by one test do not reach the next.
    Engine engine;
    std::string WriteFixture(const std::string& name, const std::string& text) {
        std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and so cannot
        // be used in a function that returns a string.
        EXPECT_TRUE(File::WriteAllText(path, text));
        return path;
    }
};

TEST_F(AssetsTest, ShippedFileLoadsCleanly) {
    // Opened before the first lookup, so a complaint raised while finding the clip would be caught
    // by the empty check at the end.
    LogCapture log;
    auto clip = Assets::Current().FindClip("MainMenuMusic");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length, 0);
    EXPECT_EQ(Assets::Current().SourceLabel(), engine.GetOptions().contentDir + "/assets.json");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AssetsTest, FileGivesEveryKindOfAsset) {
    auto& assets = Assets::Current();
    ASSERT_TRUE(assets.LoadFile(WriteFixture("assets.json", kFixture)));
    auto rain = assets.FindClip("Rain");
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->name, "Rain");
    EXPECT_FLOAT_EQ(rain->length, 30.5f);
    EXPECT_EQ(assets.FindClip("Rain"), rain);  // one shared clip per name
    EXPECT_EQ(assets.FindClip("Blip")->length, 0);
    EXPECT_TRUE(assets.HasSprite("CardBack"));
    // Names are compared with their case.
    EXPECT_FALSE(assets.HasSprite("cardback"));
    ASSERT_NE(assets.FindAtlas("PerpAtlas"), nullptr);
    EXPECT_EQ(assets.FindAtlas("PerpAtlas")->size(), 2u);
    EXPECT_TRUE(assets.HasAtlasRegion("PerpAtlas", "1pixel_empty_slot"));
    EXPECT_FALSE(assets.HasAtlasRegion("PerpAtlas", "torso_01"));
    // An unknown atlas answers false just as an unknown region does, so callers need not look for
    // the atlas first.
    EXPECT_FALSE(assets.HasAtlasRegion("Other", "head_01"));
    auto alley = assets.FindMaterial("Alley");
    ASSERT_NE(alley, nullptr);
    EXPECT_EQ(alley->mainTexture(), "AlleyNight");
    // 0.5 has an exact binary form, so plain equality holds after the trip through JSON text.
    EXPECT_EQ(alley->mainTextureOffset().x, 0.5f);
    EXPECT_EQ(alley->color.r, 0.5f);
}

TEST_F(AssetsTest, EachEngineReadsItsOwnAssets) {
    // Changes the material in the fixture engine's table. Once a second engine exists,
    // Assets::Current() answers with that engine's table, where the same name still has its own
    // texture.
    Assets::Current().FindMaterial("FightBackground")->SetMainTexture("Changed");
    Engine other;
    EXPECT_NE(Assets::Current().FindMaterial("FightBackground")->mainTexture(), "Changed");
}

TEST_F(AssetsTest, UnknownNamesAreLoggedOncePerName) {
    auto& assets = Assets::Current();
    ASSERT_TRUE(assets.LoadText(kFixture, "fixture"));
    LogCapture log;
    EXPECT_EQ(assets.FindClip("Gunshot"), nullptr);
    EXPECT_EQ(assets.FindClip("Gunshot"), nullptr);
    EXPECT_EQ(assets.FindMaterial("Gunshot"), nullptr);
    EXPECT_EQ(assets.FindClip(""), nullptr);  // an unassigned clip is silent
    // Four failed lookups give two lines. The repeated clip is not reported again, the empty name
    // is not reported at all, and the material gets its own line because each kind remembers its
    // unknown names separately.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Assets: no audio clip named \"Gunshot\" in fixture");
    EXPECT_EQ(log.Lines()[1].text, "Assets: no material named \"Gunshot\" in fixture");
}

TEST_F(AssetsTest, MalformedFileIsRejectedWithItsPlaceNamed) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message starts with the path of the faulty member, with indexes counted from 0: a
    // second clip reusing the name A is reported at clips[1], not at the first one.
    const Case cases[] = {
        {R"({"clips": [{"name": "A", "length": 1},])", "parse error at line 1"},
        {R"([])", "expected an object, got array"},
        {R"({"clip": []})", "clip: unknown member"},
        {R"({"clips": [{"name": "A", "lenght": 1}]})", "clips[0].lenght: unknown member"},
        {R"({"clips": [{"name": "A"}]})", "clips[0].length: needs the clip's length in seconds"},
        {R"({"clips": [{"name": "A", "length": -2}]})", "clips[0].length: must not be negative"},
        {R"({"clips": [{"name": "A", "length": "long"}]})", "clips[0].length: expected a number, got string"},
        {R"({"clips": [{"length": 1}]})", "clips[0]: needs a name"},
        {R"({"clips": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})",
         "clips[1]: the name \"A\" is used twice"},
        {R"({"sprites": ["X", 3]})", "sprites[1]: expected a string, got number"},
        {R"({"atlases": [{"name": "P", "regions": ["r", "r"]}]})",
         "atlases[0].regions[1]: the name \"r\" is used twice"},
        {R"({"materials": [{"name": "M", "colour": {}}]})", "materials[0].colour: unknown member"},
    };
    auto& assets = Assets::Current();
    // Gives every case something to lose: Rain and the label "fixture" must survive each rejected
    // load.
    ASSERT_TRUE(assets.LoadText(kFixture, "fixture"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for each case, so a message from an earlier case cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_FALSE(assets.LoadText(c.text, "broken.json"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Assets file broken.json: ") + c.message))
            << (log.Lines().empty() ? "" : log.Lines()[0].text);
        // The file is rejected as a whole: what was loaded before stays.
        EXPECT_NE(assets.FindClip("Rain"), nullptr);
        EXPECT_EQ(assets.SourceLabel(), "fixture");
    }
}

TEST_F(AssetsTest, UnreadableFileIsReportedAndNotRetried) {
    LogCapture log;
    const std::string path = ::testing::TempDir() + "/no-such-assets.json";
    EXPECT_FALSE(Assets::Current().LoadFile(path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Assets file " + path + ": cannot be read"));
    // The shipped file is not read in its place.
    EXPECT_EQ(Assets::Current().FindClip("MainMenuMusic"), nullptr);
}

TEST_F(AssetsTest, MaterialsMadeInCodeCanBeAdded) {
    auto& assets = Assets::Current();
    auto glow = std::make_shared<Material>();
    glow->name = "Glow";
    EXPECT_TRUE(assets.AddMaterial(glow));
    // The table hands back the very object that was added, not a copy.
    EXPECT_EQ(assets.FindMaterial("Glow"), glow);
    LogCapture log;
    EXPECT_FALSE(assets.AddMaterial(glow));
    EXPECT_FALSE(assets.AddMaterial(std::make_shared<Material>()));
    EXPECT_FALSE(assets.AddMaterial(nullptr));
    // One error for each refusal: a name already taken, even by the same object, a material
    // without a name, and a null pointer.
    EXPECT_EQ(log.Count(LogLevel::Error, "Assets:"), 3);
}

}  // namespace
