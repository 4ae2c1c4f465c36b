/*
 * Lists the crew members who can be put into a line-up and sends the chosen one to the server. The
 * bag comes from the stored data or as the answer to a request; onBag keeps it in _data and
 * showRows turns it into rows, again whenever the order changes. The team manager's isSubTeam flag
 * decides both which members are listed at first and which request onOk sends, and onOk clears it
 * on leaving. A guide step can end the page through onFinishGuide instead.
 */
#include "lumo/ui/displays/team/RoleSelectPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/bottom/BottomView.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/team/CrewRoles.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using components::layout::Row;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;

namespace {

constexpr const char* kSelectCrewPage = "02";

// Null until the data center and its team manager exist; callers then treat the choice as one for
// the main team.
data::TeamDataManager* selectTeam()
{
    auto& center = components::VQToolkitControl::center();
    return center ? center->teamData.get() : nullptr;
}

// Does nothing while there is no game handle or no UI to swap pages on.
void toCrewPage()
{
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage(kSelectCrewPage);
}

}

// The rows are typed on the base page so that they can mix with the shared choice rows, while
// their handles belong to RoleSelectPage. The list hangs below the stripe, and the stripe below
// the rank button, so these rows must keep their order.
struct RoleSelectPage::Layout {
    static runtime::Ref<engine::display::DisplayObject> panel(CrewChoicePage&, const Ctx&)
    {
        return runtime::make<components::VQTitlePanel>("txt_disciple");
    }
    static runtime::Ref<engine::display::DisplayObject> list(CrewChoicePage&, const Ctx& c)
    {
        auto l = runtime::make<components::VQList>();
        components::choice::column(*l, 10 * c.u);
        return l;
    }

    static constexpr Row<CrewChoicePage> kRows[] = {
        { .name = "panel", .kind = Kind::Custom, .y = r(130), .make = panel },
        components::choice::Rows<CrewChoicePage>::flourish(),
        components::choice::Rows<CrewChoicePage>::ok<&CrewChoicePage::onOk, &RoleSelectPage::_okBtn>(),
        components::choice::Rows<CrewChoicePage>::rank<&CrewChoicePage::onRank, &RoleSelectPage::_rankBtn>(),
        components::choice::Rows<CrewChoicePage>::select<&CrewChoicePage::onSelect, &RoleSelectPage::_selectBtn>(),
        { .name = "prompt", .kind = Kind::Text, .size = &CrewChoicePage::promptFont, .color = 0x333333, .bold = true, .hAlign = "center",
            .vAlign = "center", .width = components::layout::px(640), .height = components::layout::px(160),
            .x = 0, .y = r(550), .hidden = true, .bind = to<&RoleSelectPage::_promptText> },
        { .name = "tiaowen", .region = "tiaowen", .x = components::choice::flourishX,
            .y = below("rank", 5) },
        { .name = "list", .kind = Kind::Custom, .x = alignLeft("tiaowen"),
            .y = below("tiaowen"), .bind = to<&RoleSelectPage::_list>,
            .make = list },
    };
};

RoleSelectPage::RoleSelectPage() : CrewChoicePage(1)
{
    // Both registrations precede initUI, so a bag requested there finds onBag already in place.
    // The pool is released in dispose.
    _poolid = ::lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &RoleSelectPage::faceLoadComplete));
    forward(ClientDataType::ROLE_BAG_DATA, &RoleSelectPage::onBag);
}

void RoleSelectPage::initUI()
{
    UIWindow::initUI();
    atlas = getAtlas(kAtlas);
    components::layout::build<CrewChoicePage>(*this, Layout::kRows, { .atlas = atlas });
    if (_list) {
        // The list is made as wide as the scaled stripe above it. The image made here serves just
        // for measuring and is not added to the page.
        if (auto bar = components::layout::image(atlas, "tiaowen"))
            _list->setWidth(bar->width() * Constants::uiScale());
        // Uses the y that the build gave the list, so it must follow the build. With scale 1, a
        // board height of 1000 and the list at 400, the list is 555 high and 45 stay free at the
        // foot.
        _list->setHeight(Constants::MainBoardHeight() - _list->y() - 45 * Constants::uiScale());
    }
    if (_promptText)
        _promptText->setWidth(Constants::StageWidth());
    // A bag already held is shown at once, without asking the server again.
    if (auto held = storedValue(ClientDataType::ROLE_BAG_DATA); !held.isNullish()) {
        onBag(held);
    } else if (auto* roles = crewRoles()) {
        roles->requestOpenBag();
    }
    // Comes after the build because the guide points at the ok button.
    showGuideView();
}

