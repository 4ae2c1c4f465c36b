/*
 * Checks the small icons for items, skills, roles, mobs and faces, mostly by which atlas regions
 * they stack and in what order. An icon is built from an id and a picture pool: the id picks the
 * record and the kind, the kind picks the layers, and the pool loads the pictures that are in no
 * atlas. The tests read the layers back by region name, then change count, caption, training or
 * scale and read them again. Two golden pictures at the end cover the pooled pictures, which the
 * layer names leave out.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/FaceCell.h"
#include "lumo/ui/components/ItemCell.h"
#include "lumo/ui/components/ItemIcon.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "lumo/ui/components/MobHeadCell.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/SkillIcon2.h"
#include "lumo/ui/components/TaBenIcon.h"
#include "lumo/ui/components/VQCell.h"
#include "CellPageTest.h"

using lumo::common::Constants;
using lumo::ui::GameUI;
using runtime::Value;
using namespace lumo::ui::components;

namespace {

class CellsIcons : public cells_test::CellPageTest {
protected:
    // The regions a cell's images show, bottom to top (pooled pictures are not atlas images).
    static std::vector<std::string> layers(engine::display::DisplayObjectContainer& cell)
    {
        // Child order is drawing order, so the names come out bottom to top. Texts and pooled
        // pictures have no region name and are skipped, which makes the result shorter than the
        // number of children.
        std::vector<std::string> names;
        for (int32_t i = 0; i < cell.numChildren(); ++i) {
            std::string name = regionOf(cell.getChildAt(i));
            if (!name.empty())
                names.push_back(name);
        }
        return names;
    }
    // Taken when the fixture is constructed, before SetUp() runs. The test framework makes a new
    // fixture for each test, so each asks for a pool of its own, shared by the icons in that test.
    int32_t pool = lumo::common::image::ResTexturePool::getInstance().addOnePool();
};

TEST_F(CellsIcons, ItemIconByKind)
{
    // The expected kind, layers and name for one id. An empty optional stands for an icon that has
    // no name. For example, 10010006 is a role with a backdrop and a head, and 11010006 shows the
    // same two with icon_soul on top.
    struct Case {
        int32_t id;
        const char* type;
        std::vector<std::string> layers;
        std::optional<std::string> name;
    } cases[] = {
        { -1, "YuanBao", { "head_5", "icon_item", "yuanbao_l" }, "元宝" },
        { -2, "YinBi", { "head_5", "icon_item", "yinbi_s" }, "苏兰" },
        { 27010001, "Stone", { "head_5", "icon_item" }, "攻击宝石" },
        { 26010001, "Spirit", { "head_5", "icon_item" }, "金纹贝" },
        { 28010001, "TuoBen", { "head_1", "keying_mask", "keying_hp_icon" }, std::nullopt },
        { 14010002, "TaBenSuiPian", { "head_2", "keying_mask", "mask_suipian", "keying_attack_icon" }, std::nullopt },
        { 10010006, "Role", { "head_3", "role_head_21" }, "韩月" },
        { 11010006, "Soul", { "head_3", "role_head_21", "icon_soul" }, "韩月 灵魂" },
        { 13010003, "ZhuangBeiSuiPian", { "head_2", "equip_2_2", "mask_suipian" }, "战斧 碎片" },
        { 23010001, "LiBao", { "head_5", "icon_item", "icon_libao" }, "新手礼包" },
        { 22010004, "ZhuangBei", { "head_2", "equip_2_1" }, "玄铁铠" },
        { 21010003, "Skill", { "head_3" }, "潮汐护体" },
        { 25010004, "TeShu", { "head_5", "icon_item" }, std::nullopt },
        { 24010001, "FuZhu", { "head_5", "icon_item" }, "喇叭" },
        // No picture for these: a kind without one, an id of no kind, ids without records.
        { 12010001, "CanJuan", {}, std::nullopt },
        { 99000001, "", {}, std::nullopt },
        { 22999999, "ZhuangBei", {}, std::nullopt },
        { 10999999, "Role", {}, std::nullopt },
    };
    for (const Case& c : cases) {
        auto cell = runtime::make<ItemIcon2>(c.id, pool);
        EXPECT_EQ(cell->type(), c.type) << c.id;
        EXPECT_EQ(layers(*cell), c.layers) << c.id;
        // This id's name is not compared, so its empty entry in the table says nothing about what
        // itemName() returns.
        if (c.id != 25010004) {
            EXPECT_EQ(cell->itemName(), c.name) << c.id;
        }
        // The size and the flattened state hold for the ids without pictures too, so an empty icon
        // still keeps its place in a grid.
        EXPECT_DOUBLE_EQ(cell->width(), 110 * Constants::uiScale()) << c.id;
        EXPECT_TRUE(cell->isFlattened()) << c.id;
        cell->dispose();
    }
    // Soul and fragment marks sit in the corners; the engraving fragment's mark is centred.
    double u = Constants::uiScale();
    auto soul = runtime::make<ItemIcon2>(11010006, pool);
    // The soul mark is held by its lower left corner: 5 units from the left, with its lower edge
    // at 100. The fragment mark below is held by its upper left corner, at 5 and 5.
    EXPECT_NEAR(soul->extraMark()->x(), 5 * u, 1e-9);
    EXPECT_NEAR(soul->extraMark()->y() + soul->extraMark()->height(), 100 * u, 1e-9);
    auto fragment = runtime::make<ItemIcon2>(13010003, pool);
    EXPECT_NEAR(fragment->extraMark()->x(), 5 * u, 1e-9);
    EXPECT_NEAR(fragment->extraMark()->y(), 5 * u, 1e-9);
}

// The count does two jobs: it sets the badge text and, for the two currencies, picks the picture
// of the pile.
TEST_F(CellsIcons, CountBadgeAndPiles)
{
    auto silver = runtime::make<ItemIcon2>(-2, pool);
    silver->drawNumbg(25000);
    ASSERT_TRUE(silver->numText());
    // Silver is shown in whole units of ten thousand with the rest cut off: 25000 / 10000 = 2.5
    // becomes 2.
    EXPECT_EQ(silver->numText()->text(), "2万");
    // The text field is as wide as the badge, and the badge ends flush with the icon's right edge
    // at 110 units.
    EXPECT_DOUBLE_EQ(silver->numText()->width(), silver->numBg()->width());
    EXPECT_NEAR(silver->numBg()->x() + silver->numBg()->width(), 110 * Constants::uiScale(), 1e-9);
    // Below ten thousand no badge, and none left over from before.
    silver->drawNumbg(5000);
    EXPECT_FALSE(silver->numBg());
    // The count is kept even when it is too small to be shown.
    EXPECT_EQ(silver->count(), 5000);

    auto gem = runtime::make<ItemIcon2>(27010001, pool);
    gem->drawNumbg(8);
    // The ten thousand limit is silver's own: a gem shows 8 as it is.
    EXPECT_EQ(gem->numText()->text(), "8");

    // The pile follows the count it is given.
    struct Pile {
        int32_t id, count;
        const char* picture;
    } piles[] = { { -1, 100, "yuanbao_l" }, { -1, 101, "yuanbao" }, { -1, 1000, "yuanbao_b" }, { -1, 1001, "yuanbao_la" },
        { -2, 300000, "yinbi_s" }, { -2, 300001, "yinbi" }, { -2, 1000001, "yinbi_b" } };
    for (const Pile& p : piles) {
        auto cell = runtime::make<ItemIcon2>(p.id, pool);
        cell->drawNumbg(p.count);
        EXPECT_EQ(regionOf(cell->iconLayer()), p.picture) << p.id << " " << p.count;
        // Backdrop, item base and pile: a new pile replaces the old picture and is not added above
        // it.
        EXPECT_EQ(layers(*cell).size(), 3u);
    }
}

// Uses the base cell directly, with hand-made records and no id, to pin down what the icons built
// on it inherit.
TEST_F(CellsIcons, CellBaseLayersCaptionAndBadge)
{
    double u = Constants::uiScale();
    VQCell plain;
    Value bgOnly = Value::newObject();
    bgOnly.set("bg", Value("head_2"));
    // The record also carries a mask, yet the background is the only layer the base cell makes
    // from it.
    bgOnly.set("keyingMask", Value(lumo::common::VQUtil::getImage("keying_mask", Value(GameUI::atlas_icon))));
    plain.setData(bgOnly);
    EXPECT_EQ(layers(plain), std::vector<std::string> { "head_2" });
    plain.setData(bgOnly);
    // Setting the same data again rebuilds the cell and does not stack a second background.
    EXPECT_EQ(plain.numChildren(), 1);
    EXPECT_DOUBLE_EQ(plain.width(), plain.bgLayer()->width());

    plain.setTextColor(0x00FF00);
    plain.setText("名字");
    // The caption takes its colour when it is first made. This later change does not reach it, so
    // it stays green although the text is replaced.
    plain.setTextColor(0xFF0000);
    plain.setText("新名字");
    EXPECT_EQ(plain.caption()->color(), 0x00FF00u);
    // The caption hangs 4 units below the cell by default. A new offset takes effect with the next
    // setText().
    EXPECT_DOUBLE_EQ(plain.caption()->y(), plain.height() + lumo::common::VQUtil::numberDPITrans(4));
    plain.setTextOffsetY(10);
    plain.setText("再");
    EXPECT_DOUBLE_EQ(plain.caption()->y(), plain.height() + lumo::common::VQUtil::numberDPITrans(10));
    // The caption is left out of the width, so a long name does not push neighbouring cells apart.
    EXPECT_DOUBLE_EQ(plain.width(), plain.bgLayer()->width());

    plain.setCount(37);
    EXPECT_EQ(plain.countText()->text(), "37");
    double narrow = plain.countBadge()->width();
    plain.setCount(123456);
    EXPECT_EQ(plain.countText()->text(), "123456");
    // The badge grows to the left with more digits, while its right edge stays at the cell's edge,
    // as the next line checks.
    EXPECT_GT(plain.countBadge()->width(), narrow);
    EXPECT_NEAR(plain.countBadge()->x() + plain.countBadge()->width(), plain.width(), 1e-9);
    EXPECT_NEAR(plain.countText()->x() + plain.countText()->width() / 2, plain.countBadge()->x() + plain.countBadge()->width() / 2, 0.5)
        << "the label stays centred on the badge that grew";

    VQCell silver;
    Value silverData = Value::newObject();
    silverData.set("bg", Value("head_5"));
    // The type in the record switches on silver's rule: 9999 gets no badge, and 123456 is cut to
    // 12 ten-thousands. The plain cell above shows the same 123456 in full.
    silverData.set("type", Value("YinBi"));
    silver.setData(silverData);
    silver.setCount(9999);
    EXPECT_FALSE(silver.countBadge());
    silver.setCount(123456);
    EXPECT_EQ(silver.countText()->text(), "12万");
    (void)u;
}

// A name longer than the caption's line shrinks into the caption: it neither wraps past the
// caption's foot into what lies below nor runs out of its sides.
TEST_F(CellsIcons, CaptionsHoldLongNames)
{
    // True when the drawn text lies within the field on all four sides. The text bounds are
    // measured from the field's own corner, hence the comparison with 0 and with its width and
    // height.
    auto inBox = [](engine::text::TextField& caption) {
        const auto bounds = caption.textBounds();
        return bounds.x >= 0 && bounds.y >= 0 && bounds.x + bounds.width <= caption.width() && bounds.y + bounds.height <= caption.height();
    };
    auto equip = runtime::make<EquipIcon>(22010002, pool);
    auto item = runtime::make<ItemIcon2>(13010003, pool);
    // Both icons share the base VQCell, and the casts let one loop check them. The class name in
    // the message tells which one failed.
    for (VQCell* cell : { static_cast<VQCell*>(equip.get()), static_cast<VQCell*>(item.get()) }) {
        cell->setText("布面甲 碎片碎片");
        ASSERT_TRUE(cell->caption());
        EXPECT_TRUE(inBox(*cell->caption())) << cell->className();
    }
}

// Follows the marks laid over a skill icon, then compares its two relatives: one built with a
// grade letter, the other an engraving.
TEST_F(CellsIcons, SkillGradesTrainingAndEngravings)
{
    double u = Constants::uiScale();
    // Grade 4, or no fruit type: neither grade frame nor fruit mark.
    EXPECT_EQ(layers(*runtime::make<SkillIcon>(21010004, pool)), std::vector<std::string> { "head_4" });
    EXPECT_EQ(layers(*runtime::make<SkillIcon>(21010005, pool)), std::vector<std::string> { "head_1" });
    auto skill = runtime::make<SkillIcon>(21010002, pool);
    // Backdrop, grade frame and fruit mark, in that order. The skill's own picture comes from the
    // pool and has no region name here.
    EXPECT_EQ(layers(*skill), (std::vector<std::string> { "head_2", "icon_skill_apt_2", "icon_fruitType_2" }));
    EXPECT_EQ(skill->skillName(), "怒涛击");
    EXPECT_EQ(skill->skillAptitude(), 2);

    skill->setXiuLian(12, 5);
    // Both numbers are capped before they go into the region name: 12 becomes 9 and 5 becomes 3. A
    // first number of 0 removes the mark.
    EXPECT_EQ(regionOf(skill->xiulianImg()), "icon_right_down_9_3");
    EXPECT_NEAR(skill->xiulianImg()->x() + skill->xiulianImg()->width(), 115 * u, 1e-9);
    skill->setXiuLian(0, 2);
    EXPECT_FALSE(skill->xiulianImg());
    skill->addKeyingIcon();
    // Called twice on purpose: the mark must appear once, or removeKeyingIcon() would leave one
    // behind.
    skill->addKeyingIcon();
    auto shown = layers(*skill);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "keying_icon"), 1);
    EXPECT_DOUBLE_EQ(skill->keyingIcon()->mx(), -6);
    skill->removeKeyingIcon();
    EXPECT_FALSE(skill->keyingIcon());

    skill->setScale(0.8);
    // Scaling goes to the background, while the cell's own scale stays 1. The equipment slot
    // differs, as it takes the scale itself.
    EXPECT_DOUBLE_EQ(skill->bgLayer()->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(skill->scaleX(), 1);
    EXPECT_DOUBLE_EQ(skill->width(), 105);

    auto lettered = runtime::make<SkillIcon2>(21010001, pool, 1, "E");
    // apt() and skillAptitude() are two different values, 0 and 1 here, and cannot stand in for
    // each other. This icon also has no background layer.
    EXPECT_EQ(lettered->apt(), 0);
    EXPECT_EQ(lettered->skillAptitude(), 1);
    EXPECT_FALSE(lettered->bgLayer());

    // The last argument chooses the side of the attribute mark: "right" ends it at 110 units,
    // "left" starts it at 0. The argument before it adds the fragment mark.
    auto right = runtime::make<TaBenIcon>(21010001, pool, 1, "A", "HP", false, "right");
    EXPECT_EQ(regionOf(right->typeIcon().ref()), "keying_hp_icon");
    EXPECT_NEAR(right->typeIcon()->x() + right->typeIcon()->width(), 110 * u, 1e-9);
    auto left = runtime::make<TaBenIcon>(21010001, pool, 1, "A", "BSKHURT", true, "left");
    EXPECT_EQ(regionOf(left->typeIcon().ref()), "keying_violent_icon");
    EXPECT_DOUBLE_EQ(left->typeIcon()->x(), 0);
    auto mark = left->fragmentIcon();
    // Twice the offset plus the size equals 110 units, which means equal margins on both sides:
    // the mark is centred.
    EXPECT_NEAR(mark->x() * 2 + mark->width(), 110 * u, 1e-9);
    EXPECT_NEAR(mark->y() * 2 + mark->height(), 110 * u, 1e-9);
    // The grade frame of an engraving sits 2 units above the background.
    EXPECT_NEAR(right->gradeFrame()->y(), right->bgLayer()->y() - 2 * u, 1e-9);
}

TEST_F(CellsIcons, HeadCellsAndNarrowIcons)
{
    // An id of -1, a pool of -1 and an id without a record all give an empty cell with null data,
    // so callers can test dat() before they use it.
    auto none = runtime::make<RoleHeadCell>(-1, pool);
    EXPECT_EQ(none->roleId(), -1);
    EXPECT_TRUE(none->dat().isNull());
    EXPECT_EQ(none->numChildren(), 0);
    EXPECT_TRUE(runtime::make<RoleHeadCell>(10010001, -1)->dat().isNull());
    EXPECT_TRUE(runtime::make<RoleHeadCell>(10999999, pool)->dat().isNull());
    auto head = runtime::make<RoleHeadCell>(10010006, pool, true);
    // The third argument adds the soul mark on top. The head's region also carries the 3 of its
    // backdrop, unlike the role_head_21 that ItemIcon2 shows for the same role.
    EXPECT_EQ(layers(*head), (std::vector<std::string> { "head_3", "role_head_3_21", "icon_soul" }));
    EXPECT_EQ(head->posIndex(), -1);
    EXPECT_EQ(head->headStats(), static_cast<int32_t>(RoleHeadCell::NORMAL));
    EXPECT_EQ(head->dat()["name"].toString(), "韩月");
    head->setScale(0.5);
    // Half of the usual width of 105.
    EXPECT_DOUBLE_EQ(head->width(), 52.5);

    EXPECT_EQ(layers(*runtime::make<ItemIcon>(24010002, pool)), (std::vector<std::string> { "head_5", "icon_item" }));
    EXPECT_EQ(layers(*runtime::make<ItemIcon>(25010004, pool)), (std::vector<std::string> { "head_5", "icon_item" }));
    // ItemIcon makes nothing for an equipment id, whereas ItemCell, further down, accepts one.
    EXPECT_EQ(runtime::make<ItemIcon>(22010001, pool)->numChildren(), 0);
    auto equip = runtime::make<EquipIcon>(22010007, pool, true);
    EXPECT_EQ(layers(*equip), (std::vector<std::string> { "head_4", "equip_4_2", "mask_suipian" }));
    EXPECT_DOUBLE_EQ(equip->fragmentMark()->x(), Constants::uiScale());
    // The third argument selects the variant of the head: 1 shows role_head_3_1 and 3 shows
    // role_head_1_1, on the same backdrop.
    EXPECT_EQ(layers(*runtime::make<MobHeadCell>(30010001, pool, 1)), (std::vector<std::string> { "head_bg", "role_head_3_1" }));
    EXPECT_EQ(layers(*runtime::make<MobHeadCell>(30010001, pool, 3)), (std::vector<std::string> { "head_bg", "role_head_1_1" }));
    // Only the backdrop has a region name, as the face is a pooled picture.
    EXPECT_EQ(layers(*runtime::make<FaceCell>(1003, pool)), std::vector<std::string> { "head_bg" });
    auto itemCell = runtime::make<ItemCell>(22010005, pool);
    EXPECT_EQ(layers(*itemCell), (std::vector<std::string> { "head_3", "icon_item" }));
    EXPECT_EQ(layers(*runtime::make<ItemCell>(24010001, pool)), (std::vector<std::string> { "head_5", "icon_item" }));
}

TEST_F(CellsIcons, ItemsGolden)
{
    int32_t ids[] = { -1, -2, 27010001, 26010001, 28010001, 14010002, 10010006, 11010006, 13010003, 23010001, 22010004, 21010003,
        25010004, 24010001, 12010001, 22010008 };
    int i = 0;
    for (int32_t id : ids) {
        auto cell = runtime::make<ItemIcon2>(id, pool);
        // Four columns, 150 apart, in rows 190 apart: the sixth icon, i = 5, stands at 170, 210.
        // The rows are this far apart to leave room for the captions.
        cell->setX(20 + (i % 4) * 150);
        cell->setY(20 + (i / 4) * 190);
        // Icons without a name get a dash, so every icon in the picture has a caption.
        cell->setText(cell->itemName().value_or("-"));
        if (id == -2)
            cell->drawNumbg(2500000);
        else if (id == 27010001)
            cell->drawNumbg(8);
        board->addChild(cell);
        ++i;
    }
    // All icons load through the one pool, so a single wait covers them. It is fatal, because a
    // picture taken before the load ends could not match.
    ASSERT_TRUE(poolLoaded(pool));
    expectGolden("items");
}

TEST_F(CellsIcons, SkillsAndHeadsGolden)
{
    // Held by their common base class, so icons of different kinds can be placed by the same loop.
    std::vector<runtime::Ref<engine::display::DisplayObject>> cells;
    for (int32_t id : { 21010001, 21010002, 21010003, 21010004 })
        cells.push_back(runtime::make<SkillIcon>(id, pool));
    auto trained = runtime::make<SkillIcon>(21010006, pool);
    // Both numbers are below their caps, so the mark shows them unchanged.
    trained->setXiuLian(3, 2);
    trained->addKeyingIcon();
    cells.push_back(trained);
    cells.push_back(runtime::make<SkillIcon2>(21010001, pool, 1, "C"));
    cells.push_back(runtime::make<TaBenIcon>(21010002, pool, 1, "B", "MP", false, "right"));
    cells.push_back(runtime::make<TaBenIcon>(21010003, pool, 1, "C", "VOLLEY", true, "left"));
    // Even ids get the soul mark: 10010002 and 10010008 have it, 10010001 and 10010007 do not.
    for (int32_t id : { 10010001, 10010002, 10010007, 10010008 })
        cells.push_back(runtime::make<RoleHeadCell>(id, pool, id % 2 == 0));
    cells.push_back(runtime::make<MobHeadCell>(30010002, pool, 2));
    cells.push_back(runtime::make<FaceCell>(1005, pool));
    cells.push_back(runtime::make<EquipIcon>(22010006, pool, true));
    cells.push_back(runtime::make<ItemCell>(22010003, pool));
    int i = 0;
    for (auto& cell : cells) {
        // Sixteen cells fill four rows of four. The last, i = 15, stands at 470, 500.
        cell->setX(20 + (i % 4) * 150);
        cell->setY(20 + (i / 4) * 160);
        board->addChild(cell);
        ++i;
    }
    ASSERT_TRUE(poolLoaded(pool));
    expectGolden("skills_heads");
}

}
