/*
 * Builds the crew page from a table of rows and keeps two lists on it in step, the head strip and
 * the paged cards, which CrewCards fills from the stored crew. The constructor subscribes to crew
 * messages and requests missing data, initialize loads the atlases, and initUI builds the rows and
 * draws the crew already stored. Messages can come before the atlases are in or while the page is
 * off stage, so handlers test for that before they draw. `_selectIndex` carries the chosen card
 * between scrolling, direct selection and a return from the cache.
 */
#include "lumo/ui/displays/team/TeamPage.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/QuestProcessor.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/TeamHeaderListRender.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/chenghao/ChengHaoCellRender.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/subTeam/SubTeamCellRender.h"
#include "lumo/ui/displays/team/TeamRoleCellRender.h"
#include "toplevel/AppConfig.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/HorizontalLayout.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::team {

using components::VQLayerPageList;
using namespace components::layout::vocabulary;
using components::layout::Row;
using lumo::common::Constants;
using net::data::player::TeamMember;
using net::data::player::TeamRes;

namespace {

constexpr const char* kFormationPage = "0201";
constexpr int32_t kSecondSlotGuide = 6;

double cardY() { return 17 * Constants::RationScreenHeight; }
// These two conditions are exact opposites, so just one of the two "shuibo" rows is built on a
// given platform.
bool onIOS(const Ctx&) { return AppConfig::isIOS; }
bool offIOS(const Ctx&) { return !AppConfig::isIOS; }

}

// Rows read earlier ones by name: the strip needs "leftArrow" for its width and its x, so the
// arrow's row must come first. With W = 640, u = 1 and an arrow 40 wide, the strip gets 640 - 90 -
// 80 = 470.
struct TeamPage::Layout {
    static constexpr Row<TeamPage> kRows[] = {
        // The ripple spans the stage on the one platform, and hangs over the left edge elsewhere.
        { .name = "shuibo", .region = "shuibo", .scaleY = 1,
            .width = fillWidth(10), .x = wholeCentred,
            .y = r(30), .when = onIOS },
        { .name = "shuibo", .region = "shuibo", .x = -26, .y = r(30), .when = offIOS },
        { .name = "leftArrow", .region = "tab_left", .x = rw(4), .y = r(82) },
        { .name = "rightArrow", .region = "tab_left", .scaleX = -1,
            .x = leftFromRight(70), .y = r(82) },
        { .name = "strip", .kind = Kind::Custom, .width = [](const Ctx& c) { return c.W - 90 * c.u - 2 * c["leftArrow"].width(); },
            .height = 165, .x = rightOf("leftArrow", dp(10)), .y = r(80), .bind = to<&TeamPage::_headList>,
            .make = [](TeamPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return CrewCards::headStrip(
                    toolkit::controls::ItemRendererType::of<components::listRender::TeamHeaderListRender>(), 10);
            } },
        // Over the strip's right arrow and last head, which its corner shares: under them its
        // words were cut.
        { .name = "buzhen", .kind = Kind::Button, .region = "qe_ui_btn_buzhen", .down = "qe_ui_btn_buzhen1",
            .x = fromRight(10), .y = r(68), .touch = &TeamPage::touchEventHandle,
            .bind = to<&TeamPage::_buzhenBtn> },
        { .name = "cards", .kind = Kind::Custom, .width = fill,
            .height = fillPage(r(133)), .y = r(173), .bind = to<&TeamPage::_listLayer>,
            .make = [](TeamPage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                auto list = runtime::make<VQLayerPageList>("horizontal");
                list->setOnScrollComplete(runtime::bind(&page, [&page](int32_t index) { page.list_scrollHandler(index); }));
                return list;
            } },
    };
};

TeamPage::TeamPage() : UIWindow(0)
{
    on(ClientDataType::TEAM_RES, &TeamPage::onTeamRes);
    // A member message is taken as the raw value, because onTeamMember puts that same value into
    // the card's tile as its content.
    forward(ClientDataType::TEAM_MEMBER_DATA, &TeamPage::onTeamMember);
    const auto& data = center();
    // Stays null when there is no data center; the methods that use it test it first.
    _dataHandle = data ? data->teamData : nullptr;
    // The cards read the shells, the crew bag and the campaign; whatever is missing is asked
    // for, and the page does not wait for it.
    if (!stored(ClientDataType::OPEN_RENDAO_PAGE))
        data::support::send([](net::client::VQClient& client) { client.modSpirit()->requestOpenPanel(); });
    // This request goes through the role data manager and not straight to the client, so the
    // manager must exist too.
    if (!stored(ClientDataType::ROLE_BAG_DATA) && data && data->roleData)
        data->roleData->requestOpenBag();
    if (!stored(ClientDataType::CHAPTER_DATA))
        data::support::send([](net::client::VQClient& client) { client.modQuest()->requestOpen(); });
}

void TeamPage::initialize()
{
    // The pool id comes first because initUI hands it to the cards and fillStrip to the heads.
    _poolid = bag().pool(runtime::listener(this, &TeamPage::imgListFlatten));
    UIWindow::initialize();
    addAtlas(CrewCards::TEAM_ATLAS);
    addAtlas(CrewCards::TITLE_ATLAS);
    addAtlas(CrewCards::SUB_TEAM_ATLAS);
    loadAtlas();
}

