/*
 * Shows a stack of equipment fragments and lets the player ask to merge them. The frame in kLayout
 * is built once by createUI, reached from initialize or setData, while the parts in kItem are
 * dropped and built again for a new item. The item's leftCount decides whether the merge button
 * exists and what the state text says. Taps arrive in onTouch, which tells button and icon apart
 * through the handles bound by kItem.
 */
#include "lumo/ui/components/listRender/EquipFragmentListRender.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/EquipRowBase.h"
#include "lumo/ui/components/listRender/ItemRowParts.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components::listRender {

using namespace layout::vocabulary;
using lumo::common::Constants;
using runtime::Value;

namespace {

// Used by height() and by the pattern's centring, so both follow a change here.
constexpr double FRAGMENT_ROW_HEIGHT = 150;
constexpr int32_t VIEW_ONLY = 3;

double fragmentRowHeight(const Ctx& c) { return FRAGMENT_ROW_HEIGHT * c.u; }

// For a text the drawn lines count, not the field's box: a field 40 high at y 45 whose text bounds
// start at 2 and are 28 high ends at 75 rather than 85. The count line starts there if that is
// lower than its usual 70.
double drawnBottom(engine::display::DisplayObject& shown)
{
    auto* field = dynamic_cast<engine::text::TextField*>(&shown);
    return shown.y() + (field ? field->textBounds().y + field->textBounds().height : shown.height());
}

// The touch target may be a child deep in a button or icon, so being held by the piece counts as
// well as being the piece. A missing piece gives false.
bool inside(const engine::display::DisplayObject* target, engine::display::DisplayObject* piece)
{
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(piece);
    return piece && (target == piece || (container && container->contains(target)));
}

}

const layout::Row<EquipFragmentListRender> EquipFragmentListRender::kLayout[] = {
    { .name = "bg", .region = "tiaowen", .y = fromBottom(0, layout::owner),
        .bind = to<&EquipFragmentListRender::_bg> },
    { .name = "pattern", .region = "equip_diwen",
        .x = wholeCentredIn("bg"),
        .y = [](const Ctx& c) {
            // Centred in the height the divider leaves, shifted down by the divider's height and
            // then up by 24. At scale 1, with a divider 10 high and a pattern 80 high, that is 10
            // + 30 - 24 = 16.
            return c["bg"].height() + (fragmentRowHeight(c) - c["bg"].height() - c.it().height()) / 2 - 24;
        } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::H2, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = 300, .height = 40, .x = rw(130), .y = 0, .bind = to<&EquipFragmentListRender::_nameTxt> },
    { .name = "caption", .kind = Kind::Text, .text = "品质：", .size = fonts::FontSize::NORMAL, .width = 100, .height = 40,
        .x = alignLeft("name"), .y = alignTop("name", 45) },
    { .name = "state", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .hAlign = "right", .width = 200, .height = 40,
        .x = leftFromRight(205, "bg"), .y = r(70), .bind = to<&EquipFragmentListRender::_stateTxt> },
    // A static picture of the row, drawn beneath its texts; the count keeps clear of the
    // caption's drawn line.
    { .name = "quality", .region = "label_quality", .x = rw(156), .y = r(60), .below = "name" },
    { .name = "count", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .bold = true, .width = 200, .height = 40, .x = rw(130),
        .y = [](const Ctx& c) { return std::max(70 * c.r, drawnBottom(c["caption"])); }, .bind = to<&EquipFragmentListRender::_countTxt> },
};

