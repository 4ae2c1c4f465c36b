/*
 * Runs the skill page: a list filled through the shared skill manager and, with the openXBD switch
 * on, tabs for engravings, fragments and training. Bag data reaches onBag from the subscription or
 * from storage and leads to a deferred rebuildList, while a change of tab or filter rebuilds
 * directly. Ticked engravings live in the manager's tanbenToBeSoldIds, not in the page, so the
 * page empties that set when the engraving rows are rebuilt and when it is restored or disposed.
 */
#include "lumo/ui/displays/skill/SkillPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/SkillListRender.h"
#include "lumo/ui/components/listRender/TaBenListRender.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/chongzhu/BtnSelect.h"
#include "lumo/ui/displays/skill/xiulian/SkillXiuLianPanel.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/data/ListCollection.h"
#include "lumo/ui/GameUI.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::skill {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

namespace {

// Tabs by player level and the training switch.
constexpr int32_t TABS_LEVEL = 20;
// A name's position in these arrays is the index that selectedTab() returns, so the order must
// agree with SKILLS, ENGRAVINGS, FRAGMENTS and TRAINING. The longer arrays only add names at the
// end, which keeps the earlier indexes valid.
const char* const ONE_TAB[] = { "txt_skill" };
const char* const THREE_TABS[] = { "txt_skill", "txt_keying", "txt_suipian" };
const char* const FOUR_TABS[] = { "txt_skill", "txt_keying", "txt_suipian", "txt_skillxiulian" };

// Missing settings count as off. initUI copies the answer into _lyd, so the page keeps the form it
// was built in even if the switch changes later, while trainingOn() is asked afresh at each use.
bool lydOn()
{
    return game::GlobalVars::setting && game::GlobalVars::setting->openXBD;
}
bool trainingOn()
{
    return game::GlobalVars::setting && game::GlobalVars::setting->openSkillXL;
}

}

struct SkillPageParts {
    static SkillPage& page(const Ctx& c) { return c.owner<SkillPage>(); }
    static bool lyd(const Ctx& c) { return page(c)._lyd; }
    // The filter row takes the caption's place, above the divider.
    static double filterY(const Ctx& c) { return c["divider"].y() - c["divider"].height() - 40 * c.u; }
    template <size_t I>
    static double filterX(const Ctx& c) { return c["divider"].x() + 120.0 * I * c.u; }
};

const std::array<SkillPage::Filter, 4> SkillPage::FILTERS { { { "全部", -1 }, { "S级", 0 }, { "A级", 1 }, { "B级", 2 } } };

runtime::Ref<engine::display::DisplayObject> SkillPage::filterButton(SkillPage& page, size_t index)
{
    auto button = runtime::make<chongzhu::BtnSelect>(FILTERS[index].label, page._atlas);
    // The selection itself is handled on the touch.
    button->selectedHandler = runtime::bind(&page, [](const std::string&) {});
    button->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(&page, &SkillPage::onTouchHandler));
    button->setVisible(false);
    return button;
}

// Stores null and reports failure when the element is not a BtnSelect, so code that uses
// _filterBtns has to test each pointer.
template <size_t I>
bool SkillPage::bindFilter(SkillPage& page, const runtime::Ref<engine::display::DisplayObject>& element)
{
    auto button = std::dynamic_pointer_cast<chongzhu::BtnSelect>(element);
    page._filterBtns[I] = button;
    return button != nullptr;
}

#define SKILL_FILTER(I, NAME)                                                                                             \
    { .name = NAME, .kind = Kind::Custom, .x = SkillPageParts::filterX<I>, .y = SkillPageParts::filterY,                   \
        .bind = &SkillPage::bindFilter<I>,                                                                                \
        .make = [](SkillPage& p, const Ctx&) { return SkillPage::filterButton(p, I); } }

// The training panel fills the tab's content; the builder places it before adding it, as its
// layout reads its own y.
const SkillPage::Row SkillPage::kTraining[] = {
    { .name = "training", .kind = Kind::Custom, .y = alignTop("tabPanel", r(70)),
        .bind = to<&SkillPage::_skillXiuLianPanel>, .make = [](SkillPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto& data = center();
            return runtime::make<xiulian::SkillXiuLianPanel>(p.storedValue(ClientDataType::ROLE_BAG_DATA),
                data ? data->skillData : nullptr, data ? data->equipData : nullptr, p._tabPanel->contentBgWidth(),
                p._tabPanel->contentBgHeight());
        } },
};

