/*
 * Fills a crew member's row and leads its buttons to other pages. setData brackets its work with
 * beginItem and endItem: texts go into the parts kFixed has bound, while kItem is built anew for
 * the item. Both button handlers go through selectItem first, so the member is already the shared
 * selectRole when the hub swaps the page.
 */
#include "lumo/ui/components/listRender/DiscipleListRender.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/CrewRowLayout.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::components::listRender {

using fonts::FontSize;
using namespace layout::vocabulary;
using runtime::Value;

using DiscipleRow = CrewRowLayout<DiscipleListRender>;

// Entries take their place from ones above them, so moving or renaming one shifts those that
// follow. Down the left side the offsets add up: the grade caption is 45 under the name's top, the
// bounty caption 45 further at 90, and the price 3 back up at 87.
const DiscipleListRender::Row DiscipleListRender::kFixed[] = {
    DiscipleRow::divider,
    DiscipleRow::ground,
    { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .bold = true, .hAlign = "left", .vAlign = "top", .width = 300,
        .height = 60, .x = layout::rw(130), .y = 0, .bind = to<&DiscipleListRender::_nameTxt> },
    { .name = "lv", .region = "lv", .x = alignRight("bg", -70),
        .y = alignTop("name") },
    DiscipleRow::qualityCaption,
    // The bounty stands 100 units after the caption's start.
    { .name = "priceCaption", .kind = Kind::Custom, .x = alignLeft("qualityCaption"),
        .y = alignTop("qualityCaption", 45),
        .make = [](DiscipleListRender&, const Ctx& c) { return fittedCaption("悬赏金：", 100, 40, c); } },
    { .name = "price", .kind = Kind::Custom, .x = alignLeft("priceCaption", 100),
        .y = alignTop("priceCaption", -3), .bind = to<&DiscipleListRender::_priceTxt>,
        .make = [](DiscipleListRender&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // There may be no label font, hence the check before its name is read.
            auto font = fonts::FontManager::labelFont();
            auto label = runtime::make<VQIconLabel>(150, FontSize::LITTLE_SMALL(), 0, font ? font->name() : std::string());
            label->setIcon("gold", Value("ICON"));
            label->setTouchable(false);
            return label;
        } },
    { .name = "foster", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .disabled = "btn1_disabledSkin",
        .icon = "peiyang", .downIcon = "peiyang_down",
        .x = alignRight("bg", -5), .y = below("lv", 8),
        .tap = &DiscipleListRender::onFoster, .bind = to<&DiscipleListRender::_fosterBtn> },
    { .name = "transform", .kind = Kind::Button, .region = "btn2_upSkin", .down = "btn2_downSkin", .disabled = "btn2_disabledSkin",
        .icon = "chuangong", .downIcon = "chuangong_down",
        .x = leftOf("foster", 5), .y = below("lv", 8),
        .tap = &DiscipleListRender::onTransform, .bind = to<&DiscipleListRender::_transformBtn> },
    { .name = "state", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .hAlign = "right", .width = 100, .height = 30,
        .x = alignRightGapFirst("bg", -5),
        .y = below("foster", 5),
        .bind = to<&DiscipleListRender::_stateTxt> },
};

const DiscipleListRender::Row DiscipleListRender::kItem[] = {
    { .name = "levelNumber", .kind = Kind::Custom, .x = rightOf("lv", 5),
        .y = alignTop("lv"),
        .make = [](DiscipleListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The level is drawn as a picture made for one number, so it belongs to the item and
            // cannot be refilled like the texts in kFixed. It reads _data, which beginItem has set
            // by then.
            return common::VQCommonUI::getNumberImage(r._data["level"].toInt32(), "hei_");
        } },
};

layout::Built DiscipleListRender::buildFixedParts(const layout::Options& options)
{
    return layout::build(*this, kFixed, options);
}

void DiscipleListRender::setData(const Value& data)
{
    // On false nothing more may be drawn: the item is unchanged or null, or the fixed parts are
    // not there.
    if (!beginItem(data))
        return;
    if (_nameTxt)
        _nameTxt->setText(field("name"));
    if (_priceTxt)
        _priceTxt->setText(field("price"));
    // The field is reused between items, so it is written in both cases; otherwise a member
    // outside the team would keep the last one's label.
    if (_stateTxt)
        _stateTxt->setText(data["inTeam"].toInt32() == 1 ? "已出战" : "");
    if (_transformBtn) {
        const auto& center = VQToolkitControl::center();
        // Without a player the level counts as 0, and a member of level 0 or more gets a disabled
        // button. With a player of level 20 the limit is 60: a member at 59 may transfer, one at
        // 60 may not.
        int32_t playerLevel = center && center->player ? center->player->level : 0;
        _transformBtn->setIsEnabled(canTransfer(data["level"].toInt32(), playerLevel));
    }
    endItem(layout::build(*this, kItem, itemOptions()));
}

void DiscipleListRender::onTouch(engine::events::TouchEvent&)
{
    showMemberInfo();
}

// False means nothing was selected, and the callers then open no page.
bool DiscipleListRender::selectItem()
{
    const auto& center = VQToolkitControl::center();
    if (!center || !center->roleData || !_data.isObject())
        return false;
    // Cleared before the item is handed over, and only where the key exists, so that other items
    // do not gain one.
    if (_data.has("atlas"))
        _data.set("atlas", Value::null());
    center->roleData->selectRole = _data;
    return true;
}

void DiscipleListRender::onFoster()
{
    if (!selectItem())
        return;
    if (const auto& hub = VQToolkitControl::hub(); hub && hub->ui())
        hub->ui()->swapPage("01010101");
}

void DiscipleListRender::onTransform()
{
    if (!selectItem())
        return;
    // Dereferenced without a check because selectItem returns true only when both the center and
    // its roleData exist.
    auto& roles = *VQToolkitControl::center()->roleData;
    // Set ahead of swapPage, so that it is in place for whatever the swap runs.
    roles.roleOperiateFromPage = "0101";
    if (const auto& hub = VQToolkitControl::hub(); hub && hub->ui())
        hub->ui()->swapPage("01010103");
    // Cleared after the swap, and also when there was no hub to swap; moved earlier, code run by
    // the swap would already find it null.
    roles.roleTransFrom = Value::null();
}

}
