/*
 * Turns one random-event record into a popup with a head, a headline, a name, a description and a
 * hint. The constructor keeps the record and asks for an image pool; configUI then calls readFind,
 * which tells a soul from a guidance and fills the text members and the head's role id. The layout
 * is built only when that succeeds, because the head cell is created from the role id during the
 * build. The texts are set last, through the handles the build has bound.
 */
#include "lumo/ui/displays/pop/RandomResPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RandEventRes.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::pop {

using namespace components::layout::vocabulary;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {


constexpr const char* kGuidanceAnnounce = "你的船员天赋不错，就让我来指点他们一段时间吧！";

RandomResPopWindow& win(const Ctx& c) { return c.owner<RandomResPopWindow>(); }
// Cuts a length to a whole number toward zero: 312.7 gives 312.
double findWhole(double v) { return double(runtime::ecma::toInt32(v)); }

}

// The content panel under the frame's decoration, the find's head and texts on it, the dismiss
// button at the decoration's foot.
const RandomResPopWindow::Row RandomResPopWindow::kLayout[] = {
    { .name = "panel", .region = "contentSkin",
        .scale = places::skinScale<RandomResPopWindow>,
        .x = int32(centredIn(owner)),
        .y = places::skinTop<RandomResPopWindow> },
    { .name = "icon", .region = "icon", .scale = [](const Ctx& c) { return c["panel"].scaleX(); },
        .x = alignLeft("panel"), .y = alignTop("panel") },
    { .name = "announce", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0x440000, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = [](const Ctx& c) { return findWhole(c["panel"].width() - c["icon"].width() - 40 * c.u); },
        .height = 300, .x = rightOf("icon", 10),
        .y = alignTop("icon", 30), .bind = to<&RandomResPopWindow::_titleDesc> },
    { .name = "head", .kind = Kind::Custom, .x = alignLeft("panel", 40),
        .y = below("icon", 40), .bind = to<&RandomResPopWindow::_item>,
        .make = [](RandomResPopWindow& w, const Ctx&) -> DisplayRef {
            // Takes _headRole as it stands at build time, so readFind has to run before the build.
            return runtime::make<components::RoleHeadCell>(w._headRole, w._poolid, false);
        } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0x700000, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = 300, .height = 50, .x = alignLeft("head", 120),
        .y = alignTop("head"), .bind = to<&RandomResPopWindow::_nameTxt> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x700000, .bold = true, .hAlign = "left",
        // Measured from where it starts, the name's x: from the head's it ran 120 units past the
        // window and the stage.
        .vAlign = "top", .width = [](const Ctx& c) { return findWhole(win(c).width() - c["name"].x() - 60 * c.u); },
        .height = components::layout::px(200), .x = alignLeft("name"),
        .y = alignTop("name", 45), .bind = to<&RandomResPopWindow::_itemDesc> },
    { .name = "hint", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x440000, .bold = true, .vAlign = "top",
        .width = int32(widthOf("panel", -80)), .height = 100,
        .x = alignLeft("head"),
        .y = below("panel", -100), .bind = to<&RandomResPopWindow::_bottomDesc> },
    { .name = "know", .kind = Kind::Button, .region = "btn_upSkin2", .down = "btn_upSkin2_down", .icon = "text_know",
        .x = int32(centredIn(owner)),
        .y = [](const Ctx& c) { return win(c).decorationY() + win(c).decorationHeight() - c.it().height() - 20 * c.u; },
        .tap = &RandomResPopWindow::onTrigger, .bind = to<&RandomResPopWindow::_leftBtn> },
};

RandomResPopWindow::RandomResPopWindow(runtime::Value event) : DecoratedPopupWindow(true), _event(std::move(event))
{
    // Null when the event is not a record of this type; readFind tests for that.
    _res = _event.as<net::data::player::RandEventRes>();
    _poolid = bag().pool(runtime::listener(this, &RandomResPopWindow::imgFlatten));
}


double RandomResPopWindow::guidanceExp(double exp, int32_t level) { return exp + exp * (level - 1) * 0.1; }

void RandomResPopWindow::initialize()
{
    addAtlas(ATLAS);
    VQPopupWindow::initialize();
}

// The soul test comes first and looks at the item id alone, so the record's type matters only for
// finds that are not souls.
bool RandomResPopWindow::readFind()
{
    if (!_res)
        return false;
    const char* kind = ItemType::getDatTypeByItemid(_res->id);
    if (kind && std::string(kind) == ItemType::Soul) {
        _title = "获得灵魂";
        // A soul's item id lies 1000000 above its role's id: 11000023 belongs to role 10000023.
        _headRole = _res->id - 1000000;
        // A role without a record still shows the window, with an empty name and story.
        const Value record = lumo::common::dat::DatTool::getRoleObj(_headRole);
        const std::string name = record.isObject() && record["name"].isString() ? record["name"].toString() : "";
        _announce = "恭喜船长！获得" + name + "的灵魂1个";
        _name = name;
        _desc = record.isObject() && record["desc"].isString() ? record["desc"].toString() : "";
        _hint = "到灵魂列表中，查看所有灵魂";
        return true;
    }
    if (_res->type != net::data::player::RandEventRes::T_ZHIDIAN)
        return false;
    _title = "高人指点";
    const Value masters = lumo::common::dat::DatTool::getDatObj("Huodong", Value("zhidian"));
    // The table is keyed by the id written as text.
    const Value entry = masters.isObject() ? masters[std::to_string(_res->id)] : Value();
    // A guidance the table lacks has nobody to show.
    if (!entry.isObject())
        return false;
    // Maps the master's face number to a role id: 52000123 leaves 123, which becomes 10000123.
    _headRole = entry["face"].toInt32() % 52000000 + 10000000;
    _announce = kGuidanceAnnounce;
    _name = entry["name"].isString() ? entry["name"].toString() : "";
    const auto& data = center();
    // Without player data level 1 is used, which leaves the base experience unchanged.
    const int32_t level = data && data->player ? data->player->level : 1;
    // The gain is not rounded: a base of 15 at level 2 is shown as 16.5. _hint is not set for a
    // guidance, so the bottom line stays empty.
    _desc = "指点结束后，拜谢前辈，即可让所有上阵船员获得"
        + runtime::ecma::numberToString(guidanceExp(entry["exp"].toNumber(), level)) + "点经验";
    return true;
}

void RandomResPopWindow::configUI()
{
    VQPopupWindow::configUI();
    // A general title that stands until readFind has supplied the find's own.
    setTitle("获得物品");
    // Returning here keeps the layout from being built with no role id and no texts.
    if (!readFind()) {
        closeWindow();
        return;
    }
    setTitle(_title);
    // Binds the text handles; each is tested below, as a row may have produced no field.
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    if (_titleDesc)
        _titleDesc->setText(_announce);
    if (_nameTxt)
        _nameTxt->setText(_name);
    if (_itemDesc)
        _itemDesc->setText(_desc);
    if (_bottomDesc)
        _bottomDesc->setText(_hint);
}

void RandomResPopWindow::imgFlatten()
{
    // The image pool's listener is registered in the constructor, before the head exists, hence
    // the test.
    if (_item)
        _item->flatten();
}

void RandomResPopWindow::onTrigger() { closeWindow(); }

}
