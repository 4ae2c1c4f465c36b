/*
 * Runs the tabbed shell page: it loads the atlas, builds the tab bar and change button, then puts
 * the chosen tab's panel beneath them. Choosing a tab drops the old panel, records the index in
 * the manager and builds the new panel from a second layout table that refers to the first. Server
 * data arrives through the keys registered in the constructor and is passed on if the panel on
 * show is of the type that takes it; otherwise it is ignored.
 */
#include "lumo/ui/displays/rendao/RenDaoPage.h"

#include <cmath>

#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/rendao/JingQiPanel.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoPanel.h"
#include "lumo/ui/displays/rendao/XiuXiPanel.h"
#include "runtime/Bind.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::rendao {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using runtime::Value;

namespace {

constexpr const char* CREW_PAGE = "02";

// The tabs in order: their label and what their panel is.
enum class Tab { Practice, Exchange, Owned };
struct TabRow {
    const char* label;
    Tab tab;
};
// The position in this table is the tab index used by the tab bar, by `makePanel` and by the saved
// `tabSelect`, so reordering the rows changes which tab a saved index opens.
constexpr TabRow TABS[] = {
    { "txt_xiuxi", Tab::Practice },
    { "txt_jingqi", Tab::Exchange },
    { "txt_changerendao", Tab::Owned },
};

}

// The button takes its height from the "tabs" row, and the panel table further down refers to
// "change", so these names must stay in step with their uses.
const RenDaoPage::Row RenDaoPage::kLayout[] = {
    { .name = "tabs", .kind = Kind::Custom, .y = 135, .bind = to<&RenDaoPage::_tabPanel>,
        .make = [](RenDaoPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("");
        } },
    { .name = "change", .kind = Kind::Button, .region = "btn_huanRnDao_click", .down = "btn_huanRnDao_clicked",
        .x = fromRight(50),
        .y = alignTop("tabs", 12),
        .tap = &RenDaoPage::huanRenDaoHanlder, .bind = to<&RenDaoPage::_huanRenDaoBtn> },
};

// The open tab's panel, under the change button.
const RenDaoPage::Row RenDaoPage::kView[] = {
    { .name = "view", .kind = Kind::Custom, .x = 0, .y = below("change", 8),
        .bind = to<&RenDaoPage::_currentView>, .make = [](RenDaoPage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Without a tab bar the index is -1, for which `makePanel` returns null.
            return page.makePanel(page._tabPanel ? page._tabPanel->selectIndex() : -1);
        } },
};

RenDaoPage::RenDaoPage() : UIWindow(-1)
{
    // The first three keys feed the practice panel, the last two the exchange panel. The owned tab
    // has no key here: its panel reads its rows from the manager when it is built.
    forward(ClientDataType::OPEN_RENDAO_PAGE, &RenDaoPage::onPanel);
    forward(ClientDataType::XIUXI_RENDAO_SUCCESS, &RenDaoPage::onPractised);
    forward(ClientDataType::XIUXI_RENDAO_TEN_SUCCESS, &RenDaoPage::onPractisedTen);
    forward(ClientDataType::REQUEST_JINGQI_RENDAO_PAGE, &RenDaoPage::onSoul);
    forward(ClientDataType::DUIHUAN_JINGQI_SUCCESS, &RenDaoPage::onExchanged);
}

void RenDaoPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void RenDaoPage::initUI()
{
    UIWindow::initUI();
    components::layout::Options options;
    options.atlas = getAtlas(ATLAS);
    // Kept in a member because the panel table is built later, on each tab change, and needs the
    // position of the change button from this result.
    _built = components::layout::build(*this, kLayout, options);
    if (!_tabPanel)
        return;
    Value tabs = Value::newArray();
    for (const auto& row : TABS) {
        Value tab = Value::newObject();
        tab.set("icon_name", row.label);
        tabs.push(tab);
    }
    // Attached before the tabs and the index are set, so that a change raised by either of them
    // already reaches the handler, which builds the panel.
    _tabPanel->setOnChangeFun(runtime::bind(this, [this](engine::events::Event* event) { tabBar_changeHandler(event); }));
    _tabPanel->setDataProvider(runtime::make<toolkit::data::ListCollection>(tabs));
    auto* shells = RenDaoManager::current();
    // Returns to the tab that was open last time, or to the first when there is no manager.
    _tabPanel->setSelectIndex(shells ? shells->tabSelect : 0);
}

