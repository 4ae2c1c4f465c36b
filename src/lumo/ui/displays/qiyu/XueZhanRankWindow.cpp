/*
 * Shows the ranking for the chosen team size and asks the server for those not yet received.
 * Choosing a tab either draws from the cache or sends a request and empties the list; the reply
 * enters through setData(), is stored under its team size and is drawn if the window is built and
 * on stage. drawList() turns the records into row objects for XueZhanRankItemRenderer and starts a
 * short timer that returns the list to its top. That timer is shared by successive draws and is
 * cancelled on disposal.
 */
#include "lumo/ui/displays/qiyu/XueZhanRankWindow.h"

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/data/battle/BattlePaiHang.h"
#include "lumo/net/data/battle/BattleRecord.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel_XueZhan.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/qiyu/XueZhanRankItemRenderer.h"
#include "lumo/ui/displays/title/TitleBarParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using net::data::battle::BattlePaiHang;

namespace {


XueZhanRankWindow& rankWindow(const Ctx& c) { return c.owner<XueZhanRankWindow>(); }
double rankLineSize(const Ctx&) { return fonts::FontSize::numberDesignDPITransPC(4); }

}

// The limit is 21: place 20 is printed as a number, while 21 and above give the text for being
// outside the ranking. Lower values, 0 included, are printed as they are.
std::string XueZhanRankWindow::currentRankText(int32_t oldPaihang)
{
    return std::string("当前排名:") + (oldPaihang >= 21 ? std::string("未进榜") : std::to_string(oldPaihang));
}

// Uses the same limit as currentRankText(), but with its own wording for a forecast beyond place
// 20.
std::string XueZhanRankWindow::forecastText(int32_t newPaihang)
{
    return std::string("预测今日排名:") + (newPaihang >= 21 ? std::string("20开外") : std::to_string(newPaihang));
}

// Raises small limits to the first tab's size: 0 and 3 become 5, while 7 stays 7. There is no
// upper bound here.
int32_t XueZhanRankWindow::startingSize(int32_t teamLimit) { return teamLimit < 5 ? 5 : teamLimit; }

// Everything hangs below the tabs in turn, so the order of rows matters. The list takes what
// height is left: in a window 1000 high, with "current" at y 300 and 40 high and c.u at 1, it gets
// 1000 - 55 - 345 = 600.
const components::layout::Row<XueZhanRankWindow> XueZhanRankWindow::kLayout[] = {
    { .name = "tabs", .kind = Kind::Custom, .x = 25, .y = r(120), .bind = to<&XueZhanRankWindow::_tabPanel>,
        .make = [](XueZhanRankWindow& w, const Ctx& c) -> DisplayRef {
            auto panel = runtime::make<components::VQTitlePanel_XueZhan>(w._rankAtlas, w.width() - 50 * c.u, w.height() - 10 * c.u);
            // The callback is attached while the panel is being made, so it is already in place
            // when configUI() fills the tabs and selects one.
            panel->setOnChangeFun(runtime::bind(&w, [&w](engine::events::Event*) { w.tabBar_changeHandler(); }));
            return panel;
        } },
    { .name = "descBg", .atlas = ATLAS, .region = "textSkin", .x = centredIn(owner),
        .y = alignTop("tabs", 60), .bind = to<&XueZhanRankWindow::_descBg> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0x440000, .hAlign = "center", .vAlign = "top",
        .width = widthOf("descBg", -100), .height = 100,
        .x = alignLeft("descBg", 50), .y = alignTop("descBg", 5),
        .bind = to<&XueZhanRankWindow::_descField> },
    { .name = "current", .kind = Kind::Text, .text = "当前排名:", .size = rankLineSize, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = 240, .height = 40, .x = alignLeft("descBg", 40),
        .y = below("descBg", 5), .bind = to<&XueZhanRankWindow::_currentRank> },
    { .name = "forecast", .kind = Kind::Text, .text = "预测今日排名:", .size = rankLineSize, .color = 0xFFFFFE, .hAlign = "left",
        .vAlign = "top", .width = 240, .height = 40,
        .x = rightOf("descBg", -240), .y = alignTop("current"),
        .bind = to<&XueZhanRankWindow::_remainCount> },
    { .name = "list", .kind = Kind::List, .width = widthOf(owner, rw(-20)),
        .height = [](const Ctx& c) { return rankWindow(c).height() - 55 * c.u - (c["current"].y() + c["current"].height() + 5 * c.u); },
        .x = rw(10), .y = below("current", 5),
        .bind = to<&XueZhanRankWindow::_list> },
};

XueZhanRankWindow::XueZhanRankWindow() : ActivityPopup(ATLAS, BackKey::Ignored) {}

void XueZhanRankWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("排行榜");
    // Must be fetched before the layout is built, since the tab panel is constructed with it. The
    // same atlas is later handed to each ranking row.
    _rankAtlas = getAtlas(ATLAS);
    components::layout::build(*this, kLayout);
    if (_list) {
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<XueZhanRankItemRenderer>());
        _list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    }
    // From here on setData() may draw. A ranking that arrives earlier is only cached, because the
    // fields and the list do not exist yet.
    _built = true;
    if (_tabPanel) {
        runtime::ValueArray tabs;
        // The position of a tab stands for its team size: index 0 is size 5 and index 3 is size 8.
        // Reordering these icons would break the arithmetic in tabBar_changeHandler().
        for (const char* icon : { "dui_5", "dui_6", "dui_7", "dui_8" })
            tabs.push_back(data::support::makeRow({ { "icon_name", icon } }));
        _tabPanel->setDataProvider(data::support::collectionOf(std::move(tabs)));
    }
    const int32_t size = startingSize(title::titlebar::maxOf(title::titlebar::levelRecord(), "team_limit"));
    ask(size);
    // Turns the size back into a tab index: size 7 selects index 2.
    if (_tabPanel)
        _tabPanel->setSelectIndex(size - 5);
}

