/*
 * Checks the large body cards, the equipment slot and the attribute list on the black board over
 * the real shell. Cards are made first and get their atlas and pooled pictures later, so the tests
 * wait for the atlas with built() and for the pictures with poolLoaded() before they look at
 * anything that depends on them. The slot and the attribute list are changed through their setters
 * and read back at once. The last test lays them all out together and compares the result with a
 * golden picture.
 */
#include <gtest/gtest.h>

#include "engine/animation/Juggler.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/RIFaceBody.h"
#include "lumo/common/image/RIItemIcon.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/ui/components/AttrIconLabelList.h"
#include "lumo/ui/components/EquipBodyCell.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/EquipCell.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "lumo/ui/components/RoleBodyCell.h"
#include "lumo/ui/components/SkillBodyCell.h"
#include "lumo/ui/components/VQLootChipCell.h"
#include "lumo/ui/data/FightDataManager.h"
#include "lumo/ui/uiatlas/VQUIAtlasManager.h"
#include "runtime/JSON.h"
#include "runtime/utils/Timer.h"
#include "CellPageTest.h"

using lumo::common::Constants;
using lumo::ui::GameUI;
using runtime::Value;
using namespace lumo::ui::components;

namespace {

class CellsCards : public cells_test::CellPageTest {
protected:
    // Returns the cell it was given, so a test can create, place and keep it in one expression
    // while the type T is preserved.
    template <class T>
    runtime::Ref<T> placed(runtime::Ref<T> cell, double x, double y)
    {
        cell->setX(x);
        cell->setY(y);
        board->addChild(cell);
        return cell;
    }
    // Hands back the result of waitFor(), so callers can stop with ASSERT_TRUE when the atlas does
    // not come.
    bool built(const runtime::Ref<VQToolkitControl>& control)
    {
        return waitFor([&] { return control->atlasLoadComplete(); });
    }
};

// Goes through the three card kinds with valid ids, then through the same kinds with ids that have
// no record.
TEST_F(CellsCards, BodyCardsBuildOnTheirAtlasAndLayOutWhenPicturesArrive)
{
    double u = Constants::uiScale();
    auto odd = placed(runtime::make<EquipBodyCell>(22010007), 0, 0);
    auto even = runtime::make<EquipBodyCell>(22010008);
    // The last digit follows the id's parity: the odd id 22010007 ends in 2, the even 22010008 in
    // 1. The name is known right after construction, before any loading.
    EXPECT_EQ(odd->bgAtlasName(), "ui_equip_bg_4_2");
    EXPECT_EQ(even->bgAtlasName(), "ui_equip_bg_4_1");
    ASSERT_TRUE(built(odd));
    EXPECT_EQ(odd->equipDat()["name"].toString(), "赤霄剑");

    auto role = runtime::make<RoleBodyCell>(10010003, false);
    // The card's size is fixed from the start, not taken from pictures that arrive later, so pages
    // can lay it out at once.
    EXPECT_DOUBLE_EQ(role->width(), 441 * u);
    EXPECT_DOUBLE_EQ(role->height(), 460 * u);
    placed(role, 0, 0);
    // The second constructor argument decides whether there is a soul icon.
    EXPECT_FALSE(role->soulIcon());
    auto soul = placed(runtime::make<RoleBodyCell>(10010004, true), 0, 0);
    ASSERT_TRUE(soul->soulIcon());
    // Last child means topmost, so the soul icon is not hidden by the card's other layers.
    EXPECT_EQ(soul->getChildIndex(soul->soulIcon().get()), soul->numChildren() - 1);

    auto skill = placed(runtime::make<SkillBodyCell>(21010001), 0, 0);
    ASSERT_TRUE(built(skill));
    // The card is complete only when both its atlas and the pictures of its own pool are there,
    // hence two waits before the flattened state is checked.
    ASSERT_TRUE(poolLoaded(static_cast<int32_t>(skill->poolid())));
    EXPECT_TRUE(skill->isFlattened());

    // Ids without records leave the cards empty, and disposing them releases their pools.
    auto missing = placed(runtime::make<SkillBodyCell>(21999999), 0, 0);
    ASSERT_TRUE(built(missing));
    auto missingRole = placed(runtime::make<RoleBodyCell>(10999999, true), 0, 0);
    // One child is left although the soul flag is set: without a record there is no soul icon
    // either.
    EXPECT_EQ(missingRole->numChildren(), 1);
    auto missingEquip = placed(runtime::make<EquipBodyCell>(22999999), 0, 0);
    frames(2);
    // The pool id is read before dispose(), because it is needed afterwards to look the pool up
    // and find it gone.
    int32_t pool = static_cast<int32_t>(missingEquip->poolid());
    missingEquip->dispose();
    EXPECT_FALSE(lumo::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));
}