void RoleSelectPage::onBag(const runtime::Value& bag)
{
    // An empty update leaves the list and the kept bag as they are.
    if (bag.isNullish())
        return;
    _data = bag;
    auto* team = selectTeam();
    // The sub-team's members are offered for a place in the main team, but not when the choice is
    // for the sub-team itself.
    showRows(false, !(team && team->isSubTeam));
}

void RoleSelectPage::showRows(bool flip, bool withSubTeam)
{
    auto* roles = crewRoles();
    if (!roles || !_list || _data.isNullish())
        return;
    // The page's pool id goes along so that the rows' faces load into the pool that dispose
    // releases.
    auto rows = roles->getRoleNotInTeamData(_data, runtime::Value(std::static_pointer_cast<runtime::Object>(atlas)), _poolid, true, flip,
        0, false, withSubTeam);
    // Sets the words alone; the prompt is built hidden, and this method does not reveal it.
    if (_promptText)
        _promptText->setText("没有多余空闲船员");
    showList(rows);
}

int32_t RoleSelectPage::selectedRole() const
{
    // A missing selection and a row of another type both give 0, which callers read as no choice.
    auto row = selectedRow().as<data::rows::CrewRow>();
    return row ? row->role_id : 0;
}

void RoleSelectPage::onOk()
{
    auto* team = selectTeam();
    const int32_t roleId = selectedRole();
    if (roleId) {
        if (team && team->isSubTeam) {
            // Slot and role id are locals, so the lambda carries their values and does not depend
            // on the manager when it runs.
            const int32_t slot = team->subTeamPos;
            data::support::send([=](net::client::VQClient& client) { client.modTeam()->requestChangeFormation(slot, roleId); });
        } else if (auto* roles = crewRoles()) {
            roles->requestChangeRole(roles->selectRolePos, roleId);
        }
    }
    // Cleared after the branch above has read it, and also when nothing was chosen; otherwise the
    // next visit would still count as one for the sub-team.
    if (team)
        team->isSubTeam = false;
    toCrewPage();
}

// The rank button lists again in the other order, leaving the sub-team's members out.
void RoleSelectPage::showRows() { showRows(_isOrder, false); }

void RoleSelectPage::showGuideView()
{
    auto& guide = guide::GuideManager::getInstance();
    if (!guide.isNeedGuide(8) || !_okBtn)
        return;
    // Aims at the button's middle, 10 units to the left: a button of 200 by 60 at scale 1 gives
    // the local point (90, 30), which is then turned into stage coordinates for the guide.
    auto centre = _okBtn->localToGlobal(runtime::geom::Point(_okBtn->width() / 2 - 10 * Constants::uiScale(), _okBtn->height() / 2));
    guide.showGuide(8, centre.x, centre.y, runtime::bind(this, &RoleSelectPage::onFinishGuide), 0.4, 2, -1, -1);
}

void RoleSelectPage::onFinishGuide()
{
    // The guide puts the member in position 1, whatever selectRolePos holds. With nothing selected
    // no request is sent, but the page is left all the same.
    if (const int32_t roleId = selectedRole()) {
        if (auto* roles = crewRoles())
            roles->requestChangeRole(1, roleId);
    }
    toCrewPage();
    // The next step belongs to the bottom menu, which outlives this page.
    auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub || !hub->ui())
        return;
    // The timer belongs to the UI rather than to this page, and its lambda captures nothing. It
    // fetches the game handle again and checks the guide step when it fires, since either may have
    // changed by then.
    hub->ui()->bag().timeout([] {
        auto& h = game::handlers::GameHandle::getInstance();
        if (!h || !guide::GuideManager::getInstance().isNeedGuide(9))
            return;
        if (auto bottom = h->getUiFromCache<bottom::BottomView>())
            bottom->showGuideView();
    }, 200);
}

void RoleSelectPage::dispose()
{
    ::lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    // With the bag gone, a late call to showRows returns before it touches the list.
    _data = runtime::Value::null();
    UIWindow::dispose();
}

}
