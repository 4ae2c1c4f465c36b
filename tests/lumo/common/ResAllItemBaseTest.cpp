/*
 * Checks which pieces an item icon is built from, in which order, and how the finished icons look.
 * ResAllItemBase picks an icon type from the item id, reads the item's record from the tables, and
 * stacks pictures from the hook atlases with resource pictures that load later through a
 * ResTexturePool. The setup supplies all of these sources. Most tests describe the stacked pieces
 * as text right after creation, without waiting for loads; the golden test waits for the pool and
 * draws everything once.
 */
#include <map>

#include <gtest/gtest.h>

#include "AtlasFixtures.h"
#include "DatFixtures.h"
#include "EngineFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/image/ItemIconHooks.h"
#include "lumo/common/image/ResAllItemBase.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/common/image/ResTexturePoolItem.h"
#include "lumo/common/image/ResTextureImageBase.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"
#include "support/GoldenImage.h"
#include "support/ManualLoop.h"

using common_test::json;
using common_test::Region;
using lumo::common::image::ItemIconHooks;
using lumo::common::image::ResAllItemBase;
using lumo::common::image::ResTexturePool;
using runtime::Ref;

namespace {

// Builds an atlas from generated CTF bytes and XML without touching the disk, so it is ready at
// once, unlike the resource pictures.
Ref<engine::textures::TextureAtlas> memoryAtlas(const std::vector<Region>& regions)
{
    auto files = common_test::makeAtlas(regions);
    auto bytes = runtime::make<runtime::utils::ByteArray>(std::vector<uint8_t>(files.ctf.begin(), files.ctf.end()));
    auto texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
    return runtime::make<engine::textures::TextureAtlas>(texture, runtime::xml::XML::parse(files.xml));
}

class ResAllItemBaseTest : public common_test::EngineTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, which starts the engine with this size; the golden picture
        // needs room for four rows and columns of icons.
        stageWidth = 400;
        stageHeight = 400;
        EngineTest::SetUp();
        std::vector<Region> iconRegions;
        uint32_t heads[] = { 0xFF888888, 0xFF33AA33, 0xFF3366DD, 0xFFAA33CC, 0xFFDDAA22 };
        // The plates run from head_1 to head_5 and the colours from index 0, hence i - 1. Each has
        // its own colour, so a wrong plate also shows in the golden picture.
        for (int i = 1; i <= 5; ++i)
            iconRegions.push_back({ "head_" + std::to_string(i), 60, 60, heads[i - 1] });
        for (Region r : std::vector<Region> { { "icon_item", 52, 52, 0xFF553311 }, { "icon_libao", 40, 40, 0xFFCC2222 },
                 { "yinbi", 40, 40, 0xFFCCCCCC }, { "yuanbao", 40, 40, 0xFFFFCC00 }, { "mask_suipian", 56, 56, 0x66000000 },
                 { "keying_mask", 48, 48, 0x44FFFFFF }, { "keying_aoe_icon", 14, 14, 0xFFFF00FF },
                 { "stone_lanse", 60, 20, 0xFF2244FF }, { "stone_heise", 60, 20, 0xFF111111 } })
            iconRegions.push_back(r);
        atlases["ui_icon"] = memoryAtlas(iconRegions);
        atlases["ui_role_head"] = memoryAtlas({ { "role_head_1", 52, 52, 0xFF226688 }, { "role_head_2", 52, 52, 0xFF882266 } });
        atlases["ui_equip_icon"] = memoryAtlas({ { "equip_3_1", 52, 52, 0xFF446644 }, { "equip_3_2", 52, 52, 0xFF664444 } });
        // The hooks look up the atlas when they are called, not now. They are static and set anew
        // for each test, so a test may clear one of them.
        ItemIconHooks::atlasIcon = [this] { return atlases["ui_icon"]; };
        ItemIconHooks::atlasHead = [this] { return atlases["ui_role_head"]; };
        ItemIconHooks::atlasEquip = [this] { return atlases["ui_equip_icon"]; };
        // Both roles have a face but differ in aptitude and gender, so that head_4 with
        // role_head_2 and head_1 with role_head_1 are both covered.
        ItemIconHooks::roleDats = [] { return json(R"({"10000001":{"apt":4,"gender":25,"face":1003},"10000002":{"apt":1,"gender":11,"face":1004}})"); };
        ItemIconHooks::renDaoCell = [](int32_t, int32_t) { return runtime::make<engine::display::Quad>(50, 50, 0x00AAAA); };