void TeamPage::initUI()
{
    UIWindow::initUI();
    _teamAtlas = getAtlas(CrewCards::TEAM_ATLAS);
    // The card filler must be ready before onTeamRes at the end of this method, which fills the
    // list through it.
    _cards = CrewCards({ .teamAtlas = _teamAtlas, .titleAtlas = getAtlas(CrewCards::TITLE_ATLAS),
        .subTeamAtlas = getAtlas(CrewCards::SUB_TEAM_ATLAS),
        .poolid = _poolid, .own = true, .memberY = cardY() });
    components::layout::build(*this, Layout::kRows, { .atlas = _teamAtlas });
    // The crew may have arrived while the atlases were loading, so the stored one is drawn now. A
    // null crew draws no cards and leaves the page waiting for the message.
    onTeamRes(stored(ClientDataType::TEAM_RES));
}

void TeamPage::onTeamRes(const runtime::Ref<TeamRes>& data)
{
    // Kept even when nothing can be drawn yet. In that case the guide's selectRole just records
    // its index, as the same stage and atlas tests hold it back from the list.
    _data = data;
    if (!inStage || !atlasLoadComplete()) {
        showGuideView();
    } else if (_data) {
        fillCards(false);
        const auto& center = this->center();
        CrewCards::showCard(*_listLayer, center && center->roleData ? center->roleData->selectRolePos : -1);
        // Runs after showCard so that a guide in need of the second slot wins over the remembered
        // position.
        showGuideView();
    }
    if (_listLayer)
        _listLayer->childrenFlatten();
}

void TeamPage::onTeamMember(const runtime::Value& data)
{
    auto member = data.as<TeamMember>();
    // The message holds one member, so the whole crew is read again from the store for the strip
    // and for crew().
    _data = stored(ClientDataType::TEAM_RES);
    if (!atlasLoadComplete() || !_listLayer || !_data || !member || !_dataHandle) {
        if (_listLayer)
            _listLayer->childrenFlatten();
        return;
    }
    fillStrip();
    // `role_id` and `content` are the fields a member card's setData reads. A member without a
    // role gets role_id 0, for which that method draws no member.
    runtime::Value tile = runtime::Value::newObject();
    tile.set("role_id", member->role ? member->role->role_id : 0);
    tile.set("content", data);
    tile.set("exp", member->role ? member->role->exp : 0);
    _cards.fillMember(*_listLayer, *_dataHandle, crew(), member->teamMember, tile);
    const auto& center = this->center();
    CrewCards::showCard(*_listLayer, center && center->roleData ? center->roleData->selectRolePos : -1);
    _listLayer->childrenFlatten();
}

// The result points into `_data`, so use it before `_data` is replaced or cleared. No crew gives
// an empty value, and a crew without a team gives null members.
CrewCards::Crew TeamPage::crew() const
{
    if (!_data)
        return {};
    return { .members = _data->team ? &_data->team->members : nullptr, .chengJiu = &_data->chengJiu, .formation = _data->formation };
}

void TeamPage::fillStrip()
{
    const auto& center = this->center();
    if (_headList && center && center->roleData)
        _headList->setDataProvider(center->roleData->getRoleHeadListData(runtime::Value(_data), _poolid, "team"));
}

// Both callers test the stage, the atlases and the crew before they come here.
void TeamPage::fillCards(bool fromCache)
{
    fillStrip();
    if (_dataHandle)
        _cards.fill(*_listLayer, *_dataHandle, crew(), fromCache);
}

void TeamPage::createFromCache()
{
    UIWindow::createFromCache();
    _data = stored(ClientDataType::TEAM_RES);
    if (!inStage || !atlasLoadComplete() || !_data || !_listLayer)
        return;
    fillCards(true);
    // Returns to the card this page last showed, whereas onTeamRes goes to the role manager's
    // `selectRolePos`.
    CrewCards::showCard(*_listLayer, _selectIndex);
}

void TeamPage::selectRole(int32_t index)
{
    // Recorded before the test, so a choice made too early is still there for createFromCache and
    // updateTeamCell.
    _selectIndex = index;
    if (inStage && atlasLoadComplete() && _listLayer)
        CrewCards::showCard(*_listLayer, index);
}

void TeamPage::list_scrollHandler(int32_t index)
{
    CrewCards::followCard(_headList.get(), index);
    // Set directly and not through selectRole, which would ask the list to show the card it has
    // just scrolled to.
    _selectIndex = index;
}

void TeamPage::updateTeamCell()
{
    _data = stored(ClientDataType::TEAM_RES);
    if (!inStage || !atlasLoadComplete() || !_listLayer)
        return;
    // Without a crew data manager the view falls back to true, the same default the member card
    // uses in setData.
    CrewCards::switchView(*_listLayer, !_dataHandle || _dataHandle->curTeamView);
    CrewCards::showCard(*_listLayer, _selectIndex);
}

void TeamPage::imgListFlatten() { CrewCards::flatten(_headList.get(), _listLayer.get()); }

void TeamPage::showGuideView()
{
    if (guide::GuideManager::getInstance().isNeedGuide(kSecondSlotGuide))
        selectRole(1);
}

void TeamPage::touchEventHandle(engine::events::TouchEvent& event)
{
    auto* tapped = components::TouchGate::tapped(event);
    // The null test matters: without it, a touch that is no tap would equal a button that was not
    // built.
    if (tapped && tapped == _buzhenBtn.get()) {
        if (const auto& hub = this->hub(); hub && hub->ui())
            hub->ui()->swapPage(kFormationPage);
    }
}

void TeamPage::dispose()
{
    _data = nullptr;
    _dataHandle = nullptr;
    // The cards are let go before the base class disposes the page and the list they stand in.
    _cards.dispose();
    UIWindow::dispose();
}

}
