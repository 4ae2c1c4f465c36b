/*
 * Draws one row of the member order and reports its taps to the page through two callbacks. The
 * row is built from three tables because its parts change at different times: the background when
 * the row is picked or released, the head when the member changes, and the rest once in `create`.
 * The row changes neither its own picked state nor its swap button on a tap; the page decides and
 * calls back into `setSelect`, `setBtnVisible` and `setData`.
 */
#include "lumo/ui/displays/family/chuangguan/FamilyBuZhenCell.h"

#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/banghui/BangWarMember.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family::chuangguan {

namespace {

using namespace components::layout::vocabulary;
using components::layout::px;
using fonts::FontSize;
using OrderRow = FamilyBuZhenCell;

// Read while `kBg` is being built, so `_isSelected` must be set before `buildBg` runs.
bool picked(const Ctx& c) { return c.owner<OrderRow>().select(); }

}

// The background, rebuilt when the row is picked or released; it takes the row's touches.
const components::layout::Row<OrderRow> OrderRow::kBg[] = {
    { .name = "bg", .kind = Kind::Scale9, .region = "list_common", .grid = { 25, 15, 500, 55 },
        .width = fillWidth(40), .height = 120, .x = 20, .y = 0,
        .when = [](const Ctx& c) { return !picked(c); }, .touchable = true, .touch = &OrderRow::onBgTouch, .bind = to<&OrderRow::_bg> },
    { .name = "bg", .kind = Kind::Scale9, .region = "list_commoned", .grid = { 25, 15, 500, 55 },
        .width = fillWidth(40), .height = 120, .x = 20, .y = 0,
        .when = picked, .touchable = true, .touch = &OrderRow::onBgTouch, .bind = to<&OrderRow::_bg> },
};

// The swap button is placed from the size of `_bg`, so the background has to be built before this
// table. With a background 600 wide and 120 high, a button of 100 by 60 and a scale of 1, it lands
// at x 600 - 100 - 20 = 480 and y (120 - 60) * 0.5 = 30. Without a background both sizes count as
// 0.
const components::layout::Row<OrderRow> OrderRow::kLayout[] = {
    { .name = "name", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x000000, .bold = true, .hAlign = "left", .width = 250,
        .height = 40, .x = 140, .y = 20, .bind = to<&OrderRow::_nameTxt> },
    { .name = "rank", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "left", .width = 140,
        .height = 40, .x = alignLeft("name"), .y = below("name", 15),
        .bind = to<&OrderRow::_jingJiTxt> },
    { .name = "level", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "left", .width = 130,
        .height = 40, .x = rightOf("rank"), .y = alignTop("rank"),
        .bind = to<&OrderRow::_levelLabel> },
    { .name = "ling", .kind = Kind::Custom, .x = rightOf("level"), .y = alignTop("level"),
        .bind = to<&OrderRow::_lingLable>,
        .make = [](OrderRow&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto label = runtime::make<components::VQIconLabel>(100 * ::lumo::common::Constants::uiScale(),
                FontSize::getFontSizeFromPC(5), 0x000000, "Verdana");
            label->setIcon("ling", runtime::Value("ICON"));
            label->setText("110");
            return label;
        } },
    { .name = "swap", .kind = Kind::Button, .region = "btn_change", .down = "btn_change_down",
        .x = [](const Ctx& c) { auto* bg = c.owner<OrderRow>()._bg.get(); return (bg ? bg->width() : 0) - c.it().width() - 20 * c.u; },
        .y = [](const Ctx& c) { auto* bg = c.owner<OrderRow>()._bg.get(); return ((bg ? bg->height() : 0) - c.it().height()) * 0.5; },
        .hidden = true, .tap = &OrderRow::onSwap, .bind = to<&OrderRow::_btn> },
};