        std::string app = dir / "app";
        // Both items have aptitude 3 and thus the same plate; they differ in the equip picture and
        // in the small icon's file.
        common_test::writeTable(app, "ZhuangBei", json(R"({"22010002":{"aptitude":3,"smallIcon":{"texture":"e2"}},
            "22010003":{"aptitude":3,"smallIcon":{"texture":"e3"}}})"));
        common_test::writeTable(app, "Skill", json(R"({"21010001":{"aptitude":2,"smallIcon":{"texture":"sk"}}})"));
        common_test::writeTable(app, "Face", json(R"({"1003":{"icon":{"texture":"face3"}},"1004":{"icon":{"texture":"face4"}}})"));
        common_test::writeTable(app, "FuZhu", json(R"({"24000001":{"smallIcon":{"texture":"fz"}}})"));
        // "AVD" is a known attribute and "ODD" is not, to reach both a matching plate and the
        // fallback.
        common_test::writeTable(app, "Stone", json(R"({"items":{"27000001":{"attrType":"AVD","icon":{"texture":"gem"}},
            "27000002":{"attrType":"ODD","icon":{"texture":"gem"}}}})"));
        common_test::writeTable(app, "TuoBen", json(R"({"tuoBen":{"28000001":{"skillId":21010001,"type":"VOLLEY","aptitude":"B"}}})"));
        auto texture = [&](const std::string& path, std::vector<Region> regions) {
            common_test::writeAtlas(dir / ("app/vqResources/texture/" + path), regions);
        };
        // File and region names must match what the picture kinds derive from the id and the
        // record, such as icon_3 for face 1003. Otherwise the picture stays unloaded and is absent
        // from the golden drawing.
        texture("ZhuangBei/smallIcon_1", { { "e2", 40, 40, 0xFF99BBFF } });
        texture("ZhuangBei/smallIcon_2", { { "e3", 40, 40, 0xFFFF9999 } });
        texture("Skill/smallIcon_2", { { "sk", 40, 40, 0xFF66FF66 } });
        texture("Face/icon/icon_3", { { "face3", 44, 44, 0xFFFFDDBB } });
        texture("Face/icon/icon_4", { { "face4", 44, 44, 0xFFEECC99 } });
        texture("FuZhu/smallIcon_1", { { "fz", 36, 36, 0xFF8844FF } });
        texture("Stone/Stone_27000001", { { "gem", 30, 30, 0xFFFFFFFF } });
        // Prepares the way back from a displayed image to its region name. The key is the atlas
        // texture together with the region's x position, so regions of one atlas need different x
        // values; two with the same x would overwrite each other's name.
        for (auto& [name, atlas] : atlases) {
            for (const std::string& region : atlas->getNames()) {
                auto sub = std::dynamic_pointer_cast<engine::textures::SubTexture>(atlas->getTexture(region));
                names[{ atlas->texture().get(), sub->clipping().x }] = region;
            }
        }
    }

    // The pieces of an icon, in stacking order: region names, kind names of resource
    // pictures, and the plate group as "plate:<region>+<kind>".
    std::vector<std::string> pieces(const Ref<engine::display::Sprite>& box)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < box->numChildren(); ++i)
            out.push_back(describe(box->getChildAt(i)));
        return out;
    }
    // Names one piece and works through groups by calling itself. "(n)" marks an image that takes
    // no touches, "?" one whose region is not in the names map, and whatever is neither image nor
    // sprite counts as "quad".
    std::string describe(const Ref<engine::display::DisplayObject>& piece)
    {
        if (auto image = std::dynamic_pointer_cast<engine::display::Image>(piece)) {
            auto sub = std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture());
            auto it = sub ? names.find({ sub->parent().get(), sub->clipping().x }) : names.end();
            return (it == names.end() ? "?" : it->second) + (image->touchable() ? "" : "(n)");
        }
        if (auto holder = std::dynamic_pointer_cast<engine::display::Sprite>(piece)) {
            // Tested before the group case: a resource picture is a sprite too, and would
            // otherwise be described by its children, which depend on whether it has loaded.
            if (dynamic_cast<lumo::common::image::ResTextureImageBase*>(holder.get()))
                return runtime::shortClassName(*holder);
            std::string s = "plate:";
            for (int32_t i = 0; i < holder->numChildren(); ++i)
                s += (i ? "+" : "") + describe(holder->getChildAt(i));
            return s;
        }
        return "quad";
    }

    std::map<std::string, Ref<engine::textures::TextureAtlas>> atlases;
    // Filled at the end of SetUp; the pointer only tells the atlases apart and keeps nothing
    // alive, which the atlases map does.
    std::map<std::pair<const void*, double>, std::string> names;
};

