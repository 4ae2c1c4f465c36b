/*
 * Shows the crew as a column of rows, lets two rows trade members and sends the resulting order.
 * initialize() prepares the atlas and image pool, initUI() builds the frame and feeds the stored
 * team to setData(), which makes, fills and places the rows. An exchange changes only the data
 * held by the rows; _data keeps the stored order, and onOk() compares the two to decide whether a
 * request is needed.
 */
#include "lumo/ui/displays/team/BuZhenPage.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/team/BuZhenCell.h"
#include "runtime/Ecma.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using components::layout::Row;
using lumo::common::Constants;
using lumo::common::VQUtil;
using net::data::player::TeamRes;

namespace {

constexpr const char* kBuZhenAtlas = "ui_buzhen";
constexpr const char* kBuZhenBackPage = "02";

}

struct BuZhenPage::Layout {
    // Built once. "cancel" is placed from the background's bottom and "ok" takes its y from
    // "cancel", so the two stay level.
    static constexpr Row<BuZhenPage> kRows[] = {
        { .name = "bg", .kind = Kind::Custom, .width = fill, .height = fill,
            .bind = to<&BuZhenPage::_bg>, .make = [](BuZhenPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return VQUtil::getImage("qe_ui_main_bg", runtime::Value("MAIN"), false);
            } },
        { .name = "cancel", .kind = Kind::Button, .region = "btn_skin1", .down = "btn_skin1_down", .icon = "text_cancel",
            .x = leftOfShare(0.5, 1, 40),
            .y = fromBottomGapFirst(20, "bg"), .tap = &BuZhenPage::onCancel,
            .bind = to<&BuZhenPage::_cancelBtn> },
        { .name = "ok", .kind = Kind::Button, .region = "btn_skin2", .down = "btn_skin2_down", .icon = "text_ok",
            .x = share(0.5, 1, 40), .y = alignTop("cancel"),
            .tap = &BuZhenPage::onOk, .bind = to<&BuZhenPage::_okBtn> },
    };
    // A row for one more member; the page places the rows by the crew's length.
    static constexpr Row<BuZhenPage> kRow[] = {
        { .name = "row", .kind = Kind::Custom, .make = [](BuZhenPage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
             auto row = BuZhenCell::create(page._atlas);
             row->selectFun = runtime::bind(&page, [&page](BuZhenCell& r) { page.cellSelectHandler(r); });
             row->changeFun = runtime::bind(&page, [&page](BuZhenCell& r) { page.cellPosChangeHandler(r); });
             // The row is pushed here instead of bound to a handle, because this table is built
             // once per member. setData() relies on it: after the build the new row is the last
             // entry of _cells.
             page._cells.push_back(row);
             return row;
         } },
    };
};

BuZhenPage::BuZhenPage(int32_t bgType) : UIWindow(bgType)
{
    const auto& data = center();
    _handle = data ? data->teamData : nullptr;
}

void BuZhenPage::initialize()
{
    // The shell may make the page before the data centre reaches it.
    if (!_handle && center())
        _handle = center()->teamData;
    // The id goes into each row's data as "poolid", from where the head icon takes it; when the
    // pool reports, all rows are flattened again.
    _poolid = bag().pool(runtime::listener(this, &BuZhenPage::imgListFlatten));
    UIWindow::initialize();
    addAtlas(kBuZhenAtlas);
    loadAtlas();
}

void BuZhenPage::initUI()
{
    UIWindow::initUI();
    _atlas = getAtlas(kBuZhenAtlas);
    components::layout::build(*this, Layout::kRows, { .atlas = _atlas });
    // The role table has to be loaded before setData(), which looks up names and grades in it.
    _rolesDat = lumo::common::dat::DatTool::getDatObj("Role", runtime::Value("Role"));
    setData(ClientDataType::TEAM_RES.name, storedValue(ClientDataType::TEAM_RES));
}

