/*
 * Checks lookups over atlas tables: by name within one table, by wearer in the instance table, and
 * by an ID that combines table and atlas. Two tables are live at once, so each lookup shows
 * whether it stays in one table or reaches the others. Disabling a table takes it out of the ID
 * lookup and the list until it is enabled again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/scene/World.h"
#include "game/presentation/PerpAtlasDatabase.h"

using namespace engine;
using namespace game;

namespace {

std::shared_ptr<AtlasAttachmentElements> Element(const char* region, const char* slot,
                                                 std::vector<PerpType> wearers) {
    auto e = std::make_shared<AtlasAttachmentElements>();
    e->region = region;
    e->slot = slot;
    e->applicablePerps = std::move(wearers);
    return e;
}

std::shared_ptr<BasePerpAtlas> Atlas(int id, const char* name,
                                     std::vector<std::shared_ptr<AtlasAttachmentElements>> elements) {
    auto a = std::make_shared<BasePerpAtlas>();
    a->id = id;
    a->mainAtlas = name;
    a->attachments = std::move(elements);
    return a;
}

TEST(PerpAtlasDatabase, FindsAtlasesByNameAndRegionsByWearer) {
    Engine e;
    EXPECT_TRUE(PerpAtlasDatabase::GetItemsByPerpType(PerpType::StandardPunk).empty());  // no table

    // Lists the same wearer twice on purpose, to show that results are not made unique.
    auto mohawk = Element("head_punk_01", "head", {PerpType::StandardPunk, PerpType::StandardPunk});
    auto vest = Element("torso_vest_01", "torso", {PerpType::StandardGeneric, PerpType::StandardPunk});
    auto plate = Element("torso_plate_01", "torso", {PerpType::StandardCyborg});
    auto standard = Atlas(0, "PerpAtlasStandard", {mohawk, vest});
    auto cyborg = Atlas(1, "PerpAtlasCyborg", {plate});
    // Shares its name with the first atlas but is a separate object, so the name lookup below also
    // proves that the earlier entry wins.
    auto sameName = Atlas(2, "PerpAtlasStandard", {});
    auto* main = GameObject::Create("atlases")->AddComponent<PerpAtlasDatabase>();
    main->basePerpAtlas = {standard, cyborg, sameName};
    auto* extra = GameObject::Create("extra")->AddComponent<PerpAtlasDatabase>();
    extra->databaseID = 2;
    extra->basePerpAtlas = {
        Atlas(0, "PerpAtlasExtra", {Element("head_x", "head", {PerpType::StandardPunk})})};

    // Shared pointers compare by address, so this demands the very same atlas, not an equal one.
    EXPECT_EQ(main->FindByName("PerpAtlasStandard"), standard);
    EXPECT_EQ(main->FindByName("PerpAtlasExtra"), nullptr);  // this table's atlases only
    // Listed twice, found twice; only the instance table is searched.
    EXPECT_EQ(PerpAtlasDatabase::GetItemsByPerpType(PerpType::StandardPunk),
              (std::vector{mohawk, mohawk, vest}));
    EXPECT_EQ(PerpAtlasDatabase::GetItemsByPerpType(PerpType::StandardCyborg), (std::vector{plate}));
    // The table's databaseID sits above the low 16 bits and the atlas id within them: table 2,
    // atlas 0 gives 131072.
    EXPECT_EQ(PerpAtlasDatabase::FindByID((2 << 16) | 0), extra->basePerpAtlas[0]);
    EXPECT_EQ(PerpAtlasDatabase::FindItemID(cyborg), 1);

    // Takes effect at once, with no frame run in between; the count drops from 2 to 1.
    extra->SetEnabled(false);
    EXPECT_EQ(PerpAtlasDatabase::FindByID((2 << 16) | 0), nullptr);
    EXPECT_EQ(PerpAtlasDatabase::list().size(), 1u);
    extra->SetEnabled(true);
    EXPECT_EQ(PerpAtlasDatabase::list().size(), 2u);
}

}  // namespace