// The item's pieces, made again for every item: the merge button once enough fragments are
// there (its taps are the row's), the icon and the grade badge.
const layout::Row<EquipFragmentListRender> EquipFragmentListRender::kItem[] = {
    { .name = "merge", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .icon = "hecheng",
        .downIcon = "hechengdown",
        .x = [](const Ctx& c) {
            // This table is laid out in a later build than the divider, which is therefore reached
            // through its handle. A divider 600 wide and a button 120 wide put the button at 475,
            // leaving 5 at the right.
            const auto& bg = c.owner<EquipFragmentListRender>()._bg;
            return (bg ? bg->width() : 0) - c.it().width() - 5;
        },
        .y = r(30), .when = [](const Ctx& c) { return c.owner<EquipFragmentListRender>().data()["leftCount"].toInt32() <= 0; },
        .bind = to<&EquipFragmentListRender::_btn>, .noTap = true },
    { .name = "icon", .kind = Kind::Custom, .x = rw(10), .y = r(13), .bind = to<&EquipFragmentListRender::_cell>,
        .make = [](EquipFragmentListRender& row, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The ids are given at construction, so another item needs another icon.
            return runtime::make<EquipIcon>(row._data["equip_id"].toInt32(), row._data["poolid"].toInt32(), true);
        } },
    itemrow::gradeAfterName<&EquipFragmentListRender::_qualityIcon, &EquipFragmentListRender::_nameTxt, 45>(
        [](const Ctx& c) { return "icon_apt_" + data::support::textOf(c.owner<EquipFragmentListRender>().data()["apt"]); }),
};

EquipFragmentListRender::EquipFragmentListRender() : VQListRender(true) {}

double EquipFragmentListRender::height()
{
    return FRAGMENT_ROW_HEIGHT * Constants::uiScale();
}

void EquipFragmentListRender::initialize()
{
    VQListRender::initialize();
    // Builds the frame only; the item's texts and parts come from setData. If setData has already
    // built it, createUI returns at once.
    if (_data.isObject())
        createUI();
}

void EquipFragmentListRender::createUI()
{
    // Both callers may get here, and a second build would lay another frame over the first.
    if (_uiCrated)
        return;
    _uiCrated = true;
    layout::build(*this, kLayout, { .atlas = EquipRows::atlas });
    // A long name shrinks onto its one line rather than running under the grade line.
    if (_nameTxt)
        _nameTxt->setAutoScale(true);
    flatten();
}

void EquipFragmentListRender::setData(const Value& value)
{
    if (value.strictEquals(_data))
        return;
    _data = value;
    if (!_data.isObject())
        return;
    createUI();
    // The old pieces must go before kItem is built. The button above all: when the new item still
    // lacks fragments none is made in its place, and the old one would stay on show.
    layout::drop(_cell);
    layout::drop(_qualityIcon);
    layout::drop(_btn);
    if (_nameTxt)
        _nameTxt->setText(data::support::textOf(_data["name"]) + " 碎片");
    if (_countTxt)
        _countTxt->setText("数量：" + data::support::textOf(_data["count"]));
    // With 3 left the text names 3 as the number still needed; at 0 or below it is emptied, and
    // the merge button appears instead.
    const int32_t left = _data["leftCount"].toInt32();
    if (_stateTxt)
        _stateTxt->setText(left <= 0 ? "" : "加" + std::to_string(left) + "可合成");
    // Comes after the name is set, because the grade badge is placed by _nameTxt.
    layout::build(*this, kItem, { .atlas = EquipRows::atlas });
    flatten();
}

void EquipFragmentListRender::onTouch(engine::events::TouchEvent& event)
{
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event.target());
    // The button is declared with noTap, so its taps are sorted out here.
    if (_btn && inside(target, _btn.get())) {
        if (_data["leftCount"].toInt32() != 0)
            return;
        common::Loading::showLoading(10, "");
        // Copied out so that the lambda carries the tapped item's id and does not depend on the
        // row, which may be given another item.
        const int32_t fragmentId = _data["id"].toInt32();
        data::support::send([fragmentId](net::client::VQClient& client) { client.modEquip()->requestMergeFragment(fragmentId); });
    } else if (_cell && inside(target, _cell.get())) {
        // The row holds fragments, not a finished piece, so a stand-alone EquipData with the item
        // id and strength 1 is made just for the information view. Without an openInfo hook the
        // tap does nothing.
        auto piece = runtime::make<net::data::player::EquipData>();
        piece->itemid = _data["equip_id"].toInt32();
        piece->strength = 1;
        if (EquipRows::openInfo)
            EquipRows::openInfo(piece, VIEW_ONLY);
    }
}

}
