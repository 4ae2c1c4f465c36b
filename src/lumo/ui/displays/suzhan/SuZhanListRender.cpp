/*
 * Shows one sweep result as a list row: a title, two gains, member lines and possibly an extra
 * item. Each valid record throws away the old parts and builds new ones from three layout tables,
 * because the number of member lines varies. The order matters: the record is stored first since
 * the tables read it, the fixed part supplies the heading that the member lines hang from, and the
 * count of those lines then places the extra item. The name helpers turn role and item ids into
 * text.
 */
#include "lumo/ui/displays/suzhan/SuZhanListRender.h"

#include <cmath>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/RoleExpGain.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/ItemNames.h"
#include "lumo/ui/displays/suzhan/SuZhanResultInfo.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::suzhan {

using components::VQIconLabel;
using namespace components::layout::vocabulary;
using components::layout::px;
using lumo::common::Constants;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {



// Null when the row's data isn't a SuZhanResultInfo; the gain labels check for that and show +0.
const SuZhanResultInfo* info(const Ctx& c) { return c.owner<SuZhanListRender>().data().as<SuZhanResultInfo>().get(); }

DisplayRef gainLabel(const char* icon, int32_t value, const Ctx& c)
{
    auto label = runtime::make<VQIconLabel>(200 * c.u, fonts::FontSize::getFontSizeFromPC(5), SuZhanListRender::TEXT_COLOR, "Verdana");
    label->setIcon(icon, Value("ICON"));
    label->setText("+" + std::to_string(value));
    return label;
}

}

// The crew label's x needs the widths of the two gains listed after it, and the gains in turn are
// placed from the crew label. The rows in that chain are marked late for this reason.
const SuZhanListRender::Row SuZhanListRender::kLayout[] = {
    { .name = "title", .kind = Kind::Text, .size = fonts::FontSize::H1, .color = TEXT_COLOR, .hAlign = "center",
        .width = fill, .height = int32(50), .x = 0, .y = 0,
        .bind = to<&SuZhanListRender::_titleTf> },
    // The crew label and the two gains are centred together, 20 units apart.
    { .name = "crew", .kind = Kind::Text, .text = "云帆团", .size = fonts::FontSize::NORMAL, .color = TEXT_COLOR,
        .width = int32(100), .height = int32(45),
        .x = [](const Ctx& c) {
            // What is left of the row after three widths and two gaps of 20 units is split in
            // half. The division is between integers, so 101.6 left over becomes 101 and then 50,
            // a whole coordinate.
            return double(runtime::ecma::toInt32(c.W - c.it().width() - c["exp"].width() - c["silver"].width() - 40 * c.u) / 2);
        },
        .y = alignTop("title", 45), .late = true, .bind = to<&SuZhanListRender::_duiWuTf> },
    { .name = "exp", .kind = Kind::Custom, .x = rightOf("crew", 20),
        .y = alignTop("crew", 10), .late = true, .bind = to<&SuZhanListRender::_expIconLabel>,
        .make = [](SuZhanListRender&, const Ctx& c) { return gainLabel("exp", info(c) ? info(c)->exp : 0, c); } },
    { .name = "silver", .kind = Kind::Custom, .x = rightOf("exp", 20),
        .y = alignTop("exp", -18), .late = true, .bind = to<&SuZhanListRender::_yinBiIconLabel>,
        .make = [](SuZhanListRender&, const Ctx& c) { return gainLabel("silver", info(c) ? info(c)->yinbi : 0, c); } },
    { .name = "heading", .kind = Kind::Text, .text = "船员经验", .size = fonts::FontSize::NORMAL, .color = TEXT_COLOR,
        .hAlign = "center", .width = int32(150), .height = int32(45),
        .x = towardZero(wholeCentred),
        .y = alignTop("crew", 45), .late = true, .bind = to<&SuZhanListRender::_duiYuanExpTf> },
};

// A crew member's gain, two to a line under the heading: the left one right-aligned to the
// middle, the right one from it.
const SuZhanListRender::Row SuZhanListRender::kMemberLine[] = {
    { .name = "member", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return c.index % 2 == 0 ? 20 * c.u : double(runtime::ecma::toInt32(c.W * 0.5 + 20 * c.u)); },
        .y = [](const Ctx& c) { return c.owner<SuZhanListRender>()._duiYuanExpTf->y() + 35 * c.u * (uint32_t(c.index) / 2 + 1); },
        .make = [](SuZhanListRender&, const Ctx& c) -> DisplayRef {
            // Not checked for null here because addMemberLines has already tested the same record.
            // An entry that isn't a RoleExpGain falls back to role 0 and +0.
            auto gain = info(c)->duiYuanExp[uint32_t(c.index)].as<net::data::player::RoleExpGain>();
            // At a width of 640 and a unit of 1 each line is 280 wide: the even one spans 20 to
            // 300 and the odd one 340 to 620, which leaves 20 on either side of the middle.
            auto line = runtime::make<engine::text::TextField>(runtime::ecma::toInt32(c.W * 0.5 - 40 * c.u), runtime::ecma::toInt32(35 * c.u),
                getRoleNameByRoleId(gain ? gain->role : 0) + " +" + std::to_string(gain ? gain->exp : 0), "Verdana",
                fonts::FontSize::LITTLE_SMALL(), TEXT_COLOR);
            line->setHAlign(c.index % 2 == 0 ? "right" : "left");
            return line;
        } },
};

