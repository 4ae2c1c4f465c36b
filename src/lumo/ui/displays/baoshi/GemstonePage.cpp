/*
 * Runs a page with two tabs, gem inlay and gem merge, of which one panel exists at a time in
 * _currentView. The constructor subscribes to the server replies and asks for the stone bag; the
 * tabs are built in initUI, and a tab change replaces the panel. Replies are forwarded only to the
 * panel they concern, found by casting _currentView, so a reply for the closed tab changes nothing
 * on screen. A successful inlay reply also asks for the bag again.
 */
#include "lumo/ui/displays/baoshi/GemstonePage.h"

#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/baoshi/GemLevelUpPanel.h"
#include "lumo/ui/displays/baoshi/GemstoneXiangQianPanel.h"
#include "lumo/ui/displays/equip/EquipManager.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::baoshi {

using equip::equipManager;

using namespace components::layout::vocabulary;
using components::layout::Row;
using game::dataCenter::ClientDataType;
using runtime::Value;

namespace {

// The order here is the tab index: INLAY_TAB must stay the position of the inlay label.
constexpr const char* TAB_LABELS[] = { "txt_baoshixiangqian", "txt_baoshishengji" };
constexpr int32_t INLAY_TAB = 0;

// Sent when the page is constructed and again after an inlay reply has been handled.
void requestStoneBag()
{
    data::support::send([](net::client::VQClient& client) { client.modEquip()->requestOpenStoneBag(); });
}

}

struct GemstonePage::Layout {
    static constexpr Row<GemstonePage> kRows[] = {
        { .name = "tabs", .kind = Kind::Custom, .y = components::layout::r(90), .bind = to<&GemstonePage::_title>,
            .make = [](GemstonePage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                auto panel = runtime::make<components::VQTitlePanel>("");
                // Set before the data provider, so a selection change raised while the tabs are
                // being filled already finds its handler.
                panel->setOnChangeFun(runtime::bind(&page, [&page](engine::events::Event*) { page.tabBar_changeHandler(); }));
                Value tabs = Value::newArray();
                for (const char* label : TAB_LABELS) {
                    Value tab = Value::newObject();
                    tab.set("icon_name", Value(label));
                    tabs.push(tab);
                }
                panel->setDataProvider(runtime::make<toolkit::data::ListCollection>(tabs));
                return panel;
            } },
        { .name = "back", .kind = Kind::Button, .region = "btn_fanhui_upSkin", .down = "btn_fanhui_downSkin",
            .x = fromRight(40),
            .y = alignTop("tabs", 25), .tap = &GemstonePage::onclick, .bind = to<&GemstonePage::_backBtn> },
    };
    // The open tab's panel, centred under the tabs.
    static constexpr Row<GemstonePage> kView[] = {
        { .name = "view", .kind = Kind::Custom,
            .x = wholeCentred,
            .y = [](const Ctx& c) {
                // The offset counts from the top of the tab bar: with the bar at y 90 and u at 1,
                // the panel starts at 205. A missing bar counts as y 0.
                const auto& page = c.owner<GemstonePage>();
                return (page._title ? page._title->y() : 0) + 115 * c.u;
            },
            .bind = to<&GemstonePage::_currentView>, .make = [](GemstonePage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                // Falls back to the inlay tab when the tab bar is not bound yet. Any index other
                // than 0 opens the merge panel, so a third label would need its own case here.
                const int32_t tab = page._title ? page._title->selectIndex() : INLAY_TAB;
                if (tab == INLAY_TAB)
                    return runtime::make<GemstoneXiangQianPanel>(page.getAtlas(ATLAS));
                return runtime::make<GemLevelUpPanel>(page.getAtlas(ATLAS));
            } },
    };
};

// The handlers are registered before the request goes out, so its reply cannot arrive unheard. Two
// of the reply types share onInlayReply.
GemstonePage::GemstonePage() : UIWindow(0)
{
    always(ClientDataType::BAOSHI_XIANGQIAN_RES, &GemstonePage::onInlayReply);
    always(ClientDataType::BAOSHI_CHAIQU_RES, &GemstonePage::onInlayReply);
    always(ClientDataType::BAOSHI_OPEN_RES, &GemstonePage::onStoneBag);
    requestStoneBag();
}

void GemstonePage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

// Builds only the tabs and the back button; the panel comes from tabBar_changeHandler.
void GemstonePage::initUI()
{
    UIWindow::initUI();
    components::layout::build(*this, Layout::kRows, { .atlas = getAtlas(ATLAS) });
}

GemstoneXiangQianPanel* GemstonePage::inlayPanel() const { return dynamic_cast<GemstoneXiangQianPanel*>(_currentView.get()); }

// Drops the old panel before building the new one, since both use the _currentView handle. The
// self reference keeps the page alive until the swap is done.
void GemstonePage::tabBar_changeHandler()
{
    auto self = selfRef();
    components::layout::drop(_currentView);
    components::layout::build(*this, Layout::kView);
}

// Returns to the page recorded in the equip manager, or to "0102" when there is no manager.
// Without a hub or its UI nothing happens.
void GemstonePage::onclick()
{
    auto* equip = equipManager();
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage(equip ? equip->equipOperateFromPage : "0102");
}

// Ignores the reply entirely, manager update included, unless it holds EquipData and the inlay
// panel is open. The manager is updated before the panel redraws, so both work from the new piece.
// The bag is then requested again because the gem picker fills its list from the stored bag reply.
void GemstonePage::onInlayReply(const Value& data)
{
    auto equip = data.as<net::data::player::EquipData>();
    auto* panel = inlayPanel();
    if (!equip || !panel)
        return;
    if (auto* manager = equipManager())
        manager->updateEquipData(data);
    panel->updateView(equip);
    requestStoneBag();
}

// Only the merge panel takes the bag directly; with the inlay tab open this does nothing.
void GemstonePage::onStoneBag(const Value& data)
{
    if (auto* panel = mergePanel())
        panel->showList(data);
}

GemLevelUpPanel* GemstonePage::mergePanel() const { return dynamic_cast<GemLevelUpPanel*>(_currentView.get()); }

}
