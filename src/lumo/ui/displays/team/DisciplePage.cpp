/*
 * Shows the crew bag under a tab bar, with one list refilled for three of the tabs and a separate
 * panel built for fusion. The bag comes in through onBag, either forwarded on arrival or read from
 * the store by showStoredBag, and is kept in _data. showTab turns that bag and the selected tab
 * into visible content, so a new bag and a tab change end in the same method. No tab content is
 * drawn before both the atlas and a bag are there. The bar may hold fewer tabs than the enum, so
 * an index has meaning only through _tabs.
 */
#include "lumo/ui/displays/team/DisciplePage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/DiscipleListRender.h"
#include "lumo/ui/components/listRender/RealmListRender.h"
#include "lumo/ui/components/listRender/SoulListRender.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/displays/team/CrewRoles.h"
#include "lumo/ui/displays/team/RongHePanel.h"
#include "lumo/ui/displays/team/SkinCaption.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

namespace {

// What each tab kind shows: its label picture and the tip above its list (none for fusion).
struct TabKind {
    DisciplePage::Tab tab;
    const char* icon;
    const char* tip;
};
constexpr TabKind TAB_KINDS[] = {
    { DisciplePage::Tab::CREW, "txt_disciple", "传承、训练船员，提升实力" },
    { DisciplePage::Tab::SOULS, "txt_soul", "收集足够数量的灵魂，即可招募该船员" },
    { DisciplePage::Tab::FUSION, "txt_ronghe", nullptr },
    { DisciplePage::Tab::REALM, "txt_realm", "船员果实能力觉醒及境界提升" },
};
// The fusion and realm tabs open above this level.
constexpr int32_t FEW_TABS_LEVEL = 10;

const TabKind& kindOf(DisciplePage::Tab tab)
{
    for (const auto& kind : TAB_KINDS) {
        if (kind.tab == tab)
            return kind;
    }
    // A tab without a row of its own falls back to the first row, so the crew entry has to stay at
    // the head of the table.
    return TAB_KINDS[0];
}

}

// The fusion tab's panel, made when the tab opens, fills the tab's content 70 below its top.
// Placed before it is added: its layout reads its own y.
const DisciplePage::Row DisciplePage::kFusion[] = {
    { .name = "fusion", .kind = Kind::Custom, .y = alignTop("tabPanel", r(70)),
        .bind = to<&DisciplePage::_ronghePanel>, .make = [](DisciplePage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Without a center the panel still gets built, with null for both managers.
            auto& center = page.center();
            return runtime::make<RongHePanel>(page._data, center ? center->skillData : nullptr, center ? center->equipData : nullptr,
                page._tabPanel->contentBgWidth(), page._tabPanel->contentBgHeight());
        } },
};

// The caption, divider and list hang on one another by row name: tip and divider are placed from
// textSkin, the list from divider. Renaming a row means changing the rows that name it.
const DisciplePage::Row DisciplePage::kLayout[] = {
    { .name = "tabPanel", .kind = Kind::Custom, .y = r(130), .bind = to<&DisciplePage::_tabPanel>,
        .make = [](DisciplePage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("");
        } },
    { .name = "textSkin", .region = "textSkin", .x = centred, .y = r(255),
        .bind = to<&DisciplePage::_textSkin> },
    { .name = "tip", .kind = Kind::Custom, .x = alignLeft("textSkin"),
        .y = alignTop("textSkin"), .bind = to<&DisciplePage::_title>,
        .make = [](DisciplePage&, const Ctx& c) { return skinCaption(c, "textSkin", ""); } },
    { .name = "divider", .region = "tiaowen", .x = centreX("textSkin"),
        .y = below("textSkin", 5), .bind = to<&DisciplePage::_line> },
    { .name = "list", .kind = Kind::List, .width = widthOf("divider"),
        .height = rest("divider", nullptr, 45),
        .x = alignLeft("divider"),
        .y = below("divider"), .bind = to<&DisciplePage::_list> },
};

