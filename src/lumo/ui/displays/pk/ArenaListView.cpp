/*
 * Runs the shared life of the arena's list tabs. Initialising sends the tab's request and starts
 * the atlas load; initUI() then publishes the atlas to the rows and has the subclass build its
 * table. Subclasses pass their rows to fill(), which can also scroll to the viewer's own row. The
 * scroll arithmetic relies on the gap and padding that makeList() gives the layout.
 */
#include "lumo/ui/displays/pk/ArenaListView.h"

#include <cmath>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pk/ArenaRowBase.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::pk {

using lumo::common::Constants;
using runtime::Value;

ArenaListView::ArenaListView()
{
    // Released with the view's bag when it goes.
    _poolid = bag().pool(runtime::listener(this, &ArenaListView::imgLoaded));
    // Without a data centre _handle stays null, so subclasses have to test it.
    if (const auto& data = center())
        _handle = data->pkData;
}

void ArenaListView::initialize()
{
    components::VQToolkitControl::initialize();
    // Sent before the atlas is asked for, so an answer may arrive while nothing is built;
    // drawable() is false until then.
    request();
    addAtlas(ATLAS);
    loadAtlas();
}

void ArenaListView::initUI()
{
    components::VQToolkitControl::initUI();
    // A static shared by all arena rows, set before buildTable() so that rows find it when they
    // are made.
    components::listRender::ArenaRowBase::atlas = getAtlas(ATLAS);
    buildTable();
}

void ArenaListView::reAddToStage()
{
    components::VQToolkitControl::reAddToStage();
    request();
}

std::string ArenaListView::stateText(const Value& rank, const Value& challenge)
{
    return "当前排名：" + data::support::textOf(rank) + "         当前剩余挑战次数：" + data::support::textOf(challenge);
}

void ArenaListView::updateChallenge(const Value& challenge)
{
    auto panel = _data.as<net::data::arena::ArenaPanel>();
    auto count = challenge.as<net::data::arena::ArenaChallenge>();
    // Either cast yields null when the value is absent or of another kind, and the update is then
    // dropped.
    if (!panel || !count)
        return;
    // Stored in the held panel too, so a later redraw from it keeps the new count.
    panel->challenge = count->remainCount;
    if (_stateTxt)
        _stateTxt->setText(stateText(panel->rank, panel->challenge));
}

bool ArenaListView::drawable() const { return uiBuilt() && inStage && !isDisposed(); }

void ArenaListView::fill(const runtime::Ref<toolkit::data::ListCollection>& rows, const toolkit::controls::ItemRendererType& type,
    bool (*isOwnRow)(const Value& row))
{
    if (!_list)
        return;
    _list->setItemRendererType(type);
    _list->setDataProvider(rows);
    // Without a test for the own row, or without rows, the scroll position is left alone.
    if (!isOwnRow || !rows)
        return;
    for (int32_t i = 0; i < rows->length(); ++i) {
        if (isOwnRow(rows->getItemAt(i))) {
            // Every row above the own row is one pitch high, set apart by the layout's gap
            // under its top padding. With too few rows under it to come to the top, the list
            // stops at its end; it then stops at the last whole row instead, so that no foot of
            // a row mostly out of view shows (and takes taps) at the list's top.
            const double pitch = ROW_PITCH * Constants::uiScale() + LIST_GAP;
            // At scale 1 the pitch is 150 + 8 = 158, so index 3 wants 10 + 3 * 158 = 484. Index 0
            // uses 0 to keep the top padding in view.
            const double wanted = i == 0 ? 0 : LIST_PADDING + i * pitch;
            _list->setVerticalScrollPosition(wanted);
            // The maximum depends on the new rows, so the list has to be validated before it is
            // read.
            _list->validate();
            const double max = _list->maxVerticalScrollPosition();
            if (wanted > max) {
                // With 484 wanted and a maximum of 400, floor(390 / 158) = 2 whole rows, giving 10
                // + 316 = 326. A maximum within the top padding gives 0.
                const double whole = max <= LIST_PADDING ? 0 : LIST_PADDING + std::floor((max - LIST_PADDING) / pitch) * pitch;
                _list->setVerticalScrollPosition(whole);
                _list->validate();
            }
            // Only the first matching row counts.
            break;
        }
    }
}

void ArenaListView::imgLoaded()
{
    if (_list)
        _list->childrenFlatten();
}

double ArenaListView::listHeight(double top)
{
    // With a board height of 1000, top 200 and both scales at 1, the list is 1000 - 200 - 250 - 45
    // = 505 high.
    return Constants::MainBoardHeight() - top - 250 * Constants::RationScreenHeight - 45 * Constants::uiScale();
}

// The argument is unused; the layout row sets position and height.
runtime::Ref<engine::display::DisplayObject> ArenaListView::makeList(double)
{
    auto list = runtime::make<components::VQList>();
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    // fill() computes with these same constants, so a different gap or padding here would make its
    // scroll miss the row's edge.
    layout->setGap(LIST_GAP);
    layout->setPaddingTop(LIST_PADDING);
    layout->setPaddingBottom(LIST_PADDING);
    list->setLayout(layout);
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", Value("off"));
    list->scrollerProperties()->setProperty("verticalScrollPolicy", Value("on"));
    return list;
}

void ArenaListView::dispose()
{
    // List and state line go before the data and the manager they were fed from, and the base is
    // disposed last.
    components::layout::drop(_list);
    components::layout::drop(_stateTxt);
    _data = Value::null();
    _handle = nullptr;
    components::VQToolkitControl::dispose();
}

}
