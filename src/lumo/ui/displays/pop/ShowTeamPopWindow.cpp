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

constexpr const char* kOtherTeamAtlas = "ui_team";
constexpr const char* kOtherTitleAtlas = "ui2_chenghao";
constexpr const char* kOtherSubTeamAtlas = "ui2_tibuduiyuan";
constexpr double kCardScale = 0.86;

// The right tab is the left one mirrored, as far from the right edge.
const components::layout::Row<ShowTeamPopWindow> kTabs[] = {
    { .name = "tabLeft", .atlas = kOtherTeamAtlas, .region = "tab_left", .x = rw(20), .y = r(105) },
    { .name = "tabRight", .atlas = kOtherTeamAtlas, .region = "tab_left", .scaleX = [](const Ctx& c) { return -c.u; },
        .scaleY = 1, .x = [](const Ctx& c) { return c.W - c["tabLeft"].x(); }, .y = r(105) },
};

}

ShowTeamPopWindow::ShowTeamPopWindow(runtime::Ref<net::data::player::TeamData> team)
    : VQPopupWindow(true, 0)
    , _data(std::move(team))
{
    const auto& data = center();
    _dataHandle = data ? data->teamData : nullptr;
    _poolid = lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &ShowTeamPopWindow::imgFlatten));
    configSize(Constants::StageWidth(), 900 * Constants::uiScale());
}

void ShowTeamPopWindow::initialize()
{
    addAtlas(kOtherTeamAtlas);
    addAtlas(kOtherTitleAtlas);
    addAtlas(kOtherSubTeamAtlas);
    VQPopupWindow::initialize();
}

void ShowTeamPopWindow::initUI()
{
    if (!_dataHandle && center())
        _dataHandle = center()->teamData;
    if (_dataHandle)
        _dataHandle->isOtherTeamPop = true;
    VQPopupWindow::initUI();
    setTitle("阵容信息");
    if (!_data || !_dataHandle)
        return;
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth();
    auto T = getAtlas(kOtherTeamAtlas);
    staticImageSprite()->unflatten();
    auto left = components::layout::build(*this, kTabs, { .root = staticImageSprite().get() })["tabLeft"];
    staticImageSprite()->flatten();
    const double leftX = left ? left->x() : 0;
    const double leftW = left ? left->width() : 0;
    const double frameY = _huaWen ? _huaWen->y() : 0;
    const double frameW = _huaWen ? _huaWen->width() : W;
    const double frameH = _huaWen ? _huaWen->height() : height();

    // A reply without its formation counts as closed.
    const bool subOpen = team::CrewCards::formationOpen(_data->formation);
    auto strip = runtime::make<components::VQList>();
    strip->setHeight(165 * u);
    strip->setX(leftX + leftW + 10 * u);
    strip->setY(frameY + 35 * u);
    strip->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::OtherHeadListRender>());
    strip->setWidth(frameW - 2 * strip->x());
    auto layout = std::make_shared<toolkit::layout::HorizontalLayout>();
    layout->setVerticalAlign(toolkit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    layout->setGap(10);
    layout->setPaddingLeft(VQUtil::numberDPITrans(15));
    layout->setPaddingRight(VQUtil::numberDPITrans(15));
    strip->setLayout(layout);
    strip->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("on"));
    strip->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("off"));
    strip->addEventListener(engine::events::Event::CHANGE, runtime::listener(this, &ShowTeamPopWindow::headListEventHandle));
    strip->setDataProvider(_dataHandle->getRoleHeadListData(runtime::Value(_data), _poolid, subOpen));
    addChild(strip);
    _headList = strip;

    auto layer = runtime::make<components::VQToolkitControl>();
    addChild(layer);
    layer->setY(strip->y() + 80 * u);
    layer->setX(W * 0.08);
    _layer = layer;
    auto cards = runtime::make<components::VQLayerPageList>("horizontal");
    cards->setOnScrollComplete(runtime::bind(this, [this](int32_t index) { list_scrollHandler(index); }));
    cards->setWidth(W);
    cards->setHeight(frameH);
    layer->addChild(cards);
    _listLayer = cards;

    _cards = team::CrewCards({ .teamAtlas = T, .titleAtlas = getAtlas(kOtherTitleAtlas),
        .subTeamAtlas = getAtlas(kOtherSubTeamAtlas), .poolid = _poolid, .own = false, .scale = kCardScale });
    _cards.fill(*cards, *_dataHandle, { .members = &_data->members, .chengJiu = &_data->chengJiu, .formation = _data->formation });
    cards->setQiYuCellInitState(0);
    layer->setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, frameW - 80 * u, frameH - 155 * u));
}

void ShowTeamPopWindow::headListEventHandle(engine::events::Event& event)
{
    if (!_listLayer || !_headList || event.target() != _headList.get())
        return;
    const int32_t i = _headList->selectedIndex();
    _listLayer->setQiYuCellInitState(i);
    _listLayer->scrollToPageIndex(i);
    updateTeamCell();
}

void ShowTeamPopWindow::list_scrollHandler(int32_t index)
{
    if (_headList) {
        _headList->scrollToDisplayIndex(index, 0);
        _headList->setSelectedIndex(index);
    }
    updateTeamCell();
}

void ShowTeamPopWindow::updateTeamCell()
{
    if (!_listLayer)
        return;
    _curTeamView = !_curTeamView;
    for (const auto& cell : _listLayer->cells()) {
        if (auto card = std::dynamic_pointer_cast<team::TeamRoleCellRender>(cell))
            card->switchViewNow(_curTeamView);
    }
}

void ShowTeamPopWindow::imgFlatten()
{
    if (_headList)
        _headList->childrenFlatten();
    if (_listLayer)
        _listLayer->childrenFlatten();
}

void ShowTeamPopWindow::dispose()
{
    if (_dataHandle)
        _dataHandle->isOtherTeamPop = false;
    _dataHandle = nullptr;
    _cards.dispose();
    if (_poolid >= 0)
        lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    VQPopupWindow::dispose();
}

}
