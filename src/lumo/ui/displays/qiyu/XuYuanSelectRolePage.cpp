/*
 * Lists the crew members from the role bag and makes the selected one the target of the prayer.
 * The bag reaches onBag by two ways: from the stored value when initUI finds one, or through the
 * forward set up in the constructor. Ok reads the selected row, sends its role id, writes the same
 * id into the stored prayer record and swaps the hub's page.
 */
#include "lumo/ui/displays/qiyu/XuYuanSelectRolePage.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/XuyuanProcessor.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/SelectRoleListRender.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/team/CrewRoles.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"
#include "engine/display/Image.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;

namespace {

// Ok goes to this page whether or not a member was selected.
constexpr const char* HUB_PAGE = "04";

}

// The list row gives only a position under the stripe; its size depends on the built layout and is
// set in initUI.
const components::layout::Row<XuYuanSelectRolePage> XuYuanSelectRolePage::kLayout[] = {
    { .name = "panel", .kind = Kind::Custom, .y = r(130),
        .make = [](XuYuanSelectRolePage&, const Ctx&) -> DisplayRef { return runtime::make<components::VQTitlePanel>("txt_disciple"); } },
    { .name = "ok", .kind = Kind::Button, .region = "btn_ok", .down = "btn_ok1",
        .x = fromRight(50), .y = r(155), .tap = &XuYuanSelectRolePage::touchOkBtnHandle,
        .bind = to<&XuYuanSelectRolePage::_okBtn> },
    { .name = "stripe", .region = "tiaowen", .x = components::layout::rw(80), .y = r(245), .touchable = true },
    { .name = "list", .kind = Kind::Custom, .x = alignLeft("stripe"),
        .y = below("stripe"), .bind = to<&XuYuanSelectRolePage::_list>,
        .make = [](XuYuanSelectRolePage&, const Ctx& c) -> DisplayRef {
            auto list = runtime::make<components::VQList>();
            list->setScrollerDelayMoveDuration(5);
            auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
            layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
            layout->setVerticalAlign(toolkit::layout::VerticalLayout::VERTICAL_ALIGN_TOP);
            // The gap is in layout units, so it is multiplied by the scale of the context.
            layout->setGap(10 * c.u);
            list->setLayout(layout);
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
            list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
            return list;
        } },
};

XuYuanSelectRolePage::XuYuanSelectRolePage() : ActivityPage(-1, ATLAS)
{
    // The pool comes first because onBag passes its id on with the list's rows.
    makePool(bag(), runtime::listener(this, &XuYuanSelectRolePage::faceLoadComplete));
    // Bags that arrive later come to onBag too, which is how the answer to the request in initUI
    // gets drawn.
    forward(ClientDataType::ROLE_BAG_DATA, &XuYuanSelectRolePage::onBag);
}

void XuYuanSelectRolePage::initUI()
{
    UIWindow::initUI();
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    if (_list) {
        // The stripe of the layout is not bound to a member, so another image of the same region
        // is made just to measure it. A region 400 wide at a scale of 1.5 makes the list 600 wide.
        if (auto stripe = components::layout::image(getAtlas(ATLAS), "tiaowen"))
            _list->setWidth(stripe->width() * Constants::uiScale());
        // Fills the board from the list's top down to a scaled margin of 45: with a board of 1000,
        // a y of 300 and a scale of 2 the height is 610. The y is known only after the build.
        _list->setHeight(Constants::MainBoardHeight() - _list->y() - 45 * Constants::uiScale());
    }
    // A bag already in the store is drawn at once, and the request goes out only when there is
    // none.
    if (auto held = storedValue(ClientDataType::ROLE_BAG_DATA); !held.isNullish())
        onBag(held);
    else if (auto* roles = team::crewRoles())
        roles->requestOpenBag();
}

void XuYuanSelectRolePage::onBag(const runtime::Value& bag)
{
    if (bag.isNullish())
        return;
    // Kept even when the check below stops the drawing, as happens when a bag comes before initUI
    // has made the list.
    _data = bag;
    auto* roles = team::crewRoles();
    auto atlas = getAtlas(ATLAS);
    if (!roles || !_list || !atlas || !stage())
        return;
    // The atlas is wrapped as a plain object value because this call takes it in that form.
    _list->setDataProvider(roles->getXuYuanRoleData(_data, runtime::Value(std::static_pointer_cast<runtime::Object>(atlas)), poolid()));
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::SelectRoleListRender>());
}

void XuYuanSelectRolePage::touchOkBtnHandle()
{
    // Zero stands for no choice: nothing selected, no data provider yet, or a row of another
    // class.
    int32_t roleId = 0;
    if (_list && _list->selectedIndex() >= 0 && _list->dataProvider())
        if (auto row = _list->dataProvider()->getItemAt(_list->selectedIndex()).as<data::rows::CrewRow>())
            roleId = row->role_id;
    if (roleId != 0) {
        // The id is captured by value, so the request does not depend on this page or its list.
        data::support::send([roleId](net::client::VQClient& client) { client.modXuyuan()->requestChangeRole(roleId); });
        // The answer is not awaited: the prayer cell reads the shared record on its return.
        if (data::support::Stored<net::data::huodong::XuyuanData> prayer { ClientDataType::XU_YUAN_DATA }; prayer && prayer->soulId != roleId)
            prayer->soulId = roleId;
    }
    // The swap comes after the record is written, so the prayer cell finds the new id when it is
    // shown again.
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage(HUB_PAGE);
}

// The pool's pictures can come in before the list exists, hence the check.
void XuYuanSelectRolePage::faceLoadComplete()
{
    if (_list)
        _list->childrenFlatten();
}

// The button and the list are taken off and the bag is let go before the base class disposes of
// the rest. The local references keep each object alive while it is being removed.
void XuYuanSelectRolePage::dispose()
{
    if (auto ok = _okBtn.ref())
        ok->removeFromParent(true);
    if (auto list = _list.ref())
        list->removeFromParent(true);
    _data = runtime::Value();
    UIWindow::dispose();
}

}
