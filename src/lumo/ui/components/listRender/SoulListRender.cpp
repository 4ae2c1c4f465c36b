/*
 * Shows one soul item as a row and offers recruiting when nothing more is needed. setData fills
 * the fixed texts and then builds the item part, the recruit button, between beginItem and
 * endItem. The button's condition, the state text and the tap handler all go through canRecruit,
 * so they agree on when a recruit is possible. A tap ends in a request to the role data manager.
 */
#include "lumo/ui/components/listRender/SoulListRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/CrewRowLayout.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components::listRender {

using fonts::FontSize;
using namespace layout::vocabulary;
using runtime::Value;

using SoulRow = CrewRowLayout<SoulListRender>;

const SoulListRender::Row SoulListRender::kFixed[] = {
    SoulRow::divider,
    SoulRow::raisedGround,
    { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .bold = true, .hAlign = "left", .vAlign = "top", .width = 300,
        .height = 60, .x = layout::rw(130), .y = 0, .bind = to<&SoulListRender::_nameTxt> },
    { .name = "state", .kind = Kind::Text, .size = FontSize::NORMAL, .hAlign = "left", .vAlign = "top", .width = 200, .height = 40,
        .x = wholeHalf(fill), .y = layout::px(70), .bind = to<&SoulListRender::_stateTxt> },
    SoulRow::qualityCaption,
    { .name = "count", .kind = Kind::Text, .text = "数量：", .size = FontSize::NORMAL, .width = 200, .height = 40,
        .x = alignLeft("qualityCaption"),
        .y = alignTop("qualityCaption", 45), .bind = to<&SoulListRender::_countTxt> },
};

const SoulListRender::Row SoulListRender::kItem[] = {
    { .name = "recruit", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .icon = "zhaomu",
        .downIcon = "zhaomu_down", .x = fromRight(5, "bg"),
        .y = SoulRow::belowDivider, .when = [](const Ctx& c) { return SoulListRender::canRecruit(c.owner<SoulListRender>().data()); },
        .tap = &SoulListRender::onRecruit, .bind = to<&SoulListRender::_btn> },
};

// Needs a crew row that is not the excluded member, is not owned yet (has other than 1) and has a
// leftCount of exactly 0. A value that is no crew row gives false.
bool SoulListRender::canRecruit(const Value& item)
{
    auto soul = item.as<data::rows::CrewRow>();
    return soul && soul->role_id != NEVER_RECRUITED && soul->has != 1 && soul->leftCount == 0;
}

// The order of the tests decides the text: an owned member reads as recruited whatever its
// leftCount. An empty string means either that there is no state to tell or that the button takes
// its place. With has at 0 and leftCount at 3 the result is "加3可招募".
std::string SoulListRender::recruitState(const Value& item)
{
    auto soul = item.as<data::rows::CrewRow>();
    if (!soul || soul->role_id == NEVER_RECRUITED)
        return "";
    if (soul->has == 1)
        return "已招募";
    if (canRecruit(item))
        return "";
    return "加" + Value(soul->leftCount).toString() + "可招募";
}

layout::Built SoulListRender::buildFixedParts(const layout::Options& options)
{
    return layout::build(*this, kFixed, options);
}

void SoulListRender::setData(const Value& data)
{
    // When beginItem refuses the data, the texts and the button are left alone.
    if (!beginItem(data))
        return;
    auto soul = data.as<data::rows::CrewRow>();
    // The texts belong to the fixed parts, so each is rewritten for every item, with an empty name
    // or count when the value is no crew row; otherwise the previous item's words would remain.
    if (_nameTxt)
        _nameTxt->setText((soul ? data::support::textOf(soul->name) : std::string()) + " 灵魂");
    if (_countTxt)
        _countTxt->setText("数量：" + (soul ? data::support::textOf(soul->count) : std::string()));
    if (_stateTxt)
        _stateTxt->setText(recruitState(data));
    endItem(layout::build(*this, kItem, itemOptions()));
}

void SoulListRender::onRecruit()
{
    // The condition is tested again at the tap, since the item may have changed after the button
    // was built. Its success also proves that the cast below is not null. The request carries
    // soul_id, not the role_id that canRecruit compares.
    const auto& center = VQToolkitControl::center();
    if (!center || !center->roleData || !canRecruit(_data))
        return;
    center->roleData->requestSoulRecruit(_data.as<data::rows::CrewRow>()->soul_id);
}

}
