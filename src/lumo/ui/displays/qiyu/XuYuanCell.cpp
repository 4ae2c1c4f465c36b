/*
 * Draws the prayer cell and sends its requests. `initUI` builds the fixed widgets and sends a
 * query if there is no record yet. `setData` stores a record in `_data`, from which `updateView`
 * redraws the button, the counts and the role pieces. Pictures may come in later, so
 * `imgLoadComplete` places the pane and the name again by their new sizes. A press on the pray
 * button is checked against the stored record, then disables the button until the next
 * `updateView`. `releaseDisplay` lets the widgets go but leaves `_data` for another build.
 */
#include "lumo/ui/displays/qiyu/XuYuanCell.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceBody.h"
#include "lumo/common/image/RIFaceBodyName.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/XuyuanProcessor.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/ItemCell.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/geom/Rectangle.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using lumo::common::VQUtil;
using net::data::huodong::XuyuanData;

namespace xuyuan_units {

constexpr const char* RULE = "每天可免费祈祷一次，VIP3以上可用船精灵祈祷多次";
constexpr int32_t HEAD_SIZE = 105;
// Added to a role id to get the id of its name picture: role 5 gives 42000005.
constexpr int32_t NAME_FACE_OFFSET = 42000000;

runtime::Value table(const char* key) { return lumo::common::dat::DatTool::getDatObj("XuYuan", runtime::Value(key)); }

// Gives 0 while the bag data or the item id is missing, which hides the badge.
int32_t bagCount()
{
    auto& center = components::VQToolkitControl::center();
    int32_t item = XuYuanCell::prayerItem();
    return center && center->bagData && item ? center->bagData->getItemCount(item) : 0;
}

// Without role data the result is an undefined value, so callers test `isObject` before they read
// a field.
runtime::Value roleRecord(int32_t roleId)
{
    auto& center = components::VQToolkitControl::center();
    return center && center->roleData ? center->roleData->roleRecord(roleId) : runtime::Value();
}

// A missing record or a `footX` that is no finite number gives 0, which keeps NaN out of the
// body's position.
double footX(int32_t face)
{
    runtime::Value record = lumo::common::dat::DatTool::getDatObj("Face", runtime::Value(face));
    double x = record.isObject() ? record["footX"].toNumber() : 0;
    return std::isfinite(x) ? x : 0;
}

}

using namespace xuyuan_units;

// A row placed by another row's name, or inside it, stands after that row: `count` follows
// `countPlate`, which follows `pray`, and the badge rows follow `item`.
const components::layout::Row<XuYuanCell> XuYuanCell::kLayout[] = {
    { .name = "bg", .region = "bg",
        .scale = ActivityCell::coverPage,
        .x = centred, .y = centredOnPage(0, pageHeight) },
    { .name = "tree", .region = "xuyuanshu", .x = centred, .y = components::layout::r(20) },
    { .name = "plate", .region = "textSkin", .x = fromRight(5),
        .y = fromBottom(320, pageHeight), .bind = to<&XuYuanCell::_descSkin> },
    { .name = "change", .kind = Kind::Button, .region = "huanduiyuan", .down = "huanduiyuan_down", .scale = 1,
        .x = fromRight(70),
        .y = alignBottom("plate", -10),
        .tap = &XuYuanCell::onChangeMemberHandler, .bind = to<&XuYuanCell::_changeBtn> },
    { .name = "pray", .kind = Kind::Button, .region = "btn_upSkin", .down = "btn_downSkin",
        .x = centred, .y = fromBottom(200, pageHeight),
        .tap = &XuYuanCell::onXuYuanHandler, .bind = to<&XuYuanCell::_btn> },
    { .name = "countPlate", .region = "xuyuancishu", .x = 30, .y = alignTop("pray", -5) },
    { .name = "count", .kind = Kind::Text, .text = "0/0", .size = fonts::FontSize::NORMAL, .color = 0x964432, .hAlign = "center",
        .vAlign = "top", .width = widthOf("countPlate"),
        .height = [](const Ctx&) { return VQUtil::numberDPITransPC(20); }, .x = alignLeft("countPlate"),
        .y = alignTop("countPlate", 57), .bind = to<&XuYuanCell::_countField> },
    { .name = "rule", .kind = Kind::Text, .text = RULE, .size = fonts::FontSize::NORMAL, .color = 0x000000, .hAlign = "left", .vAlign = "top",
        .width = fillWidth(50), .height = [](const Ctx&) { return VQUtil::numberDPITransPC(40); }, .x = 30,
        .y = fillPage(160, pageHeight) },
    { .name = "item", .kind = Kind::Custom, .x = rightOf("pray", 2),
        .y = alignTop("pray", 10), .touch = &XuYuanCell::touchItemHandler, .bind = to<&XuYuanCell::_itemCell>,
        .make = [](XuYuanCell& cell, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::ItemCell>(prayerItem(), cell.poolid());
        } },
    { .name = "badge", .shared = &GameUI::atlas_icon, .region = "bg_point", .x = 85, .y = 0, .parent = "item", .hidden = true,
        .bind = to<&XuYuanCell::_itemCountIcon> },
    { .name = "badgeText", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFF, .hAlign = "center", .vAlign = "top",
        .width = widthOf("badge"), .height = 20, .x = alignLeft("badge"),
        .y = alignTop("badge", 3), .parent = "item", .bind = to<&XuYuanCell::_itemCountField> },
};

