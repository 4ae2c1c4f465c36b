/*
 * Draws a popup of attribute bonuses and the rows inside it. The window asks the team data manager
 * for the bonus records, handing over the popup atlas, and gives them to a list that draws them
 * with the row class. A row builds its parts from a layout table on its first non-null record and
 * afterwards only rewrites two texts. The amount isn't taken from the record: it is worked out
 * from the member's current attributes in the bag and the record's ratio. In both classes the
 * layout table fills the handles, so code using a handle checks it or runs after the build.
 */
#include "lumo/ui/displays/subTeam/SubTeamPopWindow.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::displays::subTeam {

using namespace components::layout::vocabulary;
using components::layout::Row;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::VQUtil;
using runtime::ecma::toInt32;

namespace {

constexpr const char* kPopAtlas = "ui2_tibuduiyuan_pop";
constexpr const char* kCaption = "为所有参战船员增加";

// The amount's caption by attribute.
struct AttrCaption {
    const char* type;
    const char* caption;
    // A member pointer, so one loop can read whichever attribute the matching entry names.
    int32_t net::data::player::RoleAttr::*field;
};
// The type strings must match the record's attrType exactly; a type absent from this table
// produces an empty amount.
constexpr AttrCaption kAmountCaptions[] = {
    { "ATK", "攻击：", &net::data::player::RoleAttr::atk },
    { "HP", "血量：", &net::data::player::RoleAttr::hp },
    { "MP", "气力：", &net::data::player::RoleAttr::mp },
    { "DEF", "防御：", &net::data::player::RoleAttr::def },
};

std::string nameOf(const runtime::Value& row) { return row["name"].isNullish() ? std::string() : row["name"].toString(); }

}

MemberAttrListRender::MemberAttrListRender(bool canTouch) : VQListRender(canTouch) {}

// The member's total attribute times the ratio, rounded down, after its caption. With atk 230 and
// ratio 0.25 the product is 57.5 and the text "攻击：57". Both the table's width measurement and
// setData call this, so they agree on the text for the same record.
std::string MemberAttrListRender::amountText(const runtime::Value& attrType, double ratio, const runtime::Value& roleId)
{
    const auto& center = VQToolkitControl::center();
    // The id goes through toString because the bag is searched with a string key, whatever type
    // the record holds.
    auto role = center && center->roleData
        ? center->roleData->getRoleInBag(runtime::Value(roleId.toString()), VQToolkitControl::storedValue(game::dataCenter::ClientDataType::ROLE_BAG_DATA))
        : nullptr;
    // total_attr is dereferenced in the loop below, so a member without it has to leave here.
    if (!role || !role->total_attr || !attrType.isString())
        return "";
    for (const auto& a : kAmountCaptions) {
        if (attrType.asString() == a.type) {
            const double amount = std::floor((*role->total_attr).*a.field * ratio);
            // A ratio that isn't a number makes the amount NaN; the caption then stands alone
            // instead of showing "NaN".
            return a.caption + (std::isnan(amount) ? std::string() : runtime::ecma::numberToString(amount));
        }
    }
    return "";
}

namespace {

MemberAttrListRender& rowOf(const Ctx& c) { return c.owner<MemberAttrListRender>(); }
// toInt32 drops the fraction: at a unit of 1.33, 53.2 becomes 53.
double lineHeight(const Ctx& c) { return toInt32(40 * c.u); }
double textWidth(std::string_view text) { return toInt32(VQUtil::getTextWidth(text, FontSize::NORMAL(), false)); }

}