// Rows are placed from the ones before them: the caption lies over textSkin, the divider sits 5
// units below it and the list starts under the divider. Renaming a row also breaks kEngravings and
// kTraining, which refer to these names.
const SkillPage::Row SkillPage::kLayout[] = {
    { .name = "tabPanel", .kind = Kind::Custom, .y = r(130), .bind = to<&SkillPage::_tabPanel>,
        .make = [](SkillPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto panel = runtime::make<components::VQTitlePanel>(p._lyd ? "" : "txt_skill");
            panel->isSmallBtn = true;
            return panel;
        } },
    { .name = "textSkin", .region = "textSkin", .x = centred, .y = r(255),
        .bind = to<&SkillPage::_titleSkin> },
    { .name = "caption", .kind = Kind::Text, .text = "参悟技能，提高攻击、航海士属性", .size = FontSize::LITTLE_SMALL, .color = 0x442E13,
        .hAlign = "center", .vAlign = "center", .width = widthOf("textSkin"), .height = heightOf("textSkin"),
        .x = alignLeft("textSkin"), .y = alignTop("textSkin"), .bind = to<&SkillPage::_title> },
    { .name = "divider", .region = "tiaowen", .x = centreX("textSkin"),
        .y = below("textSkin", 5) },
    { .name = "list", .kind = Kind::List, .width = widthOf("divider"),
        .height = rest("divider", nullptr, 45),
        .x = alignLeft("divider"),
        .y = below("divider"), .bind = to<&SkillPage::_list> },
};

// The engraving and fragment tabs' own pieces, hidden until one is chosen.
const SkillPage::Row SkillPage::kEngravings[] = {
    SKILL_FILTER(0, "filterAll"),
    SKILL_FILTER(1, "filterS"),
    SKILL_FILTER(2, "filterA"),
    SKILL_FILTER(3, "filterB"),
    { .name = "bottomLine", .region = "tiaowen", .x = centreX("textSkin"),
        .y = fillPage(r(135)), .hidden = true, .bind = to<&SkillPage::_bottomLine> },
    { .name = "island", .kind = Kind::Button, .region = "go_lianyue_island_normal", .down = "go_lianyue_island_down",
        .x = middleOf("bottomLine", -155),
        .y = below("bottomLine", 5), .hidden = true,
        .tap = &SkillPage::gogogo, .bind = to<&SkillPage::_goToLianYueIsland> },
    { .name = "exchange", .kind = Kind::Button, .region = "exchange_normal", .down = "exchange_down",
        .x = middleOf("bottomLine", 25),
        .y = alignTop("island"), .hidden = true, .tap = &SkillPage::onTriggered,
        .bind = to<&SkillPage::_exchange> },
};

// Subscribes before anything is built, so onBag has to cope with a page that has no list yet.
// _poolid is later handed to the manager with each list it prepares.
SkillPage::SkillPage() : UIWindow(1)
{
    _poolid = bag().pool(runtime::listener(this, &SkillPage::faceLoadComplete));
    forward(ClientDataType::SKILL_BAG_DATA, &SkillPage::onBag);
}

void SkillPage::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_disciple");
    loadAtlas();
    common::Loading::showLoading(10, "");
}

// Builds the fixed layout, then the tabs, then the engraving pieces, and asks for data last.
// _built must be filled before kEngravings is built, because those rows are placed from textSkin
// and the divider.
void SkillPage::initUI()
{
    UIWindow::initUI();
    _lyd = lydOn();
    _atlas = getAtlas("ui_disciple");
    components::layout::Options options;
    options.atlas = _atlas;
    _built = components::layout::build(*this, kLayout, options);
    if (_tabPanel) {
        // Moves the tab panel behind the page's other children, so that it does not cover them.
        setChildIndex(_tabPanel.get(), 0);
        if (_lyd) {
            // Without a player the level counts as 0. Level 19 gives one tab; level 20 gives
            // three, or four with training on.
            auto& player = center()->player;
            int32_t level = player ? player->level : 0;
            auto tabs = Value::newArray();
            auto add = [&](const auto& names) {
                for (const char* name : names) {
                    Value tab = Value::newObject();
                    tab.set("icon_name", name);
                    tabs.push(tab);
                }
            };
            if (level < TABS_LEVEL)
                add(ONE_TAB);
            else if (trainingOn())
                add(FOUR_TABS);
            else
                add(THREE_TABS);
            // Connected before the tabs are supplied, so that a change event raised while they are
            // filled in is not missed. The filter buttons do not exist yet at this point, hence
            // the null checks in the handler.
            _tabPanel->setOnChangeFun(runtime::bind(this, [this](engine::events::Event* event) { tabBar_changeHandler(event); }));
            _tabPanel->setDataProvider(runtime::make<toolkit::data::ListCollection>(tabs));
        }
    }
    if (_list) {
        _list->atlas = _atlas;
        components::choice::verticalColumn(*_list, 10 * Constants::uiScale());
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::SkillListRender>());
    }
    if (_lyd) {
        options.earlier = &_built;
        components::layout::build(*this, kEngravings, options);
        _selectAptType = FILTERS[0].aptType;
        if (_filterBtns[0])
            _filterBtns[0]->setIsSelect(true);
    }
    // Data already stored is used at once and a request is made only when there is none; bag data
    // that arrives later comes through the constructor's subscription.
    Value stored = storedValue(ClientDataType::SKILL_BAG_DATA);
    if (!stored.isNullish())
        onBag(stored);
    else if (center()->skillData)
        center()->skillData->requestOpenBag();
    // The training panel is created from the role bag and the equipment manager, so missing bags
    // are requested now, whichever tab is open.
    if (trainingOn()) {
        if (storedValue(ClientDataType::ROLE_BAG_DATA).isNullish() && center()->roleData)
            center()->roleData->requestOpenBag();
        if (storedValue(ClientDataType::EQUIP_BAG_DATA).isNullish() && center()->equipData)
            center()->equipData->requestOpenBag();
    }
}