namespace {

// The rows that use the plate's position test the plate in their `when`, directly or by asking for
// `head`.
double plateX(const Ctx& c) { return c.owner<XuYuanCell>().descSkin()->x(); }
double plateY(const Ctx& c) { return c.owner<XuYuanCell>().descSkin()->y(); }
// Reads `data()` without a null test; `updateView` has checked `_data` before it lets `kRoles` be
// built.
int32_t targetOf(const Ctx& c) { return data::QiYuDataManager::getTargeRoleId(c.owner<XuYuanCell>().data()->soulId); }

}

// The chosen member's body in a clipped pane beside the plate, the target's head and its name;
// the pane and the name are placed again once their pictures are in.
const components::layout::Row<XuYuanCell> XuYuanCell::kRoles[] = {
    { .name = "pane", .kind = Kind::Custom, .x = [](const Ctx& c) { return plateX(c) + 300 * c.rw; },
        .y = [](const Ctx& c) { return plateY(c) + c.owner<XuYuanCell>().descSkin()->height() - c.it().height() - 10 * c.u; },
        .when = [](const Ctx& c) {
            // A member without a record or a face gets no pane, so `make` can read `face` without
            // testing again.
            runtime::Value role = roleRecord(c.owner<XuYuanCell>().data()->soulId);
            return role.isObject() && !role["face"].isNullish() && c.owner<XuYuanCell>().descSkin();
        },
        .bind = to<&XuYuanCell::_rolePane>,
        .make = [](XuYuanCell& cell, const Ctx& c) -> DisplayRef {
            // The body is created here but not added: the returned pane is still empty, and
            // `showBody` puts the body in. The foot offset is negated, so a `footX` of 40 moves
            // the body by -40.
            int32_t face = roleRecord(cell._data->soulId)["face"].toInt32();
            cell._roleBody = lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIFaceBody>(face, cell.poolid());
            cell._roleBody->setScale(c.u);
            cell._roleBody->setMx(-footX(face));
            return runtime::make<toolkit::core::ToolkitControl>();
        } },
    { .name = "head", .kind = Kind::Custom, .width = HEAD_SIZE, .height = HEAD_SIZE, .x = [](const Ctx& c) { return plateX(c) + 20 * c.u; },
        .y = [](const Ctx& c) { return plateY(c) + 25 * c.u; },
        .when = [](const Ctx& c) { return targetOf(c) != 0 && c.owner<XuYuanCell>().descSkin(); }, .bind = to<&XuYuanCell::_targetHeader>,
        .make = [](XuYuanCell& cell, const Ctx& c) -> DisplayRef { return runtime::make<components::RoleHeadCell>(targetOf(c), cell.poolid(), false); } },
    { .name = "soul", .shared = &GameUI::atlas_icon, .region = "icon_soul", .scale = 0.5, .x = components::layout::rw(5),
        .y = components::layout::r(40), .parent = "head", .when = [](const Ctx& c) { return c.has("head"); } },
    // Name pictures are filed under the role id moved into the face range.
    { .name = "name", .kind = Kind::Custom, .scale = 0.6,
        .x = [](const Ctx& c) { return c["head"].x() + (HEAD_SIZE * c.u - c.it().width()) / 2; },
        .y = [](const Ctx& c) { return plateY(c) + 135 * c.u; }, .when = [](const Ctx& c) { return c.has("head"); },
        .bind = to<&XuYuanCell::_targetName>,
        .make = [](XuYuanCell& cell, const Ctx& c) -> DisplayRef {
            return lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIFaceBodyName>(targetOf(c) + NAME_FACE_OFFSET,
                cell.poolid());
        } },
};

// The body, the head and the name are created with this pool's id, and `imgLoadComplete` is the
// pool's listener.
XuYuanCell::XuYuanCell() : ActivityCell(ATLAS, false, PAGE_CELL_HEIGHT)
{
    makePool(bag(), runtime::listener(this, &XuYuanCell::imgLoadComplete));
}