// Kept apart from `kLayout` because it reads `_data`, which is null until the first `setData`;
// building it earlier would dereference null.
const components::layout::Row<OrderRow> OrderRow::kHead[] = {
    { .name = "head", .kind = Kind::Custom, .scale = px(0.9), .x = 30, .y = 12, .bind = to<&OrderRow::_cell>,
        .make = [](OrderRow& row, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Keeps the last six digits of the face id and puts them on a base of 10000000:
            // 20012345 % 1000000 = 12345, which gives 10012345.
            auto head = runtime::make<components::RoleHeadCell>(row._data->face % 1000000 + 10000000, row._poolid, false);
            // With its touches off, the head lets a tap on it reach the background beneath, so the
            // whole row picks.
            head->setTouchable(false);
            return head;
        } },
};

FamilyBuZhenCell::FamilyBuZhenCell(runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolId)
    : _atlas(std::move(atlas))
    , _poolid(poolId)
{
}

// Makes a row ready to be added to a list: background first, since `kLayout` measures it, then the
// fixed parts. The head and the member's texts wait for `setData`.
runtime::Ref<FamilyBuZhenCell> FamilyBuZhenCell::create(runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolId)
{
    auto row = runtime::make<FamilyBuZhenCell>(atlas, poolId);
    row->buildBg();
    components::layout::build(*row, kLayout, { .atlas = atlas });
    return row;
}

// Exchanges the background for the one that fits the current state. The two rows of `kBg` have
// opposite conditions, so exactly one is built, and both bind to `_bg`.
void FamilyBuZhenCell::buildBg()
{
    if (_bg)
        _bg->removeFromParent(true);
    _bg = nullptr;
    components::layout::build(*this, kBg, { .atlas = _atlas });
    // The new background is added after the texts and would cover them, so it moves to the back.
    if (_bg)
        setChildIndex(_bg.get(), 0);
}

void FamilyBuZhenCell::setData(const runtime::Ref<net::data::banghui::BangWarMember>& member)
{
    // The comparison is by reference, so a record changed in place and passed again is not
    // redrawn.
    if (!member || member == _data)
        return;
    _data = member;
    if (_nameTxt)
        _nameTxt->setText(member->name.value_or(""));
    if (_jingJiTxt)
        _jingJiTxt->setText("排名：" + std::to_string(member->arena_rank));
    if (_levelLabel)
        _levelLabel->setText("级别：" + std::to_string(member->level));
    if (_lingLable)
        _lingLable->setText(std::to_string(member->ling));
    // The head gets its face when it is constructed, so a new member needs a new head; the old one
    // is removed first or the two would lie on top of each other.
    if (_cell)
        _cell->removeFromParent(true);
    _cell = nullptr;
    components::layout::build(*this, kHead, { .atlas = _atlas });
}

void FamilyBuZhenCell::setSelect(bool value)
{
    // Skips the rebuild when nothing changes, which matters because the page calls this on every
    // row after a swap.
    if (value == _isSelected)
        return;
    _isSelected = value;
    buildBg();
}

bool FamilyBuZhenCell::btnVisible() const { return _btn && _btn->visible(); }

void FamilyBuZhenCell::setBtnVisible(bool value)
{
    if (_btn && _btn->visible() != value)
        _btn->setVisible(value);
}

// The row reports its background's height, so its other children don't affect the list's spacing;
// before a background exists it answers with the same 120 units the table gives.
double FamilyBuZhenCell::height() { return _bg ? _bg->height() : 120 * ::lumo::common::Constants::uiScale(); }

void FamilyBuZhenCell::onBgTouch(engine::events::TouchEvent& event)
{
    // Nothing follows the callback: the page answers it with `setSelect`, which removes the very
    // background this touch came from.
    if (_tap.track(event, components::TapTracker::firstTouch(event)) && selectFun)
        selectFun(*this);
}

void FamilyBuZhenCell::onSwap()
{
    if (changeFun)
        changeFun(*this);
}

std::string FamilyBuZhenCell::nameText() const { return _nameTxt ? _nameTxt->text() : ""; }

}