TEST_F(ResAllItemBaseTest, IconTypesFollowTheItemKind)
{
    // Type 4 is also the answer for ids without a type of their own, such as 15000001, which has
    // no kind, and the currency id -1.
    struct Case {
        int32_t id;
        int32_t type;
    } cases[] = { { 22010001, 0 }, { 21010001, 1 }, { 12010001, 1 }, { 10000001, 2 }, { 24000001, 4 }, { 25000001, 4 },
        { 15000001, 4 }, { -1, 4 }, { 23000001, 5 }, { 11000001, 10 }, { 13010001, 11 }, { 26000001, 12 },
        { 27000001, 13 }, { 28000001, 14 }, { 14000001, 15 } };
    for (const Case& c : cases)
        EXPECT_EQ(ResAllItemBase::getIconType(c.id), c.type) << c.id;
    EXPECT_EQ(ResAllItemBase::getAttrType("AVD"), "stone_lanse");
    EXPECT_EQ(ResAllItemBase::getAttrType("HP"), "stone_hongse");
    EXPECT_EQ(ResAllItemBase::getAttrType("REFLECT"), "stone_lvse");
    // An unknown attribute gets the plate stone_heise instead of an error.
    EXPECT_EQ(ResAllItemBase::getAttrType("nope"), "stone_heise");
}