runtime::Ref<components::VQToolkitControl> RenDaoPage::makePanel(int32_t index)
{
    // The button is checked too, because the height left for a panel is measured from its lower
    // edge.
    if (index < 0 || size_t(index) >= std::size(TABS) || !_huanRenDaoBtn)
        return nullptr;
    const double u = Constants::uiScale();
    const double top = _huanRenDaoBtn->y() + _huanRenDaoBtn->height() + 8 * u;
    switch (TABS[index].tab) {
    case Tab::Practice:
        // The practice panel gets half the height left under the button, in whole units: with
        // 701.6 left, the cast gives 701, half is 350.5 and the floor gives 350.
        return runtime::make<XiuXiPanel>(Constants::StageWidth() - 70 * u,
            std::floor((double(int32_t(Constants::MainBoardHeight() - top))) / 2));
    case Tab::Exchange:
        return runtime::make<JingQiPanel>();
    case Tab::Owned:
        return runtime::make<RenDaoPanel>();
    }
    return nullptr;
}

void RenDaoPage::tabBar_changeHandler(engine::events::Event*)
{
    // Comes before the checks, so the old panel is gone even if no new one can be built, and two
    // panels do not stand on the page together.
    components::layout::drop(_currentView);
    if (!_tabPanel || !_huanRenDaoBtn)
        return;
    const int32_t index = _tabPanel->selectIndex();
    // Saved before the new panel is built, and without a range check; an index outside the table
    // is stored but builds no panel.
    if (auto* shells = RenDaoManager::current())
        shells->tabSelect = index;
    if (index >= 0 && size_t(index) < std::size(TABS))
        components::layout::build(*this, kView, { .earlier = &_built });
}

void RenDaoPage::toPractice(const std::string& key, const Value& data)
{
    // The cast gives null when another tab's panel or none is showing, and the data is then
    // dropped rather than kept for later.
    if (auto* panel = dynamic_cast<XiuXiPanel*>(_currentView.get()))
        panel->setData(key, data);
}

void RenDaoPage::toExchange(const std::string& key, const Value& data)
{
    if (auto* panel = dynamic_cast<JingQiPanel*>(_currentView.get()))
        panel->setData(key, data);
}

// The key's name goes along with the data so that one `setData` can tell the different replies
// apart.
void RenDaoPage::onPanel(const Value& data) { toPractice(ClientDataType::OPEN_RENDAO_PAGE.name, data); }
void RenDaoPage::onPractised(const Value& data) { toPractice(ClientDataType::XIUXI_RENDAO_SUCCESS.name, data); }
void RenDaoPage::onPractisedTen(const Value& data) { toPractice(ClientDataType::XIUXI_RENDAO_TEN_SUCCESS.name, data); }
void RenDaoPage::onSoul(const Value& data) { toExchange(ClientDataType::REQUEST_JINGQI_RENDAO_PAGE.name, data); }
void RenDaoPage::onExchanged(const Value& data) { toExchange(ClientDataType::DUIHUAN_JINGQI_SUCCESS.name, data); }

void RenDaoPage::huanRenDaoHanlder()
{
    // The flag is cleared before the swap so that the crew page already finds it set to false when
    // it opens.
    if (const auto& data = center(); data && data->teamData)
        data->teamData->curTeamView = false;
    if (auto hub = game::handlers::GameHandle::getInstance())
        hub->ui()->swapPage(CREW_PAGE);
}


}