// Prayers allowed in a day: one for everybody, plus the table's extra from VIP 3 on. The table may
// be an array indexed by level or an object keyed by the level as text. An entry of 4 gives 5 in
// all; a negative one is raised to 0 and gives 1.
int32_t XuYuanCell::dailyTotal(int32_t vip)
{
    if (vip < 3)
        return 1;
    runtime::Value extra = table("vip");
    runtime::Value more;
    if (extra.isArray() && static_cast<size_t>(vip) < extra.length())
        more = extra[static_cast<size_t>(vip)];
    else if (extra.isObject())
        more = extra[std::to_string(vip)];
    // A missing or odd level reads as no extra prayer.
    return 1 + std::max(0, more.toInt32());
}

// Gives 0 when the table has no `info` object; `bagCount` takes that as no item.
int32_t XuYuanCell::prayerItem()
{
    runtime::Value info = table("info");
    return info.isObject() ? info["itemid"].toInt32() : 0;
}

void XuYuanCell::initialize()
{
    auto& center = components::VQToolkitControl::center();
    // The count atlas is requested only while the shared `xuyuan_count_atals` is empty. `initUI`
    // stores it there, so a cell opened later doesn't ask for it again.
    if (center && center->qiyuData && !center->qiyuData->xuyuan_count_atals)
        addAtlas(COUNT_ATLAS);
    ActivityCell::initialize();
}

void XuYuanCell::setData(const std::string& key, const runtime::Value& data)
{
    if (data.isNullish())
        return;
    // Stored before the base class gets the data, because `drawData` ignores its arguments and
    // draws from `_data`.
    _data = data.as<XuyuanData>();
    ActivityCell::setData(key, data);
}

void XuYuanCell::initUI()
{
    auto& center = components::VQToolkitControl::center();
    if (center && center->qiyuData && !center->qiyuData->xuyuan_count_atals)
        center->qiyuData->xuyuan_count_atals = getAtlas(COUNT_ATLAS);
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    if (_itemCountField) {
        if (auto font = fonts::FontManager::labelFont())
            _itemCountField->setFontName(font->name());
    }
    if (_data) {
        // Kept items are drawn right after the build; a record given otherwise is drawn now.
        if (kept(ClientDataType::XU_YUAN_DATA.name).isUndefined())
            updateView();
        return;
    }
    // Only a cell without a record sends the query; a rebuild that still has `_data` returns
    // above.
    data::support::send([](net::client::VQClient& client) { client.modXuyuan()->requestQuery(); });
    common::Loading::showLoading(10, "");
}

void XuYuanCell::drawData(const std::string&, const runtime::Value&) { updateView(); }

// Draws from the stored record again, which also enables the pray button.
void XuYuanCell::resetCacheView()
{
    ActivityCell::resetCacheView();
    updateView();
}

// Redraws whatever depends on the record, and does nothing until both the record and the built
// button are there. It may run repeatedly, since `clearImages` first takes off the role pieces of
// the previous run.
void XuYuanCell::updateView()
{
    if (!_data || !_btn)
        return;
    clearImages();
    // The free prayer is open while `freeCount` is 0. The choice sets the icon's name, and the
    // pressed picture has the same name with "_down" added.
    bool free = _data->freeCount < 1;
    _buttonIcon = free ? "mianFeiXuYuan" : "xuyuanxin";
    auto atlas = getAtlas(ATLAS);
    if (auto icon = components::layout::image(atlas, _buttonIcon))
        _btn->setDefaultIcon(icon);
    if (auto down = components::layout::image(atlas, _buttonIcon + "_down"))
        _btn->setDownIcon(down);
    // Takes back the disabling done in `onXuYuanHandler`.
    _btn->setIsEnabled(true);
    auto& center = components::VQToolkitControl::center();
    // Kept in a field because `onXuYuanHandler` checks against the same limit. Without a player
    // the level counts as 0, so the limit is 1.
    _vipCount = dailyTotal(center && center->player ? center->player->vip : 0);
    // One free and two VIP prayers used against a limit of 5 read "3/5".
    if (_countField)
        _countField->setText(std::to_string(_data->freeCount + _data->vipCount) + "/" + std::to_string(_vipCount));
    updateItemCount();
    // A `soulId` of 0 leaves the pane, the head and the name out.
    if (_data->soulId != 0)
        showRoles();
    // Above the pane and the head.
    if (_changeBtn)
        addChild(_changeBtn.ref());
}

void XuYuanCell::showRoles()
{
    // The result is kept so that `arrange` can place the same pieces again after their sizes
    // change.
    _roles = components::layout::build(*this, kRoles);
    // A body whose atlas is already there is shown at once, without waiting for the pool's
    // listener.
    if (_roleBody && _roleBody->atlasExist())
        showBody();
}