TEST_F(ResAllItemBaseTest, PiecesByIconType)
{
    int pool = ResTexturePool::getInstance().addOnePool();
    using V = std::vector<std::string>;
    // The currency ids -1 and -2 ignore the type given, while an ordinary id with type 7 gives
    // nothing. Fragments borrow from the item they belong to: 13010002 shows equipment 22010002
    // under mask_suipian, and 11000001 shows the same pieces as role 10000001. 22010009 has no
    // record, so both it and its fragment 13010009 stay empty. With type 3 the id is a face id
    // itself.
    struct Case {
        int32_t id;
        int32_t type;
        V expected;
    } cases[] = {
        { -2, 7, { "head_5", "icon_item", "yinbi(n)" } },
        { -1, 0, { "head_5", "icon_item", "yuanbao(n)" } },
        { 22010002, 0, { "head_3", "equip_3_1", "RIItemSmallIcon" } },
        { 22010003, 0, { "head_3", "equip_3_2", "RIItemSmallIcon" } },
        { 22010009, 0, {} },
        { 21010001, 1, { "head_2", "RISkillSmallIcon" } },
        { 12010001, 1, { "head_2", "RISkillSmallIcon", "mask_suipian" } },
        { 10000001, 2, { "head_4", "role_head_2", "RIFaceIcon" } },
        { 10000002, 2, { "head_1", "role_head_1", "RIFaceIcon" } },
        { 1003, 3, { "RIFaceIcon" } },
        { 24000001, 4, { "head_5", "icon_item", "RIItemSmallIcon" } },
        { 23000001, 5, { "head_5", "icon_item", "icon_libao" } },
        { 11000001, 10, { "head_4", "role_head_2", "RIFaceIcon" } },
        { 13010002, 11, { "head_3", "icon_item", "RIItemSmallIcon", "mask_suipian" } },
        { 13010009, 11, {} },
        { 26000001, 12, { "quad" } },
        { 27000001, 13, { "plate:stone_lanse(n)+RIStoneIcon" } },
        { 27000002, 13, { "plate:stone_heise(n)+RIStoneIcon" } },
        { 28000001, 14, { "head_2(n)", "RISkillSmallIcon", "keying_mask", "keying_aoe_icon(n)" } },
        { 14000001, 15, { "head_2(n)", "RISkillSmallIcon", "keying_mask(n)", "keying_aoe_icon(n)", "mask_suipian(n)" } },
        { 22010002, 7, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(pieces(ResAllItemBase::addItemIcon(c.id, pool, c.type)), c.expected) << c.id << " type " << c.type;
}

TEST_F(ResAllItemBaseTest, BadgeSitsAtTheTopRight)
{
    auto box = ResAllItemBase::addItemIcon(28000001, 0, 14);
    // Index 3 is the fourth piece of a type 14 icon, keying_aoe_icon. An x above 30 puts it in the
    // right half of the plate, which is 60 wide.
    auto badge = box->getChildAt(3);
    EXPECT_DOUBLE_EQ(badge->y(), 4);
    EXPECT_GT(badge->x(), 30);
}

TEST_F(ResAllItemBaseTest, MissingTableGivesAnEmptyIcon)
{
    // The setup writes no TeShu table, so reading the record fails; the caller still gets a box,
    // only without pieces.
    EXPECT_EQ(ResAllItemBase::addItemIcon(25000001, 0, 0)->numChildren(), 0);
    // A type 5 icon takes all of its pieces from this atlas, so nothing is left to show without
    // it.
    ItemIconHooks::atlasIcon = nullptr;
    EXPECT_EQ(pieces(ResAllItemBase::addItemIcon(23000001, 0, 5)), std::vector<std::string> {});
}

TEST_F(ResAllItemBaseTest, ItemIconsGolden)
{
    int pool = ResTexturePool::getInstance().addOnePool();
    struct Cell {
        int32_t id;
        int32_t type;
    } cells[] = { { -2, 0 }, { -1, 0 }, { 22010002, 0 }, { 21010001, 1 }, { 10000001, 2 }, { 1003, 3 }, { 24000001, 4 },
        { 23000001, 5 }, { 11000001, 10 }, { 13010002, 11 }, { 26000001, 12 }, { 27000001, 13 }, { 28000001, 14 },
        { 14000001, 15 } };
    auto& root = *engine->stage();
    int i = 0;
    for (const Cell& c : cells) {
        auto box = ResAllItemBase::addItemIcon(c.id, pool, c.type);
        // Four icons in a row, 96 apart, starting at 24. The last one, i = 13, falls in column 1
        // of row 3 and so lands at x 120, y 312.
        box->setX(24 + (i % 4) * 96);
        box->setY(24 + (i / 4) * 96);
        root.addChild(box);
        ++i;
    }
    // The pool item is held so that its loading state can be watched. Resource pictures fill in
    // only as the loop advances, so drawing earlier would leave them out of the picture.
    auto poolItem = ResTexturePool::getInstance().getPoolByIndex(pool);
    ASSERT_TRUE(testing_support::advanceUntil([&] { return !poolItem->loading(); }, 1, 5000));
    drawStage();
    // Starts out transparent, so areas that no icon covers do not add a background of their own.
    auto picture = runtime::make<runtime::display::BitmapData>(stageWidth, stageHeight, true, 0);
    engine->context()->drawToBitmapData(*picture);
    EXPECT_EQ(testing_support::compareWithGolden(*picture, "lumo/golden/item_icons.png", 4), "");
}

}