void XueZhanRankWindow::ask(int32_t players)
{
    data::support::send([players](net::client::VQClient& client) { client.modBattle()->requestShowPaihang(players); },
        data::support::Indicator {});
}

// The key is ignored. The loading indicator is hidden before the data is checked, so a reply of
// another type still takes it away.
void XueZhanRankWindow::setData(const std::string&, const runtime::Value& data)
{
    common::Loading::hideLoading();
    auto record = data.as<BattlePaiHang>();
    if (!record)
        return;
    // Keyed by the team size in the record itself, so a reply does not depend on which tab is
    // selected. A later ranking for the same size replaces the earlier one.
    _data[record->players] = record;
    if (inStage && _built)
        drawList(record->players);
}

bool XueZhanRankWindow::hasRank(int32_t players) const { return _data.contains(players); }

void XueZhanRankWindow::tabBar_changeHandler()
{
    // Repeated change events for the tab already shown stop here, which spares a redraw or a
    // second request.
    if (!_tabPanel || _currentIndex == _tabPanel->selectIndex())
        return;
    _currentIndex = _tabPanel->selectIndex();
    // Only indexes 0 to 3 have a ranking. Any other index is remembered as current, but draws and
    // requests nothing.
    if (_currentIndex < 0 || _currentIndex > 3)
        return;
    const int32_t size = 5 + _currentIndex;
    if (hasRank(size)) {
        drawList(size);
        return;
    }
    ask(size);
    // Empties the list while the reply is awaited, so the rows of the previous tab do not stand
    // under the new one.
    if (_list)
        _list->setDataProvider(data::support::collectionOf({}));
}

void XueZhanRankWindow::drawList(int32_t players)
{
    // A size with no cached ranking leaves the window as it is.
    auto found = _data.find(players);
    if (found == _data.end() || !found->second)
        return;
    const auto& rank = *found->second;
    if (_descField)
        _descField->setText("只要船长进入排行榜，就会在第二天获得额外奖励");
    if (_currentRank)
        _currentRank->setText(currentRankText(rank.oldPaihang));
    if (_remainCount)
        _remainCount->setText(forecastText(rank.newPaihang));
    runtime::ValueArray rows;
    // Rows take their width and left edge from the description strip, so they line up with it;
    // without the strip both are 0.
    const double width = _descBg ? _descBg->width() : 0;
    const double x = _descBg ? _descBg->x() : 0;
    int32_t index = 0;
    for (const auto& record : rank.paihang) {
        // Skipped before index is raised, so places stay consecutive: of three records with the
        // middle one null, the other two get indexes 0 and 1 and show places 1 and 2.
        if (!record)
            continue;
        // These keys are the ones the row renderer reads.
        rows.push_back(data::support::makeRow({ { "player", runtime::Value(record) },
            { "atlas", runtime::Value(std::static_pointer_cast<runtime::Object>(_rankAtlas)) }, { "index", index++ }, { "width", width },
            { "x", x } }));
    }
    if (!_list)
        return;
    _list->setSelectedIndex(0);
    _list->setDataProvider(data::support::collectionOf(std::move(rows)));
    // One return to the top, a second after the latest ranking: rankings in a burst hold one
    // timer between them, not one each for the window's whole life.
    if (_positionTimer)
        runtime::utils::clearTimeout(_positionTimer);
    _positionTimer = runtime::utils::setTimeout(this, &XueZhanRankWindow::callSetListPosition, 1000);
}

void XueZhanRankWindow::callSetListPosition()
{
    // The timer has fired, so its id is dropped; otherwise the next drawList() would try to cancel
    // a finished timer.
    _positionTimer = 0;
    if (!_list)
        return;
    // Stepping to -1 first makes the following 0 a change of value even when the list already
    // stands at 0.
    _list->setVerticalScrollPosition(-1);
    _list->setVerticalScrollPosition(0);
}

void XueZhanRankWindow::dispose()
{
    // The pending call would run on this window, so it is cancelled before the base class tears it
    // down.
    if (_positionTimer)
        runtime::utils::clearTimeout(_positionTimer);
    _positionTimer = 0;
    VQPopupWindow::dispose();
}

void XueZhanRankWindow::closeWindow()
{
    // Holds a reference for the length of the call, so the window outlives any release of the
    // manager's reference while it is closing.
    auto self = selfRef();
    const auto& hub = game::handlers::GameHandle::getInstance();
    // The manager closes the window only if it is the very one it has registered. Any other
    // instance, or a missing hub, data centre or manager, takes the ordinary pop-up path.
    if (hub && hub->data() && hub->data()->xueZhanData && hub->data()->xueZhanData->rankWindow().get() == this)
        hub->data()->xueZhanData->closeRankWindow();
    else
        VQPopupWindow::closeWindow();
}

}