int32_t SkillPage::selectedTab() const
{
    return _lyd && _tabPanel ? _tabPanel->selectIndex() : SKILLS;
}

// Keeps the data even when the page cannot draw yet; a rebuild is scheduled only on stage and with
// the atlas loaded. initUI and createFromCache come back here with the stored data. A null value
// leaves both the previous data and the loading display untouched.
void SkillPage::onBag(const Value& data)
{
    if (data.isNullish())
        return;
    _data = data;
    if (inStage && atlasLoadComplete())
        scheduleRebuild();
    common::Loading::hideLoading();
}

// Merges requests made before the callback runs: three bags in a row give one rebuild, from the
// last _data. The flag is cleared before rebuildList, so a request made during the rebuild can
// still schedule another.
void SkillPage::scheduleRebuild()
{
    if (_rebuildPending)
        return;
    _rebuildPending = true;
    callater(runtime::bind(this, [this] {
        _rebuildPending = false;
        rebuildList();
    }));
}

void SkillPage::clearExchange()
{
    auto& data = center();
    if (data && data->skillData)
        data->skillData->tanbenToBeSoldIds.clear();
}

// Fills the list for the current tab, setting the renderer type before the data provider because
// the rows of each tab need a different renderer. It does nothing without a skill manager, a list
// or bag data, and the training tab, which uses no list, falls through to the default.
void SkillPage::rebuildList()
{
    auto& skills = center()->skillData;
    if (!skills || !_list || _data.isNullish())
        return;
    Value atlas(std::static_pointer_cast<runtime::Object>(_atlas));
    ++_rebuilds;
    switch (selectedTab()) {
    case SKILLS:
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::SkillListRender>());
        _list->setDataProvider(skills->getSkillBagListData(_data, atlas, _poolid));
        break;
    case ENGRAVINGS:
        // Rows come back unticked: so does the exchange.
        clearExchange();
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::TaBenListRender>());
        _list->setDataProvider(skills->getTaBenBagListData(_data, atlas, _poolid, _selectAptType));
        break;
    case FRAGMENTS:
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::TaBenSuiPianListRender>());
        _list->setDataProvider(skills->getTaBenSuiPianBagListData(_data, atlas, _poolid, _selectAptType));
        break;
    default:
        break;
    }
}

// Shows the pieces that belong to the chosen tab and hides the others, then refills the list and
// deals with the training panel. The index is also kept in the shared skill manager, where it
// outlasts the page.
void SkillPage::tabBar_changeHandler(engine::events::Event*)
{
    int32_t tab = selectedTab();
    if (auto& skills = center()->skillData)
        skills->skillPageSelectIndex = tab;
    if (_title)
        _title->setVisible(tab == SKILLS);
    if (_titleSkin)
        _titleSkin->setVisible(tab == SKILLS);
    if (_data.isNullish())
        return;
    for (auto& button : _filterBtns) {
        if (button)
            button->setVisible(tab == ENGRAVINGS || tab == FRAGMENTS);
    }
    for (auto* piece : std::initializer_list<engine::display::DisplayObject*> { _exchange.get(), _goToLianYueIsland.get(), _bottomLine.get() }) {
        if (piece)
            piece->setVisible(tab == ENGRAVINGS);
    }
    double u = Constants::uiScale();
    if (_list && tab != TRAINING) {
        // Leaves 145 units under the list on the engraving tab, where the line and the two buttons
        // stand, and 45 on the others. With a board height of 1000, a list at 300 and a scale of
        // 1, the list is 555 or 655 high.
        _list->setHeight(Constants::MainBoardHeight() - _list->y() - (tab == ENGRAVINGS ? 145 : 45) * u);
        rebuildList();
    }
    if (_list)
        _list->setVisible(tab != TRAINING);
    if (!trainingOn())
        return;
    // An existing panel is kept when the tab is reported again; choosing another tab drops it, so
    // returning builds a new one from the bag stored by then.
    if (tab == TRAINING) {
        if (!_skillXiuLianPanel)
            creatRonghePanel();
    } else {
        components::layout::drop(_skillXiuLianPanel);
    }
}

