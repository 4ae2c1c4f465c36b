/*
 * Runs the page listing who owns fragments of the selected skill. Opening it sends a query, and
 * the answer arrives through setData, which keeps it and passes it to showList. Answer and UI may
 * be ready in either order, so initUI also calls showList. Coming back from the cache reuses the
 * stored list if the skill is unchanged and asks again otherwise. The static atlas is shared with
 * the list's rows and lives from initUI to dispose.
 */
#include "lumo/ui/displays/qiyu/CanjuanOwnerListView.h"

#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/qiyu/CanJuanOwnerListRender.h"
#include "lumo/ui/displays/qiyu/RowList.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;

namespace {


}

// "panel" must stay above "return", which takes its y from it. The list gets just its width here;
// initUI sets the height once the list's y is known.
const components::layout::Row<CanjuanOwnerListView> CanjuanOwnerListView::kLayout[] = {
    { .name = "panel", .kind = Kind::Custom, .y = r(130),
        .make = [](CanjuanOwnerListView&, const Ctx&) -> DisplayRef { return runtime::make<components::VQTitlePanel>(TITLE); } },
    { .name = "return", .kind = Kind::Button, .region = "btn_return", .down = "btn_return_down",
        .x = fromRight(40), .y = alignTop("panel", 30),
        .tap = &CanjuanOwnerListView::onReturn, .bind = to<&CanjuanOwnerListView::_returnBtn> },
    { .name = "list", .kind = Kind::Custom, .x = rw(80), .y = r(245), .bind = to<&CanjuanOwnerListView::_list>,
        .make = [](CanjuanOwnerListView&, const Ctx& c) -> DisplayRef {
            auto list = rowList(toolkit::controls::ItemRendererType::of<components::listRender::CanJuanOwnerListRender>(), 5 * c.u);
            list->setWidth(c.W);
            return list;
        } },
};

CanjuanOwnerListView::CanjuanOwnerListView() : ActivityPage(0, ATLAS) {}

void CanjuanOwnerListView::initialize()
{
    // Without a data center _handle stays null: no query is sent, and showList does nothing.
    if (auto data = center())
        _handle = data->canjuanData;
    makePool(bag(), runtime::Listener::fn(this, [this] { imgFlatten(); }));
    if (_handle) {
        // The asked-for skill is remembered so that createFromCache can tell whether the selection
        // has changed.
        _skillId = _handle->selectSkillId;
        _handle->requestCanjuanOwnerQueryBySkillID(_skillId);
    }
    ActivityPage::initialize();
}

void CanjuanOwnerListView::initUI()
{
    UIWindow::initUI();
    // Set before any row is filled, since a row that finds no atlas builds nothing.
    atlas = getAtlas(ATLAS);
    components::layout::build(*this, kLayout, { .atlas = atlas });
    // The list takes the rest of the board less a margin: at scale 1, a board of 900 and a y of
    // 245 give 610.
    if (_list)
        _list->setHeight(Constants::MainBoardHeight() - _list->y() - 45 * Constants::uiScale());
    _built = true;
    // Shows an answer that came in before the UI was built.
    showList();
}

void CanjuanOwnerListView::setData(const std::string& key, const runtime::Value& data)
{
    if (key != ClientDataType::CAN_JUAN_OWNER_LIST.name || data.isNullish())
        return;
    // Kept even when it cannot be shown yet, so that initUI can still use it.
    _data = data;
    if (_built && inStage)
        showList();
}

void CanjuanOwnerListView::showList()
{
    if (_list && _handle && !_data.isNullish())
        _list->setDataProvider(_handle->getOwnerList(_data, poolid()));
}

void CanjuanOwnerListView::createFromCache()
{
    runtime::Value stored = center() ? center()->getDataByType(ClientDataType::CAN_JUAN_OWNER_LIST.name) : runtime::Value();
    // A stored list belongs to the last skill asked for, so it is reused only while that skill is
    // still the selected one. With another skill, or nothing stored, a new query goes out.
    if (_handle && _handle->selectSkillId == _skillId && !stored.isNullish()) {
        setData(ClientDataType::CAN_JUAN_OWNER_LIST.name, stored);
    } else if (_handle) {
        _skillId = _handle->selectSkillId;
        _handle->requestCanjuanOwnerQueryBySkillID(_skillId);
    }
    UIWindow::createFromCache();
}

void CanjuanOwnerListView::onReturn()
{
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->ui()->swapPage("09");
}

void CanjuanOwnerListView::imgFlatten()
{
    // The pool's listener is registered before the UI is built, so a report may find no list.
    if (_list)
        _list->childrenFlatten();
}

void CanjuanOwnerListView::dispose()
{
    // Data arriving from now on is kept but not drawn. Clearing the static atlas makes any row
    // filled later stay empty, and the base class's disposal comes last.
    _built = false;
    _returnBtn = nullptr;
    _list = nullptr;
    atlas = nullptr;
    UIWindow::dispose();
}

}