// Follows one slot through its life: empty, filled, labelled, masked, reset and scaled. The steps
// build on each other, so their order matters.
TEST_F(CellsCards, SlotCellFillsResetsAndScales)
{
    double u = Constants::uiScale();
    auto slot = runtime::make<EquipCell>();
    // With no background yet the slot reports a default width. As soon as a background is set, the
    // width is that of the image.
    EXPECT_DOUBLE_EQ(slot->width(), 105 * Constants::RationScreenMax);
    slot->setBackground(GameUI::atlas_icon->getTexture("head_hide"));
    slot->setLabel(GameUI::atlas_icon->getTexture("head_lock"));
    EXPECT_DOUBLE_EQ(slot->width(), slot->backgroundImage()->width());
    slot->reset();
    // Resetting a slot that holds no item keeps the background and the label.
    EXPECT_EQ(slot->numChildren(), 2);

    auto item = runtime::make<ItemIcon2>(22010003, 0);
    slot->setIcon(item);
    // The item takes the place of the background, which is detached but kept, since reset() puts
    // it back.
    EXPECT_EQ(slot->backgroundImage()->parent(), nullptr);
    // A filled slot shows its item, not the slot's label around it, even for a label set later.
    EXPECT_EQ(slot->labelImage()->parent(), nullptr);
    slot->setLabel(GameUI::atlas_icon->getTexture("head_lock"));
    EXPECT_EQ(slot->labelImage()->parent(), nullptr);
    EXPECT_DOUBLE_EQ(item->mx(), 5);
    slot->setText("装备");
    ASSERT_TRUE(slot->nameLine());
    // Remembered before the long names are set. The comparison after the loop shows that shrinking
    // for a long name does not stick to the next short one.
    const double shortWidth = slot->nameLine()->textBounds().width;
    // Long item names stay within the cell; a short one keeps its size.
    for (const char* name : { "寒铁刀", "碧海潮生曲·残卷上篇" }) {
        slot->setText(name);
        EXPECT_LE(slot->nameLine()->textBounds().width, slot->nameLine()->width() + 1e-9) << name;
    }
    slot->setText("装备");
    EXPECT_DOUBLE_EQ(slot->nameLine()->textBounds().width, shortWidth);
    slot->setLevel(12, 2);
    auto levelText = slot->levelText();
    slot->setLevel(13, 3);
    // The second call must update the existing text field and not stack a new one on top of it.
    EXPECT_EQ(slot->levelText(), levelText);
    EXPECT_EQ(levelText->text(), "13");
    // The second argument of setLevel() picks the corner picture: 3 gives corner_bg_3.
    EXPECT_EQ(regionOf(slot->levelCorner()), "corner_bg_3");
    // The number lies directly above its corner, or the corner would cover it.
    EXPECT_EQ(slot->getChildIndex(levelText.get()), slot->getChildIndex(slot->levelCorner().get()) + 1);
    slot->setJingLian(2, 3);
    // Both arguments go into the region name: 2 and 3 give icon_right_down_2_3. A first argument
    // of 0, as below, removes the badge.
    EXPECT_EQ(regionOf(slot->refineBadge()), "icon_right_down_2_3");
    // The badge is aligned by its right edge, at 115 units, whatever its own width is.
    EXPECT_NEAR(slot->refineBadge()->x() + slot->refineBadge()->width(), 115 * u, 1e-9);
    slot->setJingLian(0, 3);
    EXPECT_FALSE(slot->refineBadge());
    slot->setMask(GameUI::atlas_icon->getTexture("mask_suipian"));
    EXPECT_EQ(slot->getChildIndex(slot->overlay().get()), slot->getChildIndex(item.get()) + 1);

    slot->setData(Value("record"));
    slot->setType(2);
    // What reset() clears and what it keeps: item, name and data go, background and label return,
    // background at the bottom. The type and the mask stay, and the mask has to be removed with
    // setMask(nullptr).
    slot->reset();
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_FALSE(slot->icon());
    EXPECT_EQ(slot->getChildIndex(slot->backgroundImage().get()), 0);
    EXPECT_EQ(slot->labelImage()->parent(), slot.get());
    EXPECT_EQ(slot->nameLine()->text(), "");
    EXPECT_TRUE(slot->data().isNull());
    EXPECT_EQ(slot->type(), 2);
    EXPECT_TRUE(slot->overlay());
    slot->setMask(nullptr);
    EXPECT_FALSE(slot->overlay());

    // The scale reaches the slot and its background, where it multiplies the interface scale. The
    // name line keeps a scale of 1.
    slot->setScale(0.95);
    EXPECT_DOUBLE_EQ(slot->scaleX(), 0.95);
    EXPECT_DOUBLE_EQ(slot->backgroundImage()->scaleX(), 0.95 * u);
    EXPECT_DOUBLE_EQ(slot->nameLine()->scaleX(), 1);
}