// Takes the role pieces off and forgets them, also when none were drawn. The body is no row of
// `kRoles`, so it needs its own removal.
void XuYuanCell::clearImages()
{
    _roles = {};
    components::layout::drop(_rolePane);
    components::layout::drop(_targetHeader);
    components::layout::drop(_targetName);
    if (_roleBody)
        _roleBody->removeFromParent(true);
    _roleBody = nullptr;
}

// Puts the body into its pane; without either of them there is nothing to do.
void XuYuanCell::showBody()
{
    if (!_rolePane || !_roleBody)
        return;
    // The height is set first because both the clip and the pane's `y` read it. With a scale of 1,
    // a plate at 500 that is 200 high and a pane 300 high, `y` is 500 + 200 - 300 - 10 = 390.
    _rolePane->setMheight(300);
    // The clip begins at the body's own x and not at 0, since the foot offset has shifted the
    // body.
    _rolePane->setClipRect(std::make_shared<runtime::geom::Rectangle>(_roleBody->x(), 0, _roleBody->width() * Constants::uiScale(),
        _rolePane->height()));
    // The pane stands on the plate's foot by its new height.
    components::layout::arrange(*this, kRoles, _roles);
    // Added before `flatten`, so that the flattened pane includes the body.
    _rolePane->addChild(_roleBody);
    _rolePane->flatten();
}

// May be called while no role is drawn: `showBody` returns without a pane, and the head is tested
// here.
void XuYuanCell::imgLoadComplete()
{
    showBody();
    if (_targetHeader) {
        _targetHeader->flatten();
        // The name is centred under the head by its loaded width.
        components::layout::arrange(*this, kRoles, _roles);
    }
}

// Text and badge change together, so a count of 0 leaves neither on view. Without the two widgets,
// as after `releaseDisplay`, the call does nothing.
void XuYuanCell::updateItemCount()
{
    if (!_itemCountField || !_itemCountIcon)
        return;
    int32_t count = bagCount();
    _itemCountField->setText(count > 0 ? std::to_string(count) : "");
    _itemCountIcon->setVisible(count > 0);
}

// Opens the item's window only once the tracker reports a tap on the cell; other touch events end
// here.
void XuYuanCell::touchItemHandler(engine::events::TouchEvent& event)
{
    if (!_itemCell || !_itemTap.track(event, components::TapTracker::touchOnCurrentTarget(event)))
        return;
    // The window gets a new record with just the item id set, wrapped in a row under "itemData".
    auto item = runtime::make<net::data::player::ItemData>();
    item->itemid = _itemCell->itemId();
    common::VQPopUpManager::addPopUp(
        runtime::make<bag::ItemInfoWindow>(data::support::makeRow({ { "itemData", runtime::Value(item) } }), "物品信息", false), true);
}

// Checks the daily limit, then the target, and sends the request only if both pass. With a limit
// of 3, one free and two VIP prayers used make 3 >= 3, so the player gets the `USED_UP` notice. A
// refusal leaves the button enabled.
void XuYuanCell::onXuYuanHandler()
{
    if (!_data)
        return;
    auto& hub = game::handlers::GameHandle::getInstance();
    if (_data->freeCount + _data->vipCount >= _vipCount) {
        if (hub)
            hub->addSystemNotice(USED_UP);
        return;
    }
    if (data::QiYuDataManager::getTargeRoleId(_data->soulId) == 0) {
        if (hub)
            hub->addSystemNotice(NO_TARGET);
        return;
    }
    // Stays disabled until `updateView` runs again, so a second press doesn't send another request
    // in the meantime.
    if (_btn)
        _btn->setIsEnabled(false);
    data::support::send([](net::client::VQClient& client) { client.modXuyuan()->requestXuyuan(); });
}

void XuYuanCell::onChangeMemberHandler()
{
    // Without the hub or its UI the tap has no effect.
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage("0402");
}

// Lets go of the display while the record stays. Later calls rely on the nulls set here:
// `updateView` stops at a null `_btn`, and `updateItemCount` at a null badge or text.
void XuYuanCell::releaseDisplay()
{
    clearImages();
    // Drops a half-finished tap, so that it can't be completed on the item cell of a later build.
    _itemTap.cancel();
    // A touch in flight may still hold the button after the tree lets it go, and whatever
    // still holds a let-go widget must not have it written by a late bag change or record.
    _btn = nullptr;
    _changeBtn = nullptr;
    _descSkin = nullptr;
    _countField = nullptr;
    _itemCell = nullptr;
    _itemCountIcon = nullptr;
    _itemCountField = nullptr;
}

}
