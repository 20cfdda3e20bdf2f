/*
 * Checks how a material stores floats, colors and texture slots under property names. Setters
 * create or replace an entry, getters fall back to a default, and the main texture calls are
 * shorthands for the "_MainTex" slot.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Material, AbsentPropertiesReadAsDefaults) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_Glow"));
    EXPECT_EQ(m.GetFloat("_Glow"), 0);
    EXPECT_EQ(m.GetColor("_Tint"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(m.GetTexture("_MainTex"), "");
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), (Vector2{0, 0}));
    // Scale defaults to one and offset to zero, so an absent slot leaves texture coordinates
    // unchanged.
    EXPECT_EQ(m.GetTextureScale("_MainTex"), (Vector2{1, 1}));
}

TEST(Material, PropertiesAreSetByNameAndReplaced) {
    Material m;
    m.SetFloat("_Glow", 0.5f);
    m.SetFloat("_Glow", 0.75f);
    m.SetColor("_Tint", {0, 1, 0, 1});
    EXPECT_EQ(m.floats.size(), 1u);
    EXPECT_EQ(m.GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(m.GetColor("_Tint"), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(m.HasProperty("_Tint"));
}

TEST(Material, ColorIsTheColorProperty) {
    Material m;
    m.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(m.color, (Color{0.5f, 0.5f, 0.5f, 1}));
    // "_Color" goes to the color member and never into the map, so the two cannot disagree.
    EXPECT_TRUE(m.colors.empty());
    m.color = {1, 0, 0, 1};
    EXPECT_EQ(m.GetColor("_Color"), (Color{1, 0, 0, 1}));
}

TEST(Material, TextureSlotKeepsTextureOffsetAndScaleTogether) {
    Material m;
    m.SetMainTextureOffset({0.25f, 0});  // a slot without a texture yet
    m.SetMainTexture("Rain");
    m.SetTextureScale("_MainTex", {2, 2});
    // Three setters, one slot: none resets what another stored.
    ASSERT_EQ(m.textures.size(), 1u);
    EXPECT_EQ(m.mainTexture(), "Rain");
    EXPECT_EQ(m.mainTextureOffset(), (Vector2{0.25f, 0}));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), (Vector2{2, 2}));
}

}  // namespace