std::vector<DisciplePage::Tab> DisciplePage::tabsFor(int32_t level, bool openFuse, bool openRealm)
{
    std::vector<Tab> tabs { Tab::CREW, Tab::SOULS };
    // The limit is inclusive: at level 10 the switches are not looked at, and from level 11 on
    // they decide.
    if (level <= FEW_TABS_LEVEL)
        return tabs;
    // A closed switch leaves no gap in the bar. At level 11 with only openRealm set the result is
    // CREW, SOULS, REALM, so index 2 means REALM; with both switches set index 2 means FUSION.
    if (openFuse)
        tabs.push_back(Tab::FUSION);
    if (openRealm)
        tabs.push_back(Tab::REALM);
    return tabs;
}

DisciplePage::DisciplePage() : UIWindow(SPECIAL)
{
    // The pool reports back to faceLoadComplete, and its id travels with the list data built in
    // showTab.
    _poolid = bag().pool(runtime::listener(this, &DisciplePage::faceLoadComplete));
    // Forwarding starts with construction, so a bag can reach onBag before initUI has made any
    // piece to show it in.
    forward(ClientDataType::ROLE_BAG_DATA, &DisciplePage::onBag);
}

void DisciplePage::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_disciple");
    loadAtlas();
}

void DisciplePage::initUI()
{
    UIWindow::initUI();
    _atlas = getAtlas("ui_disciple");
    components::layout::Options options;
    options.atlas = _atlas;
    _built = components::layout::build(*this, kLayout, options);

    auto& center = this->center();
    const auto* setting = game::GlobalVars::setting.get();
    // A missing player counts as level 0 and missing settings as closed switches; both lead to the
    // two basic tabs.
    _tabs = tabsFor(center && center->player ? center->player->level : 0, setting && setting->openFuse,
        setting && setting->openRealm);
    if (_tabPanel) {
        // The panel goes to the bottom of the child order, so that its background does not cover
        // the caption, divider and list.
        setChildIndex(_tabPanel.get(), 0);
        auto items = Value::newArray();
        for (Tab tab : _tabs) {
            Value item = Value::newObject();
            item.set("icon_name", kindOf(tab).icon);
            items.push(item);
        }
        // A remembered tab the shorter bar of today lacks shows the first one.
        int32_t remembered = crewRoles() ? crewRoles()->disciplePageSelectIndex : 0;
        // The stored value is a plain index. With 3 remembered and two tabs in the bar, 3 >= 2
        // puts it back to 0.
        if (remembered < 0 || remembered >= int32_t(_tabs.size()))
            remembered = 0;
        // The index is set before the change handler is attached, so restoring it does not run the
        // handler.
        _tabPanel->setSelectIndex(remembered);
        _tabPanel->setOnChangeFun(runtime::bind(this, [this](engine::events::Event* event) { tabBar_changeHandler(event); }));
        _tabPanel->setDataProvider(runtime::make<toolkit::data::ListCollection>(items));
    }
    if (_list) {
        _list->atlas = _atlas;
        components::choice::verticalColumn(*_list, 10 * Constants::uiScale());
    }

    // This comes after the tab bar and list are set up, because a stored bag leads straight to
    // showTab, which reads the selected tab and fills the list.
    showStoredBag();
    // The skill and equipment managers are handed to the fusion panel, so their bags are requested
    // here, each only when the store holds nothing for it.
    if (storedValue(ClientDataType::SKILL_BAG_DATA).isNullish() && center && center->skillData)
        center->skillData->requestOpenBag();
    if (storedValue(ClientDataType::EQUIP_BAG_DATA).isNullish() && center && center->equipData)
        center->equipData->requestOpenBag();
}

DisciplePage::Tab DisciplePage::selectedTab() const
{
    int32_t index = _tabPanel ? _tabPanel->selectIndex() : 0;
    // The index is checked against _tabs before use, so a bar with no valid selection reads as the
    // crew tab.
    return index >= 0 && index < int32_t(_tabs.size()) ? _tabs[size_t(index)] : Tab::CREW;
}