// The extra item: "意外获得：" ends at the middle and the item follows it.
const SuZhanListRender::Row SuZhanListRender::kExtra[] = {
    { .name = "extra", .kind = Kind::Text, .text = "意外获得：", .size = fonts::FontSize::NORMAL, .color = TEXT_COLOR,
        .width = int32(150), .height = int32(45),
        .x = leftOfShare(0.5),
        .y = [](const Ctx& c) {
            const auto& self = c.owner<SuZhanListRender>();
            // Counts pairs of members, rounding up: five members make three lines, so the item
            // sits 135 units below the heading's top. The member lines must therefore be in
            // _duiYuanVec before this table is built.
            return self._duiYuanExpTf->y() + std::ceil(self._duiYuanVec.size() / 2.0) * 45 * c.u;
        },
        .bind = to<&SuZhanListRender::_yiWaiHuoDeTf> },
    { .name = "item", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = TEXT_COLOR,
        .width = int32(250), .height = int32(45),
        .x = [](const Ctx& c) {
            auto* label = dynamic_cast<engine::text::TextField*>(&c["extra"]);
            // Measured from the drawn text, not the label's 150-unit box, so the item follows
            // directly after the colon.
            return c["extra"].x() + (label ? label->textBounds().width : 0);
        },
        .y = alignTop("extra"), .bind = to<&SuZhanListRender::_yiWaiItem> },
};

SuZhanListRender::SuZhanListRender() : VQListRender(false) {}

std::string SuZhanListRender::getRoleNameByRoleId(int32_t roleId)
{
    const auto& center = VQListRender::center();
    if (!center || !center->roleData)
        return "";
    // The records are looked up by role id, given as a path with a single key.
    const Value record = lumo::common::VQUtil::getFromObject(center->roleData->roleDats, Value::newArray({ Value(roleId) }));
    return record.isObject() && record["name"].isString() ? record["name"].toString() : "";
}

std::string SuZhanListRender::getItemNameByItemId(int32_t itemId)
{
    // Skill fragments are told by their number alone here.
    const char* kind = ItemType::getItemTypeByItemid(itemId);
    // The kind may be null, and building a std::string from null is undefined, so it is tested
    // first; the string then makes this a comparison of contents, not of pointers. The number is
    // the sixth digit from the right: 5312345 / 100000 is 53, and 53 % 10 gives 3.
    if (kind && std::string(kind) == ItemType::CanJuan)
        return "技能碎片" + std::to_string((itemId / 100000) % 10);
    return data::support::itemName(
        itemId, { { ItemType::Soul, "的魂魄" }, { ItemType::ZhuangBeiSuiPian, "碎片" }, { ItemType::Skill }, { ItemType::ZhuangBei } });
}

void SuZhanListRender::setData(const runtime::Value& value)
{
    // Data of another type, null included, leaves the row showing what it had.
    auto run = value.as<SuZhanResultInfo>();
    if (!run)
        return;
    // Building adds new parts each time, so those of the previous record have to go first.
    removeAllDisplay();
    // Stored before the build because the tables' callbacks read the record through the row.
    _data = value;
    _szData = value;
    components::layout::build(*this, kLayout);
    // The index counts from zero: index 0 reads "第1次".
    if (_titleTf)
        _titleTf->setText("第" + std::to_string(run->index + 1) + "次");
    addMemberLines();
    // An item id of zero or less means nothing extra was found, and both handles then stay
    // dropped.
    if (run->itemid > 0) {
        components::layout::build(*this, kExtra);
        if (_yiWaiItem)
            _yiWaiItem->setText(std::to_string(run->quantity) + "个" + getItemNameByItemId(run->itemid));
    }
    flatten();
}

void SuZhanListRender::addMemberLines()
{
    auto run = _data.as<SuZhanResultInfo>();
    // Each line's y is taken from the heading, so without it there is nothing to hang the lines
    // on.
    if (!run || !_duiYuanExpTf || !run->duiYuanExp.isArray())
        return;
    for (uint32_t k = 0; k < run->duiYuanExp.length(); ++k) {
        // One build per member. The index picks the entry, the side (even left, odd right) and the
        // line: indexes 0 and 1 sit 35 units below the heading, 4 and 5 at 105.
        auto line = components::layout::build(*this, kMemberLine, { .index = int(k) })["member"];
        _duiYuanVec.emplace_back(std::dynamic_pointer_cast<engine::text::TextField>(line));
    }
}

double SuZhanListRender::width() { return Constants::StageWidth(); }

double SuZhanListRender::height() { return 300 * Constants::uiScale(); }

void SuZhanListRender::removeAllDisplay()
{
    components::layout::drop(_titleTf);
    components::layout::drop(_duiWuTf);
    components::layout::drop(_expIconLabel);
    components::layout::drop(_yinBiIconLabel);
    components::layout::drop(_duiYuanExpTf);
    for (auto& line : _duiYuanVec)
        components::layout::drop(line);
    // Dropping empties the handles but not the vector; entries left behind would be counted and
    // push the next record's extra item down.
    _duiYuanVec.clear();
    components::layout::drop(_yiWaiHuoDeTf);
    components::layout::drop(_yiWaiItem);
}

void SuZhanListRender::dispose()
{
    removeAllDisplay();
    // The row keeps the record in a second field besides _data, and this lets go of that one.
    _szData = Value::null();
    VQListRender::dispose();
}

}