void BuZhenPage::setData(const std::string&, const runtime::Value& value)
{
    auto res = value.as<TeamRes>();
    // Row positions depend on the buttons, so nothing happens before they exist. The same team
    // object is skipped, which keeps exchanges not yet sent; a null value passes and empties the
    // page.
    if (!_okBtn || !_cancelBtn || (res && res == _data))
        return;
    _data = res;
    const auto* members = _data && _data->team ? &_data->team->members : nullptr;
    const int32_t n = members ? static_cast<int32_t>(members->size()) : 0;
    const double u = Constants::uiScale();
    // Rows beyond a shorter crew leave: they would show, and send, members no longer in it.
    while (static_cast<int32_t>(_cells.size()) > n) {
        auto row = _cells.back();
        _cells.pop_back();
        // A selected row that leaves must not stay behind as the partner of a later exchange.
        if (_selectCell == components::layout::Handle<BuZhenCell>(row))
            _selectCell = nullptr;
        row->removeFromParent(true);
    }
    for (int32_t i = 0; i < n; ++i) {
        // Existing rows are used again; one is built only when the crew has grown past them.
        if (static_cast<size_t>(i) >= _cells.size())
            components::layout::build(*this, Layout::kRow);
        const auto& member = (*members)[static_cast<size_t>(i)];
        // An empty slot counts as role 0, and onOk() uses the same 0 for it, so such a slot does
        // not read as a change.
        const int32_t roleId = member && member->role ? member->role->role_id : 0;
        // Name and grade come from the role table, not from the team data. A role without a record
        // gets an empty name and an undefined apt, for which the row draws no grade icon.
        runtime::Value record = VQUtil::getFromObject(_rolesDat, runtime::Value::newArray({ runtime::Value(roleId) }));
        runtime::Value row = runtime::Value::newObject();
        row.set("role_id", roleId);
        row.set("level", member && member->role ? member->role->level : 0);
        row.set("name", record.isObject() ? record["name"] : runtime::Value(""));
        row.set("apt", record.isObject() ? record["apt"] : runtime::Value());
        row.set("index", i);
        row.set("poolid", _poolid);
        auto& cell = *_cells[static_cast<size_t>(i)];
        // Centres the column in the space above the buttons. With u = 1, the button at y 820 and 5
        // members, the middle is 400, the first row stands at 400 - 2.5 * 106 = 135 and the last
        // at 559. Dividing by 2.0 keeps the half for odd crews.
        cell.setY((_okBtn->y() - 20 * u) * 0.5 + (i - n / 2.0) * ROW_PITCH * u);
        cell.setRowData(row);
    }
    if (!_cells.empty()) {
        auto& last = *_cells.back();
        if (last.y() + last.height() > _okBtn->y()) {
            const double H = Constants::StageHeight;
            // When the last row reaches into the buttons, they move to the middle of the space
            // left below it. With H = 960, a row ending at 800 and a button 60 high, 100 units are
            // left, the gap is 50 and y becomes 850. If too little is left, the buttons sit on the
            // bottom edge.
            const int32_t gap = runtime::ecma::toInt32(H - last.y() - last.height() - _okBtn->height()) >> 1;
            const double y = gap >= 1 ? H - gap - _okBtn->height() : H - _okBtn->height();
            _okBtn->setY(y);
            _cancelBtn->setY(y);
        }
    }
    // The buttons stay above the rows.
    setChildIndex(_cancelBtn.get(), numChildren() - 1);
    setChildIndex(_okBtn.get(), numChildren() - 1);
}

void BuZhenPage::cellSelectHandler(BuZhenCell& row)
{
    // While one row is selected the others show their exchange buttons, so a tap on their
    // backgrounds is ignored and at most one row is highlighted. A second tap on the selected row
    // clears it and hides the buttons again.
    if (row.btnVisible())
        return;
    const bool select = !row.select();
    row.setSelect(select);
    if (select)
        _selectCell = std::static_pointer_cast<BuZhenCell>(row.selfRef());
    for (auto& other : _cells) {
        if (other.get() != &row)
            other->setBtnVisible(select);
    }
}

void BuZhenPage::cellPosChangeHandler(BuZhenCell& row)
{
    if (!_selectCell)
        return;
    // Keeps this row's member before the next line overwrites it; without the copy both rows would
    // end with the same one. The rows stay where they are and only their data moves.
    const runtime::Value mine = row.data();
    row.setRowData(_selectCell->data());
    _selectCell->setRowData(mine);
    // Ends the exchange for every row, so the next tap starts a new selection.
    for (auto& cell : _cells) {
        cell->setSelect(false);
        cell->setBtnVisible(false);
    }
    _selectCell = nullptr;
}

std::vector<int32_t> BuZhenPage::shownOrder() const
{
    std::vector<int32_t> ids;
    for (const auto& cell : _cells)
        ids.push_back(cell->data()["role_id"].toInt32());
    return ids;
}

void BuZhenPage::onOk()
{
    // With no rows or no team there is no order to send, so confirming just leaves the page.
    if (_cells.empty() || !_data || !_data->team) {
        backToCrew();
        return;
    }
    const auto ids = shownOrder();
    const auto& members = _data->team->members;
    bool changed = false;
    for (size_t i = 0; i < ids.size(); ++i) {
        // Compares position by position. Stored 11, 12, 13 against shown 13, 12, 11 differs at the
        // first and third place, and the whole list is then sent, not just the two that moved.
        const int32_t stored = i < members.size() && members[i] && members[i]->role ? members[i]->role->role_id : 0;
        changed = changed || ids[i] != stored;
    }
    if (!changed || !_handle) {
        backToCrew();
        return;
    }
    runtime::Value list = runtime::Value::newArray();
    for (int32_t id : ids)
        list.push(id);
    // After sending, the page stays open under the loading display; it does not go back to the
    // crew page from here.
    common::Loading::showLoading(10, "");
    _handle->requestRearrangeTeam(list);
}

void BuZhenPage::onCancel()
{
    backToCrew();
}

void BuZhenPage::backToCrew()
{
    if (const auto& hub = this->hub(); hub && hub->ui())
        hub->ui()->swapPage(kBuZhenBackPage);
}

void BuZhenPage::imgListFlatten()
{
    for (auto& cell : _cells)
        cell->flatten();
}

void BuZhenPage::dispose()
{
    // Gives up the page's references to the rows before the base class disposes of the window.
    _cells.clear();
    UIWindow::dispose();
}

}