void SkillPage::creatRonghePanel()
{
    if (_tabPanel)
        components::layout::build(*this, kTraining, { .earlier = &_built });
}

void SkillPage::refreshRongHeUI()
{
    ++_rongHeRefreshes;
    if (_skillXiuLianPanel)
        _skillXiuLianPanel->refresh();
}

void SkillPage::selectTargetRongHeRole(int32_t index)
{
    if (_skillXiuLianPanel)
        _skillXiuLianPanel->selectTargetRongHeRole(index);
}

// Flattens the rows again when the pool reports that its loading is complete, so that they are
// drawn with the loaded images.
void SkillPage::faceLoadComplete()
{
    if (_list)
        _list->childrenFlatten();
}

// Acts only on the end of a touch. Every button is deselected first, then the one that is the
// event's current target is selected, so two filters never stay marked. Tapping the current filter
// again still rebuilds the list, which on the engraving tab also clears the ticks.
void SkillPage::onTouchHandler(engine::events::TouchEvent& event)
{
    if (!event.getTouch(stage(), "ended"))
        return;
    for (auto& button : _filterBtns) {
        if (button)
            button->setIsSelect(false);
    }
    for (size_t i = 0; i < _filterBtns.size(); ++i) {
        if (_filterBtns[i] && event.currentTarget() == _filterBtns[i].get()) {
            _selectAptType = FILTERS[i].aptType;
            _filterBtns[i]->setIsSelect(true);
        }
    }
    int32_t tab = selectedTab();
    if (tab == ENGRAVINGS || tab == FRAGMENTS)
        rebuildList();
}

void SkillPage::onTriggered()
{
    auto& skills = center()->skillData;
    if (!skills || skills->tanbenToBeSoldIds.empty()) {
        hub()->addSystemNotice("请选择一个技能刻印");
        return;
    }
    hub()->addPopNoticeWindow("提示", "确定要兑换技能刻印？兑换后选择的刻印消失，得到刻印图纸。", runtime::bind(this, &SkillPage::exchange), 0);
}

// Tests the selection again because a rebuild may have emptied it while the confirmation was open.
void SkillPage::exchange()
{
    auto& skills = center()->skillData;
    if (!skills || skills->tanbenToBeSoldIds.empty())
        return;
    // The ids are copied into a separate array, so emptying the set afterwards does not touch the
    // request's list.
    Value tuids = Value::newArray();
    for (const auto& uid : skills->tanbenToBeSoldIds)
        tuids.push(uid);
    data::support::send([&](net::client::VQClient& client) { client.modSkill()->requestSellTuoben(tuids); });
    skills->tanbenToBeSoldIds.clear();
}

void SkillPage::gogogo()
{
    hub()->ui()->swapPage("0902");
}

// Starts with no engravings ticked and rebuilds the training panel that addToCache dropped, if
// that tab is still selected. Stored bag data replaces the page's copy, which may have aged while
// the page was parked.
void SkillPage::createFromCache()
{
    UIWindow::createFromCache();
    clearExchange();
    if (trainingOn() && selectedTab() == TRAINING && !_skillXiuLianPanel)
        creatRonghePanel();
    Value stored = storedValue(ClientDataType::SKILL_BAG_DATA);
    if (!stored.isNullish())
        onBag(stored);
    else if (center()->skillData)
        center()->skillData->requestOpenBag();
}

// A parked page keeps no training panel: its pages and pool go with it, and the training
// tab builds a new one when shown again.
void SkillPage::addToCache()
{
    components::layout::drop(_skillXiuLianPanel);
    UIWindow::addToCache();
}

// The ticked ids belong to the shared manager and would outlive the page, so they are emptied
// here. The page's own references are released before the base class disposes of the rest.
void SkillPage::dispose()
{
    clearExchange();
    _data = Value::null();
    _atlas = nullptr;
    _built = {};
    UIWindow::dispose();
}

}
