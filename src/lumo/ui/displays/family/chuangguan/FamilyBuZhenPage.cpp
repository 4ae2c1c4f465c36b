/*
 * Shows the signed-up members as rows, lets the leader swap two of them and sends the resulting
 * order. The build is followed by a request for the members, and `onMembers` fills the rows from
 * the answer. Picking and swapping happen only on the client: the records move between rows while
 * the rows stay in place, and `order` reads them from top to bottom. `onOk` compares that order
 * with the one last sent, sends it if it changed and leaves the page.
 */
#include "lumo/ui/displays/family/chuangguan/FamilyBuZhenPage.h"

#include "engine/display/Image.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BangWarMember.h"
#include "lumo/net/data/banghui/BangWarMemberList.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"
#include "lumo/ui/displays/family/chuangguan/FamilyBuZhenCell.h"
#include "runtime/Bind.h"
#include "toolkit/controls/ScrollContainer.h"

namespace lumo::ui::displays::family::chuangguan {

using game::dataCenter::ClientDataType;

namespace {

using namespace components::layout::vocabulary;
using OrderPage = FamilyBuZhenPage;

}

// The list comes last because its height is what remains between the background's top and the
// button.
const components::layout::Row<OrderPage> OrderPage::kLayout[] = {
    { .name = "bg", .region = "win_bg", .width = fill, .height = fillPage(60),
        .x = 0, .y = 60, .bind = to<&OrderPage::_bg> },
    { .name = "ok", .kind = Kind::Button, .region = "btn_ok_click", .down = "btn_ok_clicked", .x = wholeCentred,
        .y = alignBottom("bg", -10), .tap = &OrderPage::onOk,
        .bind = to<&OrderPage::_okBtn> },
    { .name = "list", .kind = Kind::Custom, .width = fill,
        .height = restFromTop("bg", "ok", 10), .x = 0,
        .y = alignTop("bg", 20), .bind = to<&OrderPage::_memberList>,
        .make = [](OrderPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> { return verticalList(::lumo::common::VQUtil::uiscaleNum(2)); } },
};

FamilyBuZhenPage::FamilyBuZhenPage() : family::GuildPage(0, ATLAS)
{
    // Registered at construction, before `initUI` sends the request this handler answers.
    on(ClientDataType::FAMILY_BUZHEN_OPEN, &OrderPage::onMembers);
    _poolid = bag().pool();
}

void FamilyBuZhenPage::initUI()
{
    // The list must exist before the request goes out, since `onMembers` drops an answer that
    // finds no `_memberList`.
    buildOnAtlas(kLayout);
    ask(&net::client::handlers::BanghuiProcessor::requestWarJoinerList);
}

// Rows are reused in place; a shorter record takes the rows it no longer fills away, so the
// order sent never names a member the server left out.
void FamilyBuZhenPage::onMembers(const runtime::Ref<net::data::banghui::BangWarMemberList>& list)
{
    // The same record arriving again is ignored, so it can't undo swaps made since. A list refused
    // because nothing is built yet isn't stored, so it can still be taken later.
    if (!list || list == _data || !_memberList)
        return;
    _data = list;
    size_t i = 0;
    for (const auto& member : list->members) {
        // A null member uses up no row: for A, null, B the rows show A and B with no gap.
        if (!member)
            continue;
        if (i == _cells.size()) {
            auto row = FamilyBuZhenCell::create(pageAtlas(), _poolid);
            row->selectFun = runtime::bind(this, [this](FamilyBuZhenCell& r) { cellSelectHandler(r); });
            row->changeFun = runtime::bind(this, [this](FamilyBuZhenCell& r) { cellPosChangeHandle(r); });
            _cells.push_back(row);
            _memberList->addChild(row);
        }
        _cells[i++]->setData(member);
    }
    // `i` is now the number of members shown: with 5 rows and 3 members, the last two rows go.
    while (_cells.size() > i) {
        // `_selectCell` is a plain pointer that doesn't keep its row alive, so it is cleared
        // before the row is dropped.
        if (_selectCell == _cells.back().get())
            _selectCell = nullptr;
        _cells.back()->removeFromParent(true);
        _cells.pop_back();
    }
}

void FamilyBuZhenPage::cellSelectHandler(FamilyBuZhenCell& row)
{
    // A visible swap button means another row is picked; a tap on this row's background then does
    // nothing, and only the button acts.
    if (row.btnVisible())
        return;
    // A second tap on the picked row releases it and hides the swap buttons of the others.
    if (row.select()) {
        row.setSelect(false);
        for (auto& other : _cells)
            if (other.get() != &row)
                other->setBtnVisible(false);
        return;
    }
    // The picked row gets no swap button of its own, as it can't be swapped with itself.
    row.setSelect(true);
    _selectCell = &row;
    for (auto& other : _cells)
        if (other.get() != &row)
            other->setBtnVisible(true);
}

void FamilyBuZhenPage::cellPosChangeHandle(FamilyBuZhenCell& row)
{
    if (_selectCell) {
        // Both records are copied out first, because `data` returns a reference into the row and
        // the first `setData` would overwrite it. With rows A, B, C, picking the first and
        // pressing the third gives C, B, A.
        auto picked = _selectCell->data();
        auto pressed = row.data();
        row.setData(picked);
        _selectCell->setData(pressed);
    }
    // A swap ends the pick: every row returns to its plain look, so the next swap starts with a
    // new tap.
    for (auto& other : _cells) {
        other->setSelect(false);
        other->setBtnVisible(false);
    }
    _selectCell = nullptr;
}

std::vector<std::string> FamilyBuZhenPage::order() const
{
    std::vector<std::string> guids;
    // A member on server 3 with player id 1001 becomes "3:1001".
    for (const auto& row : _cells)
        if (row && row->data())
            guids.push_back(std::to_string(row->data()->server_id) + ":" + std::to_string(row->data()->player_id));
    return guids;
}

// Compares position by position, so exchanging two members counts as a change: A, B against B, A
// differs at index 0. Before anything was sent `_tmpGuiList` is empty, so the first confirm sends
// even an untouched order, while a page without members sends nothing.
bool FamilyBuZhenPage::isChange(const std::vector<std::string>& order) const
{
    for (size_t i = 0; i < order.size(); ++i)
        if (i >= _tmpGuiList.size() || order[i] != _tmpGuiList[i])
            return true;
    return false;
}

void FamilyBuZhenPage::onOk()
{
    const auto guids = order();
    if (isChange(guids)) {
        // Stored as soon as it is to be sent, without waiting for an answer; the next confirm on
        // this page compares against it.
        _tmpGuiList = guids;
        runtime::Value list = runtime::Value::newArray();
        for (const auto& guid : guids)
            list.push(guid);
        if (auto* guild = banghui())
            guild->requestRearrangeMembers(list);
    }
    // The page is left whether or not an order was sent.
    openPage("0513");
}

}
