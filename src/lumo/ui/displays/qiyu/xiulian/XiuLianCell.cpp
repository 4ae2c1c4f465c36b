/*
 * Turns training records into one of several states and shows the pane or window that fits.
 * setData stores the record and works out the state, and updateView acts on that state once the
 * fixed layout exists. A record that comes before initUI is only kept, and initUI draws it after
 * building the table. The two kinds of pane share one handle, so a new one replaces the old, while
 * a result opens as a popup and the cell falls back to the start state.
 */
#include "lumo/ui/displays/qiyu/xiulian/XiuLianCell.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianPane.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianStartPane.h"

namespace lumo::ui::displays::qiyu::xiulian {

using namespace components::layout::vocabulary;
using components::layout::vocabulary::DisplayRef;
using game::dataCenter::ClientDataType;
using net::data::player::RoleBiguanRes;
using runtime::Value;

namespace {

// Takes the larger of the two ratios so that no side is left bare: if the width needs 1.5 and the
// page height needs 2, the scale is 2 and the width overflows. Dividing by scaleY undoes a scale
// already applied to the height. A picture without size gets 1 instead of a division by zero.
double cover(const Ctx& c)
{
    double w = c.unscaledWidth(), h = c.it().height() / c.it().scaleY();
    return w > 0 && h > 0 ? std::max(c.W / w, ActivityCell::pageHeight() / h) : 1;
}

}

const char* const XiuLianCell::HELP_TEXT =
    "1、闭关修炼可以增加指定船员的高级属性，需要消耗青鸾令牌。\n\n"
    "2、船员在闭关修炼1次之后，可以成功开启第四格技能栏。\n\n"
    "3、船员的第四技能栏里被动技能和主动技能的属性或强度加成根据船员的闭关修炼次数决定，具体加成规则如下：\n"
    "\t闭关修炼1层：30%\n"
    "\t闭关修炼2层：55%\n"
    "\t闭关修炼3层：75%\n"
    "\t闭关修炼4层：90%\n"
    "\t闭关修炼5层：100%\n"
    "4、技能刻印不受闭关次数影响，效果按100%计算。\n\n"
    "5、为船员开启的義加成计算不受闭关次数影响，效果为100%计算。";

// kPane places its panes by the names "desc" and "bg", so renaming those rows means changing both
// tables.
const components::layout::Row<XiuLianCell> XiuLianCell::kLayout[] = {
    { .name = "bg", .region = "xiulianbg", .scale = cover, .x = centred,
        .y = centredOnPage(0, ActivityCell::pageHeight) },
    { .name = "title", .region = "xianshuxiulian", .x = wholeCentred, .y = 50 },
    { .name = "desc", .region = "desc", .x = wholeCentred, .y = below("title", 10) },
    { .name = "help", .kind = Kind::Button, .region = "helpSkin", .down = "helpDownSkin",
        .x = fromRight(30),
        .y = fromBottomGapFirst(80, ActivityCell::pageHeight), .tap = &XiuLianCell::showHelpWindow,
        .bind = to<&XiuLianCell::_helpBtn> },
};

XiuLianCell::XiuLianCell() : ActivityCell(ATLAS, false, PAGE_CELL_HEIGHT)
{
    // The panes and the picker read the crew records.
    const auto& center = data::support::center();
    // Asks for the bag only while nothing is stored under its key, so a later cell reuses the
    // stored records.
    if (center && center->roleData && center->storedValue(ClientDataType::ROLE_BAG_DATA).isNullish())
        center->roleData->requestOpenBag();
}

// Role 0 with delay 0 gives the start state, role 7 with delay 120 training, and role 7 with delay
// 0 complete. Other mixes, such as role 0 with delay 120, keep the current state.
int32_t XiuLianCell::stateOf(const std::string& key, int32_t roleId, int32_t delay, int32_t current)
{
    // The key is tested before the numbers, since a result with role 0 and delay 0 would otherwise
    // count as a start.
    if (key == ClientDataType::XIULIAN_RESULT.name)
        return XIULIAN_RESULT;
    if (roleId == 0 && delay == 0)
        return XIULIAN_START;
    if (roleId > 0 && delay > 0)
        return XIULIAN_ZHONG;
    if (roleId > 0 && delay == 0)
        return XIULIAN_COMPLETE;
    return current;
}

void XiuLianCell::setData(const std::string& key, const Value& data)
{
    // A null value or a record of another type returns before any field changes, so the last good
    // state stays on show.
    if (data.isNullish())
        return;
    auto record = data.as<RoleBiguanRes>();
    if (!record) {
        data::support::logSkipped(NAME, "a training record of another kind under " + key);
        return;
    }
    _data = record;
    _clientType = key;
    // Marks one request as due; a later record under another key cancels it if it has not been
    // sent.
    _selectionToSend = key == ClientDataType::XIULIAN_SELECT_ROLE.name;
    _type = stateOf(key, record->roleId, record->delay, _type);
    if (built())
        updateView();
}

void XiuLianCell::initUI()
{
    buildTable(*this, kLayout);
    updateView();
}

// The pane of the state: training under the description, the start pane over the foot of the
// background.
const components::layout::Row<XiuLianCell> XiuLianCell::kPane[] = {
    { .name = "training", .kind = Kind::Custom, .x = wholeCentred,
        .y = below("desc", 16),
        .when = [](const Ctx& c) { return c.owner<XiuLianCell>()._type == XIULIAN_ZHONG || c.owner<XiuLianCell>()._type == XIULIAN_COMPLETE; }, .bind = to<&XiuLianCell::_currentPage>,
        .make = [](XiuLianCell& cell, const Ctx&) -> DisplayRef { return XiuLianPane::create(cell.getAtlas(ATLAS), cell._type, cell._data); } },
    { .name = "start", .kind = Kind::Custom, .x = wholeCentred,
        .y = below("bg", -400),
        .when = [](const Ctx& c) { return c.owner<XiuLianCell>()._type == XIULIAN_START; }, .bind = to<&XiuLianCell::_currentPage>,
        .make = [](XiuLianCell& cell, const Ctx&) -> DisplayRef { return XiuLianStartPane::create(cell.getAtlas(ATLAS)); } },
};

void XiuLianCell::showPane()
{
    // The old pane goes first because both rows bind to this handle. Their conditions exclude each
    // other, so one pane at most is built.
    components::layout::drop(_currentPage);
    if (ownTable())
        components::layout::build(*this, kPane, { .earlier = &*ownTable() });
    // The help button stays in front of the pane, whose frame and bar reach over it.
    if (auto* holder = _helpBtn ? _helpBtn->parent() : nullptr)
        holder->setChildIndex(_helpBtn.get(), holder->numChildren() - 1);
}

void XiuLianCell::updateView()
{
    switch (_type) {
    case XIULIAN_ZHONG:
    case XIULIAN_COMPLETE: {
        // The cast fails for an empty handle as well as for a start pane, and both cases build a
        // new pane. An existing training pane is updated in place.
        if (auto pane = std::dynamic_pointer_cast<XiuLianPane>(_currentPage.ref()))
            pane->updateView(_type, _data);
        else
            showPane();
        if (_selectionToSend && _clientType == ClientDataType::XIULIAN_SELECT_ROLE.name) {
            // Cleared before sending, so that a redraw of the same record does not ask the server
            // again.
            _selectionToSend = false;
            const int32_t role = _data ? _data->roleId : 0;
            data::support::send([role](net::client::VQClient& client) { client.modPlayer()->requestRoleBiguan(role); });
        }
        return;
    }
    case XIULIAN_RESULT: {
        auto window = runtime::make<XiuLianResultPopWindow>(_data);
        common::Loading::showLoading(10, "");
        common::VQPopUpManager::addPopUp(window, true);
        // Must change before the call below, which would otherwise enter this case again and open
        // windows without end.
        _type = XIULIAN_START;
        updateView();
        return;
    }
    case XIULIAN_START:
        showPane();
        return;
    default:
        return;
    }
}

void XiuLianCell::showHelpWindow()
{
    Value help = Value::newObject();
    help.set("text", HELP_TEXT);
    help.set("title", "闭关修炼说明");
    common::VQPopUpManager::addPopUp(runtime::make<components::VQHelpWindow>(help, true, 1), true);
}

}