// Each row shows base plus change, with the change itself in a coloured label beside it.
TEST_F(CellsCards, AttributeListShowsSumsAndChanges)
{
    double u = Constants::uiScale();
    Value base = runtime::JSON::parse(R"({"hp":100,"atk":50,"def":30,"mp":20})");
    auto list = placed(runtime::make<AttrIconLabelList>(base), 0, 0);
    using Row = AttrIconLabelList::Row;
    EXPECT_EQ(list->row(Row::HP)->text(), "100");
    EXPECT_DOUBLE_EQ(list->row(Row::MP)->my(), 120);
    // Only hp and def are set: 100 + 25 gives 125 and 30 - 3 gives 27. Attack and mp have no
    // change, so they keep their base text and get no label.
    auto change = runtime::make<lumo::net::data::player::RoleAttr>();
    change->hp = 25;
    change->def = -3;
    list->setData(change);
    EXPECT_EQ(list->row(Row::HP)->text(), "125");
    EXPECT_EQ(list->row(Row::DEFINE)->text(), "27");
    EXPECT_EQ(list->row(Row::ATTACK)->text(), "50");
    ASSERT_TRUE(list->change(Row::HP));
    EXPECT_EQ(list->change(Row::HP)->text(), "+25");
    // Green for a gain, red for a loss. The plus sign is added by the list, while the minus comes
    // with the number.
    EXPECT_EQ(list->change(Row::HP)->color(), 0x00FF00u);
    EXPECT_DOUBLE_EQ(list->change(Row::HP)->x(), 80 * u);
    EXPECT_DOUBLE_EQ(list->change(Row::HP)->y(), list->row(Row::HP)->y() + 5 * u);
    EXPECT_EQ(list->change(Row::DEFINE)->text(), "-3");
    EXPECT_EQ(list->change(Row::DEFINE)->color(), 0xFF0000u);
    EXPECT_FALSE(list->change(Row::ATTACK));
    EXPECT_FALSE(list->change(Row::MP));

    // Null is ignored and does not clear the earlier change.
    list->setData(nullptr);
    EXPECT_EQ(list->row(Row::HP)->text(), "125");
    list->refreshBasData(runtime::JSON::parse(R"({"hp":200,"atk":60,"def":40,"mp":30})"));
    // The new base is shown as it is, 200 and not 225, while the label of the old change stays
    // until setData() is called again.
    EXPECT_EQ(list->row(Row::HP)->text(), "200");
    EXPECT_EQ(list->change(Row::HP)->text(), "+25");
    list->setData(runtime::make<lumo::net::data::player::RoleAttr>());
    // Labels that exist are emptied, not removed, when the change drops to nothing.
    EXPECT_EQ(list->change(Row::HP)->text(), "");
    EXPECT_EQ(list->change(Row::DEFINE)->text(), "");
}

TEST_F(CellsCards, CardsAndSlotsGolden)
{
    auto skill = placed(runtime::make<SkillBodyCell>(21010002), 0, 0);
    auto equip = placed(runtime::make<EquipBodyCell>(22010005), 320, 0);
    auto role = placed(runtime::make<RoleBodyCell>(10010005, true), 0, 420);
    std::vector<runtime::Ref<EquipCell>> slots;
    for (int i = 0; i < 3; ++i) {
        auto slot = placed(runtime::make<EquipCell>(), 330 + (i % 2) * 150, 450 + (i / 2) * 180);
        slot->setBackground(GameUI::atlas_icon->getTexture("head_hide"));
        slot->setLabel(GameUI::atlas_icon->getTexture("head_lock"));
        slots.push_back(slot);
    }
    slots[1]->setIcon(runtime::make<ItemIcon2>(22010004, 0));
    slots[1]->setText("玄铁铠");
    slots[1]->setLevel(7, 2);
    slots[1]->setJingLian(3, 2);
    slots[2]->setMask(GameUI::atlas_icon->getTexture("head_lock"));
    auto attributes = placed(runtime::make<AttrIconLabelList>(runtime::JSON::parse(R"({"hp":100,"atk":50,"def":30,"mp":20})")), 220, 760);
    auto change = runtime::make<lumo::net::data::player::RoleAttr>();
    change->hp = 25;
    change->def = -3;
    attributes->setData(change);
    ASSERT_TRUE(built(skill) && built(equip));
    // Pictures load after the cells are built. Rendering before all three pools are done would
    // compare a half-filled board with the golden picture.
    for (double pool : { skill->poolid(), equip->poolid(), role->poolid() })
        ASSERT_TRUE(poolLoaded(static_cast<int32_t>(pool)));
    expectGolden("cards_slots");
}

}
