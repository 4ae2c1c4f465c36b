/*
 * Shows another player's team as a strip of heads above a row of crew cards that scrolls sideways.
 * initUI marks the shared team data as serving this popup, builds the tabs, then the heads and the
 * card list, and lets CrewCards fill the cards. Choosing a head brings up its card, and finishing
 * a scroll makes the strip follow; both end in updateTeamCell. dispose clears the mark and gives
 * back the image pool.
 */
#include "lumo/ui/displays/pop/ShowTeamPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/OtherHeadListRender.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/chenghao/ChengHaoCellRender.h"
#include "lumo/ui/displays/subTeam/SubTeamCellRender.h"
#include "lumo/ui/displays/team/TeamRoleCellRender.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/HorizontalLayout.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;
using lumo::common::VQUtil;
using namespace components::layout::vocabulary;

namespace {

constexpr const char* kOtherTeamAtlas = team::CrewCards::TEAM_ATLAS;
constexpr double kCardScale = 0.86;

// The right tab is the left one mirrored, as far from the right edge.
const components::layout::Row<ShowTeamPopWindow> kTabs[] = {
    { .name = "tabLeft", .atlas = kOtherTeamAtlas, .region = "tab_left", .x = rw(20), .y = r(105) },
    { .name = "tabRight", .atlas = kOtherTeamAtlas, .region = "tab_left", .scaleX = -1,
        .scaleY = 1, .x = [](const Ctx& c) { return c.W - c["tabLeft"].x(); }, .y = r(105) },
};

}

namespace {

// Can be null, so the measures below fall back to the stage width, the window's height or 0.
engine::display::DisplayObject* frameOf(const Ctx& c) { return c.owner<ShowTeamPopWindow>().frame().get(); }
double frameY(const Ctx& c) { return frameOf(c) ? frameOf(c)->y() : 0; }
double frameW(const Ctx& c) { return frameOf(c) ? frameOf(c)->width() : c.W; }
double frameH(const Ctx& c) { return frameOf(c) ? frameOf(c)->height() : c.owner<ShowTeamPopWindow>().height(); }
// The heads' left edge. Taking it off both sides keeps the strip clear of the mirrored tab: a tab
// at 20 and 50 wide gives 80 with a unit of 1, so a frame of 640 leaves 480 for the heads.
double stripX(const Ctx& c) { return c["tabLeft"].x() + c["tabLeft"].width() + 10 * c.u; }

}

// The heads run between the tabs; the crew cards below them, clipped to the frame.
const components::layout::Row<ShowTeamPopWindow> ShowTeamPopWindow::kLayout[] = {
    { .name = "heads", .kind = Kind::Custom, .width = [](const Ctx& c) { return frameW(c) - 2 * stripX(c); }, .height = 165,
        .x = rightOf("tabLeft", 10), .y = [](const Ctx& c) { return frameY(c) + 35 * c.u; }, .bind = to<&ShowTeamPopWindow::_headList>,
        .make = [](ShowTeamPopWindow& w, const Ctx&) -> DisplayRef {
            // A reply without its formation counts as closed.
            const bool subOpen = team::CrewCards::formationOpen(w._data->formation);
            auto strip = team::CrewCards::headStrip(
                toolkit::controls::ItemRendererType::of<components::listRender::OtherHeadListRender>(), 15);
            // _headList is not bound until the strip is returned, so on the first build a change
            // reported while the data is being set is ignored by headListEventHandle.
            strip->addEventListener(engine::events::Event::CHANGE, runtime::listener(&w, &ShowTeamPopWindow::headListEventHandle));
            strip->setDataProvider(w._dataHandle->getRoleHeadListData(runtime::Value(w._data), w._poolid, subOpen));
            return strip;
        } },
    { .name = "layer", .kind = Kind::Custom, .x = share(0.08),
        .y = alignTop("heads", 80), .bind = to<&ShowTeamPopWindow::_layer>,
        .make = [](ShowTeamPopWindow&, const Ctx& c) -> DisplayRef {
            auto layer = runtime::make<components::VQToolkitControl>();
            // Cuts off cards that scroll past the frame: with a unit of 1, a frame of 640 by 900
            // leaves 560 by 745 visible.
            layer->setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, frameW(c) - 80 * c.u, frameH(c) - 155 * c.u));
            return layer;
        } },
    { .name = "cards", .kind = Kind::Custom, .width = fill, .height = frameH, .parent = "layer",
        .bind = to<&ShowTeamPopWindow::_listLayer>, .make = [](ShowTeamPopWindow& w, const Ctx&) -> DisplayRef {
            auto cards = runtime::make<components::VQLayerPageList>("horizontal");
            // Called with the index of the card page on which a scroll has come to rest.
            cards->setOnScrollComplete(runtime::bind(&w, [raw = &w](int32_t index) { raw->list_scrollHandler(index); }));
            return cards;
        } },
};