void DisciplePage::onBag(const Value& data)
{
    if (data.isNullish())
        return;
    // The bag is kept even while the atlas is still loading; only the drawing waits. A null bag
    // has already returned and leaves the previous one in place.
    _data = data;
    if (atlasLoadComplete())
        showTab();
}

void DisciplePage::showTab()
{
    auto* manager = crewRoles();
    if (!manager || !_list || _data.isNullish())
        return;
    Tab tab = selectedTab();
    const TabKind& kind = kindOf(tab);
    bool listed = tab != Tab::FUSION;
    // These four pieces belong to the list tabs and are hidden together under fusion. Each may be
    // null, hence the test in the loop.
    for (auto* piece : std::initializer_list<engine::display::DisplayObject*> { _list.get(), _title.get(), _textSkin.get(), _line.get() }) {
        if (piece)
            piece->setVisible(listed);
    }
    // The fusion panel is always built on the bag of now.
    dropRonghePanel();
    // Fusion leaves here, before setText, because its tip in the table is null.
    if (!listed) {
        creatRonghePanel();
        return;
    }
    if (_title)
        _title->setText(kind.tip);
    Value atlas(std::static_pointer_cast<runtime::Object>(_atlas));
    namespace rows = components::listRender;
    // Each tab sets its own renderer before its data, so that rows are not handed to the renderer
    // of the tab shown before. Crew and realm take the same getRolesInBag rows and differ only in
    // the renderer.
    switch (tab) {
    case Tab::SOULS:
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<rows::SoulListRender>());
        _list->setDataProvider(manager->getSoulListData(_data, atlas, _poolid));
        break;
    case Tab::REALM:
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<rows::RealmListRender>());
        _list->setDataProvider(manager->getRolesInBag(_data, atlas, _poolid));
        break;
    default:
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<rows::DiscipleListRender>());
        _list->setDataProvider(manager->getRolesInBag(_data, atlas, _poolid));
        break;
    }
}

void DisciplePage::tabBar_changeHandler(engine::events::Event*)
{
    // Without a bag the change is neither drawn nor remembered. The bar keeps its own index, so
    // showTab picks up the tapped tab once a bag arrives.
    if (_data.isNullish())
        return;
    showTab();
    if (auto* manager = crewRoles(); manager && _tabPanel)
        manager->disciplePageSelectIndex = _tabPanel->selectIndex();
}

void DisciplePage::creatRonghePanel()
{
    if (!_tabPanel)
        return;
    // Passing _built as earlier lets the fusion row place itself against "tabPanel", which belongs
    // to the first build.
    components::layout::build(*this, kFusion, { .earlier = &_built });
}

void DisciplePage::dropRonghePanel()
{
    components::layout::drop(_ronghePanel);
}

void DisciplePage::selectTargetRongHeRole(int32_t index)
{
    if (_ronghePanel)
        _ronghePanel->selectTargetRongHeRole(index);
}

void DisciplePage::updateData()
{
    if (auto* manager = crewRoles())
        manager->requestOpenBag();
}

void DisciplePage::faceLoadComplete()
{
    // Either piece can be absent when the pool reports: the list before initUI, the panel on any
    // tab but fusion.
    if (_list)
        _list->childrenFlatten();
    if (_ronghePanel)
        _ronghePanel->flatten();
}

void DisciplePage::createFromCache()
{
    UIWindow::createFromCache();
    // A page taken from the cache keeps its old _data, so the stored bag is read again to replace
    // it.
    showStoredBag();
}

// The crew bag the hub holds, or a request for it when none has come yet.
void DisciplePage::showStoredBag()
{
    Value stored = storedValue(ClientDataType::ROLE_BAG_DATA);
    if (!stored.isNullish())
        onBag(stored);
    else if (auto* manager = crewRoles())
        manager->requestOpenBag();
}

void DisciplePage::dispose()
{
    // The panel is dropped first, while the page it was added to is still whole; the references to
    // bag, atlas and built pieces go before the base class disposes.
    dropRonghePanel();
    _data = Value::null();
    _atlas = nullptr;
    _built = {};
    UIWindow::dispose();
}

}