// Made with the first data, each text as wide as that data's.
const Row<MemberAttrListRender> MemberAttrListRender::kLayout[] = {
    { .name = "bg", .kind = Kind::Custom, .scale = 1, .x = 12, .bind = to<&MemberAttrListRender::_bgImg>,
        .make = [](MemberAttrListRender& row, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The atlas comes out of the row's record, which is why setData stores the record
            // before it builds.
            return VQUtil::getImage("bg", row._data["atlas"], false);
        } },
    { .name = "name", .kind = Kind::Text, .font = "verdana", .size = FontSize::NORMAL, .hAlign = "left",
        .width = [](const Ctx& c) { return double(toInt32(100 * c.u + VQUtil::getTextWidth(nameOf(rowOf(c)._data), FontSize::NORMAL(), false))); },
        .height = lineHeight, .x = [](const Ctx& c) { return (c.has("bg") ? c["bg"].x() : 12 * c.u) + 50 * c.u + 12 * c.u; },
        .y = [](const Ctx& c) { return (c.has("bg") ? c["bg"].y() : 0) + 12 * c.u; }, .touchable = true,
        .bind = to<&MemberAttrListRender::_nameTf> },
    { .name = "desc", .kind = Kind::Text, .text = kCaption, .font = "verdana", .size = FontSize::LITTLE_SMALL, .hAlign = "left",
        .width = [](const Ctx&) { return textWidth(kCaption); }, .height = lineHeight, .x = alignLeft("name"),
        .y = alignTop("name", 30), .touchable = true, .bind = to<&MemberAttrListRender::_descTf> },
    { .name = "amount", .kind = Kind::Text, .font = "verdana", .size = FontSize::LITTLE_SMALL, .hAlign = "left",
        .width = [](const Ctx& c) {
            // Measured once, when the row is built. A later record changes the text but not this
            // width.
            const auto& data = rowOf(c)._data;
            return textWidth(MemberAttrListRender::amountText(data["attrType"], data["attrValue"].toNumber(), data["roleid"]));
        },
        .height = lineHeight, .x = rightOf("desc", 32),
        .y = alignTop("desc"), .touchable = true, .bind = to<&MemberAttrListRender::_atkTf> },
};

void MemberAttrListRender::setData(const runtime::Value& value)
{
    // A nullish record is ignored, so the row keeps the texts of the record before it.
    if (value.isNullish())
        return;
    _data = value;
    // The name field doubles as the sign that the layout exists; without this test each new record
    // would add a second set of parts.
    if (!_nameTf)
        components::layout::build(*this, kLayout);
    if (_nameTf)
        _nameTf->setText(nameOf(value));
    // Needed after a build too, since the table gives the amount field a width but no text.
    if (_atkTf)
        _atkTf->setText(amountText(value["attrType"], value["attrValue"].toNumber(), value["roleid"]));
    flatten();
}

double MemberAttrListRender::width()
{
    // The background decides the row's size; until it exists the stage width stands in, and 45
    // scaled units for the height.
    return _bgImg ? _bgImg->width() : Constants::StageWidth();
}

double MemberAttrListRender::height()
{
    return _bgImg ? _bgImg->height() : 45 * Constants::uiScale();
}

struct SubTeamPopWindow::Layout {
    static constexpr Row<SubTeamPopWindow> kRows[] = {
        { .name = "ok", .kind = Kind::Button, .atlas = kPopAtlas, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
            .icon = "text_ok", .x = wholeCentredIn(owner),
            .y = topFromBottom(165, owner), .tap = &SubTeamPopWindow::onClick,
            .bind = to<&SubTeamPopWindow::_btnOk> },
        { .name = "list", .kind = Kind::Custom, .x = wholeCentred,
            .y = [](const Ctx&) { return VQUtil::uiscaleNum(90); }, .bind = to<&SubTeamPopWindow::_list>,
            .make = [](SubTeamPopWindow& w, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
                auto list = runtime::make<components::VQList>();
                list->setWidth(c.W - VQUtil::uiscaleNum(60));
                // The list starts 90 scaled units down and is 260 shorter than the window, so it
                // ends about 170 above the bottom edge, leaving that strip for the button.
                list->setHeight(w.height() - VQUtil::uiscaleNum(260));
                list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
                list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
                list->setItemRendererType(toolkit::controls::ItemRendererType::of<MemberAttrListRender>());
                const auto& center = VQToolkitControl::center();
                // Without team data the list simply stays empty and the window still opens.
                if (center && center->teamData)
                    list->setDataProvider(center->teamData->getSubTeamAddValue(runtime::Value(w.getAtlas(kPopAtlas))));
                return list;
            } },
    };
};

SubTeamPopWindow::SubTeamPopWindow() : VQPopupWindow(true, 0)
{
}

void SubTeamPopWindow::initialize()
{
    // Registered ahead of the base initialization because the button and the list's records both
    // refer to this atlas by name.
    addAtlas(kPopAtlas);
    VQPopupWindow::initialize();
}

void SubTeamPopWindow::configUI()
{
    // The base sets itself up first; the layout then measures against the window's size and adds
    // the list and the button.
    VQPopupWindow::configUI();
    setTitle("属性加成");
    setTitleColor(0xFFFFFE);
    components::layout::build(*this, Layout::kRows);
}

void SubTeamPopWindow::onClick()
{
    closeWindow();
}


}