ShowTeamPopWindow::ShowTeamPopWindow(runtime::Ref<net::data::player::TeamData> team)
    : VQPopupWindow(true, 0)
    , _data(std::move(team))
{
    const auto& data = center();
    // May still be null here; initUI tries once more.
    _dataHandle = data ? data->teamData : nullptr;
    // Owned by this window until dispose releases it; the heads and cards load their images under
    // this id.
    _poolid = lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &ShowTeamPopWindow::imgFlatten));
    configSize(Constants::StageWidth(), 900 * Constants::uiScale());
}

void ShowTeamPopWindow::initialize()
{
    addAtlas(kOtherTeamAtlas);
    addAtlas(team::CrewCards::TITLE_ATLAS);
    addAtlas(team::CrewCards::SUB_TEAM_ATLAS);
    VQPopupWindow::initialize();
}

void ShowTeamPopWindow::initUI()
{
    if (!_dataHandle && center())
        _dataHandle = center()->teamData;
    // Set before anything is built and cleared again in dispose. The flag lives in the shared team
    // data, so leaving it set would outlast the popup.
    if (_dataHandle)
        _dataHandle->isOtherTeamPop = true;
    VQPopupWindow::initUI();
    setTitle("阵容信息");
    // The layout's make functions use both without testing them, so the window stays empty apart
    // from its title when either is missing.
    if (!_data || !_dataHandle)
        return;
    // The tabs go into the window's flattened static sprite, which is opened to take them in and
    // flattened again afterwards.
    staticImageSprite()->unflatten();
    const auto tabs = components::layout::build(*this, kTabs, { .root = staticImageSprite().get() });
    staticImageSprite()->flatten();
    // The heads are placed against "tabLeft", which belongs to the earlier build and has to be
    // passed in.
    components::layout::build(*this, kLayout, { .earlier = &tabs });
    if (!_listLayer)
        return;
    auto T = getAtlas(kOtherTeamAtlas);
    auto cards = _listLayer.ref();
    _cards = team::CrewCards({ .teamAtlas = T, .titleAtlas = getAtlas(team::CrewCards::TITLE_ATLAS),
        .subTeamAtlas = getAtlas(team::CrewCards::SUB_TEAM_ATLAS), .poolid = _poolid, .own = false, .scale = kCardScale });
    // Receives pointers into _data, which the window keeps hold of. The cards are filled after the
    // list exists, as they are added to it.
    _cards.fill(*cards, *_dataHandle, { .members = &_data->members, .chengJiu = &_data->chengJiu, .formation = _data->formation });
    cards->setQiYuCellInitState(0);
}

void ShowTeamPopWindow::headListEventHandle(engine::events::Event& event)
{
    // Until both lists are bound there is no card to show, and an event that started at some
    // object other than the head strip is ignored.
    if (!_listLayer || !_headList || event.target() != _headList.get())
        return;
    team::CrewCards::showCard(*_listLayer, _headList->selectedIndex());
    updateTeamCell();
}

void ShowTeamPopWindow::list_scrollHandler(int32_t index)
{
    team::CrewCards::followCard(_headList.get(), index);
    updateTeamCell();
}

// Flips between two views each time the shown card changes, whether through the heads or by
// scrolling, and applies the new one to the card list.
void ShowTeamPopWindow::updateTeamCell()
{
    if (!_listLayer)
        return;
    _curTeamView = !_curTeamView;
    team::CrewCards::switchView(*_listLayer, _curTeamView);
}

void ShowTeamPopWindow::imgFlatten() { team::CrewCards::flatten(_headList.get(), _listLayer.get()); }

// The flag is cleared while the handle is still held, as the next step drops it.
void ShowTeamPopWindow::dispose()
{
    if (_dataHandle)
        _dataHandle->isOtherTeamPop = false;
    _dataHandle = nullptr;
    _cards.dispose();
    if (_poolid >= 0)
        lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    // Marks the pool as returned, so a second call does not release it again.
    _poolid = -1;
    VQPopupWindow::dispose();
}

}
