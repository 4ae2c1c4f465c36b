/*
 * Shows the missions of the dungeon in the static fbId as a column of reused cells. Refreshes go
 * through fill(), which takes the rows from the manager and matches them to cells by index. The
 * first fill also marks the selected mission and scrolls to the top; later pushes and a return
 * from the page cache do neither, so the player's place is kept. A tap on the return row asks the
 * manager for the dungeon list again.
 */
#include "lumo/idea/fb/FBSubPage.h"

#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/idea/fb/FBDataManager.h"
#include "lumo/idea/fb/FBSubListCell.h"
#include "lumo/idea/fb/protocol/FBSubData.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ScrollContainer.h"

namespace lumo::idea::fb {

using lumo::common::Constants;
using lumo::ui::components::layout::Ctx;
using namespace lumo::ui::components::layout::vocabulary;
using lumo::ui::components::layout::Kind;
using lumo::ui::components::layout::r;
using lumo::ui::components::layout::rw;
using lumo::ui::components::layout::to;
using runtime::Value;

namespace {

using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

}

// An empty strip reserves the band above the missions; the rows scroll below it, ending 15
// units above the main board's edge.
const FBSubPage::Row FBSubPage::kLayout[] = {
    { .name = "list", .kind = Kind::Custom, .width = [](const Ctx& c) { return c.W - 2 * 30 * c.rw; }, .height = 171,
        .x = rw(30), .y = r(1), .bind = to<&FBSubPage::_list>, .make = [](FBSubPage&, const Ctx&) -> DisplayRef {
            auto list = runtime::make<lumo::ui::components::VQList>();
            lumo::ui::components::choice::horizontalStrip(*list, 10, 10);
            return list;
        } },
    { .name = "scroll", .kind = Kind::Custom, .width = fillWidth(20),
        .height = [](const Ctx& c) { return Constants::MainBoardHeight() - (c["list"].y() + c["list"].height()) - 15 * c.u; },
        .x = 10, .y = below("list"), .bind = to<&FBSubPage::_scroll>,
        .make = [](FBSubPage&, const Ctx& c) -> DisplayRef {
            auto scroll = runtime::make<toolkit::controls::ScrollContainer>();
            lumo::ui::components::choice::missionColumn(*scroll, 14 * c.u, 10 * c.u);
            return scroll;
        } },
};

// The pool id is taken here because fill() hands it to the manager with each request for rows. The
// pool's callback is imgListFlatten.
FBSubPage::FBSubPage() : UIWindow(2)
{
    // Released with the page's bag when it goes.
    _poolid = bag().pool(runtime::listener(this, &FBSubPage::imgListFlatten));
    if (const auto& data = center())
        _dataHandle = data->fbDataM;
    on(lumo::game::dataCenter::ClientDataType::FBSUB_DATA, &FBSubPage::onMissions);
}

void FBSubPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void FBSubPage::initUI()
{
    UIWindow::initUI();
    lumo::ui::components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    initPage();
}

void FBSubPage::initPage()
{
    // The only fill that marks the selection; updateAllCell passes false.
    fill(true);
    if (_scroll)
        _scroll->setVerticalScrollPosition(0);
}

void FBSubPage::updateAllCell()
{
    // A push that comes before the first fill stops here; initPage reads the kept missions itself.
    if (_cells.empty())
        return;
    fill(false);
}

void FBSubPage::fill(bool markSelected)
{
    // Without the scroll container or the manager the cells stay as they are.
    if (!_scroll || !_dataHandle)
        return;
    const auto rows = _dataHandle->getFBSubListData(fbId, getAtlas(ATLAS), _poolid);
    for (size_t i = 0; i < rows.size(); ++i) {
        // i rises by one, so a new cell lands at index i. With 3 cells and 5 rows, cells 0 to 2
        // are reused and 3 and 4 are made; going back to 2 rows removes 4, 3 and 2.
        if (i == _cells.size()) {
            auto cell = runtime::make<FBSubListCell>();
            // Owner and touch listener are set once, when the cell is made; a reused cell keeps
            // both.
            cell->setOwner(_scroll.ref());
            cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &FBSubPage::touchEventHandle));
            _cells.push_back(cell);
            _scroll->addChild(cell);
        }
        _cells[i]->setData(rows[i]);
        // Has to follow setData, since drawing a mission row clears its selection. -1 means there
        // is nothing to mark.
        if (markSelected && _dataHandle->selectExtendMission != -1 && rows[i]["state"].toInt32() == 2
            && rows[i]["id"].toInt32() == _dataHandle->selectExtendMission)
            _cells[i]->setIsSelected(true);
    }
    // Rows no longer shown are disposed, not left to the page's end.
    while (_cells.size() > rows.size()) {
        // The local reference keeps the cell alive until it has left its parent.
        auto cell = _cells.back();
        _cells.pop_back();
        cell->removeFromParent(true);
    }
}

void FBSubPage::touchEventHandle(engine::events::TouchEvent& event)
{
    if (!lumo::ui::components::TouchGate::ended(event))
        return;
    // The current target is the cell the listener was added to, even when the touch landed on one
    // of its children.
    auto* target = dynamic_cast<FBSubListCell*>(event.currentTarget());
    if (!target || !_dataHandle)
        return;
    const Value& data = target->data();
    // Mission and header rows pass through here as well, so both the state and the flag are
    // tested.
    if (data["state"].toInt32() == 4 && data["flag"].isString() && data["flag"].toString() == "return")
        _dataHandle->requestOpenFB();
}

void FBSubPage::imgListFlatten()
{
    for (const auto& cell : _cells)
        cell->flatten();
}

void FBSubPage::reAddToStage()
{
    // Base class first, then a refresh from the manager, as the cells may show missions from
    // before the fight.
    UIWindow::reAddToStage();
    updateAllCell();
}

void FBSubPage::dispose()
{
    lumo::ui::components::layout::drop(_list);
    // Cells are disposed before the container that holds them. With _scroll dropped and
    // _dataHandle null, a late fill() returns at once.
    for (auto& cell : _cells)
        cell->removeFromParent(true);
    _cells.clear();
    lumo::ui::components::layout::drop(_scroll);
    _dataHandle = nullptr;
    UIWindow::dispose();
}

}
