#include "lumo/ui/displays/subTeam/SubTeamPopWindow.h"

#include <cmath>

#include "lumo/ui/components/layout/Elements.h"
#include "engine/textures/TextureAtlas.h"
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
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::subTeam {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::Row;
using components::layout::to;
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
    int32_t net::data::player::RoleAttr::*field;
};
constexpr AttrCaption kAmountCaptions[] = {
    { "ATK", "攻击：", &net::data::player::RoleAttr::atk },
    { "HP", "血量：", &net::data::player::RoleAttr::hp },
    { "MP", "气力：", &net::data::player::RoleAttr::mp },
    { "DEF", "防御：", &net::data::player::RoleAttr::def },
};

runtime::Ref<engine::text::TextField> rowText(double width, std::string_view text, int32_t size)
{
    auto field = components::layout::text(width, toInt32(40 * Constants::uiScale()), text, size, 0x000000, false, "verdana");
    field->setHAlign("left");
    return field;
}

}

MemberAttrListRender::MemberAttrListRender(bool canTouch) : VQListRender(canTouch), OFFSETX(12 * Constants::uiScale())
{
}

std::string MemberAttrListRender::amountText(const runtime::Value& attrType, double ratio, const runtime::Value& roleId)
{
    const auto& center = VQToolkitControl::center();
    auto role = center && center->roleData
        ? center->roleData->getRoleInBag(runtime::Value(roleId.toString()), VQToolkitControl::storedValue(game::dataCenter::ClientDataType::ROLE_BAG_DATA))
        : nullptr;
    if (!role || !role->total_attr || !attrType.isString())
        return "";
    for (const auto& a : kAmountCaptions) {
        if (attrType.asString() == a.type) {
            const double amount = std::floor((*role->total_attr).*a.field * ratio);
            return a.caption + (std::isnan(amount) ? std::string() : runtime::ecma::numberToString(amount));
        }
    }
    return "";
}

void MemberAttrListRender::setData(const runtime::Value& value)
{
    if (value.isNullish())
        return;
    _data = value;
    const double u = Constants::uiScale();
    if (!_bgImg) {
        if (auto bg = VQUtil::getImage("bg", value["atlas"], false)) {
            bg->setScale(u);
            bg->setX(OFFSETX);
            addChild(bg);
            _bgImg = bg;
        }
    }
    const double bgX = _bgImg ? _bgImg->x() : OFFSETX;
    const double bgY = _bgImg ? _bgImg->y() : 0;
    const std::string name = value["name"].isNullish() ? std::string() : value["name"].toString();
    if (!_nameTf) {
        const double nw = VQUtil::getTextWidth(name, FontSize::NORMAL(), false);
        auto field = rowText(toInt32(100 * u + nw), "", FontSize::NORMAL());
        field->setX(bgX + 50 * u + OFFSETX);
        field->setY(bgY + 12 * u);
        addChild(field);
        _nameTf = field;
    }
    _nameTf->setText(name);
    if (!_descTf) {
        auto field = rowText(toInt32(VQUtil::getTextWidth(kCaption, FontSize::NORMAL(), false)), kCaption, FontSize::LITTLE_SMALL());
        field->setX(_nameTf->x());
        field->setY(_nameTf->y() + 30 * u);
        addChild(field);
        _descTf = field;
    }
    const std::string amount = amountText(value["attrType"], value["attrValue"].toNumber(), value["roleid"]);
    if (!_atkTf) {
        auto field = rowText(toInt32(VQUtil::getTextWidth(amount, FontSize::NORMAL(), false)), "", FontSize::LITTLE_SMALL());
        field->setX(_descTf->x() + _descTf->width() + 20 * u + OFFSETX);
        field->setY(_descTf->y());
        addChild(field);
        _atkTf = field;
    }
    _atkTf->setText(amount);
    flatten();
}

double MemberAttrListRender::width()
{
    return _bgImg ? _bgImg->width() : Constants::StageWidth();
}

double MemberAttrListRender::height()
{
    return _bgImg ? _bgImg->height() : 45 * Constants::uiScale();
}

void MemberAttrListRender::dispose()
{
    components::layout::drop(_descTf);
    components::layout::drop(_bgImg);
    components::layout::drop(_nameTf);
    components::layout::drop(_atkTf);
    VQListRender::dispose();
}

struct SubTeamPopWindow::Layout {
    static SubTeamPopWindow& win(const Ctx& c) { return c.owner<SubTeamPopWindow>(); }
    static constexpr Row<SubTeamPopWindow> kRows[] = {
        { .name = "ok", .kind = Kind::Button, .atlas = kPopAtlas, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
            .icon = "text_ok", .x = [](const Ctx& c) { return double(toInt32(win(c).width() - c.it().width()) >> 1); },
            .y = [](const Ctx& c) { return win(c).height() - 165 * c.u; }, .tap = &SubTeamPopWindow::onClick,
            .bind = to<&SubTeamPopWindow::_btnOk> },
        { .name = "list", .kind = Kind::Custom, .x = [](const Ctx& c) { return double(toInt32(c.W - c.it().width()) >> 1); },
            .y = [](const Ctx&) { return VQUtil::uiscaleNum(90); }, .bind = to<&SubTeamPopWindow::_list>,
            .make = [](SubTeamPopWindow& w, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
                auto list = runtime::make<components::VQList>();
                list->setWidth(c.W - VQUtil::uiscaleNum(60));
                list->setHeight(w.height() - VQUtil::uiscaleNum(260));
                list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
                list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
                list->setItemRendererType(toolkit::controls::ItemRendererType::of<MemberAttrListRender>());
                const auto& center = VQToolkitControl::center();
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
    addAtlas(kPopAtlas);
    VQPopupWindow::initialize();
}

void SubTeamPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("属性加成");
    setTitleColor(0xFFFFFE);
    components::layout::build(*this, Layout::kRows);
}

void SubTeamPopWindow::onClick()
{
    closeWindow();
}

void SubTeamPopWindow::closeWindow()
{
    components::layout::drop(_btnOk);
    components::layout::drop(_list);
    VQPopupWindow::closeWindow();
}

}
