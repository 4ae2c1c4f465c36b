/*
 * Shows the equipment bag and the equipment fragments as tabbed lists and, in one of two layouts,
 * lets the player pick pieces to smelt. The setting openRec, read in initUI, chooses between
 * operation tabs with kind buttons and kind tabs with a sell button. Data comes from the stored
 * copy or from a request whose answer arrives in setData; showBag and showFragments then set the
 * row type and fill the list. The picked ids live in the equipment manager and not in the page, so
 * the page clears them when smelting starts afresh and when it is disposed.
 */
#include "lumo/ui/displays/equip/EquipPage.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/EquipSmeltRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/EquipFragmentListRender.h"
#include "lumo/ui/components/listRender/EquipListRender.h"
#include "lumo/ui/components/listRender/EquipRowBase.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "lumo/ui/displays/chongzhu/BtnSelect.h"
#include "lumo/ui/displays/chongzhu/FenJieListRender.h"
#include "lumo/ui/displays/chongzhu/FenJieResultPopWindow.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/equip/EquipManager.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::equip {

using components::listRender::EquipRows;
using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using runtime::Value;

namespace {


constexpr double ROW_HEIGHT = 165;
constexpr double LIST_BOTTOM_GAP = 45;
// The smelt tab leaves 100 more below the list than the others, which makes room for the two
// buttons under it.
constexpr double SMELT_BOTTOM_GAP = 145;
constexpr uint32_t HEAD_COLOUR = 0x442E13;
constexpr const char* BAG_TITLE = "强化装备，提升船员血量、攻、防";
constexpr const char* BAG_TITLE_TAB = "强化装备，提升航海士血量、攻、防";
constexpr const char* FRAGMENT_TITLE = "收集装备碎片，合成完整装备";


DisplayRef makeList(EquipPage&, const Ctx&)
{
    auto list = runtime::make<components::VQList>();
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(10);
    list->setLayout(layout);
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", Value("off"));
    list->scrollerProperties()->setProperty("verticalScrollPolicy", Value("on"));
    // Only the starting type: showBag and showFragments set it again before they hand over rows.
    list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::EquipListRender>());
    return list;
}

}

// The index of an entry is its code plus one, so code 2 stands at index 3. The button rows and
// tabBar_changeHandler rely on this order.
const std::array<EquipPage::KindButton, 4> EquipPage::KINDS { { { "全部", -1 }, { "武器", 0 }, { "防具", 1 }, { "饰品", 2 } } };
// The position of a name is the tab index that selectIndex() returns and that is compared with
// SMELT_TAB and FRAGMENT_TAB, so moving a name changes what its tab does.
const std::array<const char*, 5> EquipPage::OPERATION_TABS { "txt_qianghua", "txt_jinglian2", "txt_chongzhu", "txt_ronglian",
    "txt_suipian" };
// In this layout the tab index less one is the kind code: tab 2 gives kind 1, and tab 0 gives -1,
// the code of the first entry in KINDS.
const std::array<const char*, 5> EquipPage::KIND_TABS { "txt_all", "txt_weapon", "txt_chothes", "txt_fu", "txt_suipian" };

// An unknown label gives -1, the same code as the first button, so it leads to that button's list
// and not to an error.
int32_t EquipPage::kindOf(const std::string& label)
{
    for (const auto& kind : KINDS) {
        if (label == kind.label)
            return kind.code;
    }
    return -1;
}

// A button reports in two ways: selectedHandler passes its label to fenLeihandler, which fills the
// list, and the touch listener unselects the other buttons.
runtime::Ref<chongzhu::BtnSelect> EquipPage::kindButton(EquipPage& page, size_t index)
{
    auto button = runtime::make<chongzhu::BtnSelect>(KINDS[index].label, EquipRows::atlas);
    button->selectedHandler = runtime::bind(&page, [&page](const std::string& label) { page.fenLeihandler(label); });
    button->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(&page, &EquipPage::onTouchHandler));
    return button;
}

namespace {

// Puts the index into the function's type, so each row can name a plain function that already
// knows its slot.
template <size_t I>
bool bindKind(EquipPage& page, const DisplayRef& element)
{
    return page.bindKindButton(I, element);
}

// Goes up by the strip's own height and another 40 u. With the strip at 340, 20 high and u = 1,
// the buttons stand at 340 - 20 - 40 = 280.
double kindY(const Ctx& c) { return c["strip"].y() - c["strip"].height() - 40 * c.u; }

}

// An element of another type leaves the slot null and gives false. In the layout without kind
// buttons the slots are not filled at all, which is why each loop over them tests for null.
bool EquipPage::bindKindButton(size_t index, const DisplayRef& element)
{
    auto button = std::dynamic_pointer_cast<chongzhu::BtnSelect>(element);
    _kindBtns[index] = button;
    return button != nullptr;
}

// Written as a macro so that both layout tables hold the same row and the tab strip behaves alike
// in each.
#define EQUIP_TAB_PANEL                                                                                                    \
    { .name = "tabPanel", .kind = Kind::Custom, .y = r(130), .bind = to<&EquipPage::_tabPanel>,                             \
        .make = [](EquipPage& page, const Ctx&) -> DisplayRef {                                                             \
            auto panel = runtime::make<components::VQTitlePanel>("");                                                       \
            panel->isSmallBtn = true;                                                                                       \
            panel->setOnChangeFun(runtime::bind(&page, [&page](engine::events::Event*) { page.tabBar_changeHandler(); }));                          \
            return panel;                                                                                                   \
        } }

// Takes its width, x and top from the row named "strip", so each table has to place that row
// before this one.
#define EQUIP_LIST                                                                                                         \
    { .name = "list", .kind = Kind::Custom, .width = widthOf("strip"),                      \
        .height = rest("strip", nullptr, LIST_BOTTOM_GAP),                                                              \
        .x = alignLeft("strip"), .y = below("strip"), .bind = to<&EquipPage::_list>, .make = makeList }

// The layout with operation tabs. The smelt buttons and the fragment title start hidden;
// tabBar_changeHandler and fenLeihandler show them when their tab is open. The number in bindKind
// and the one given to kindButton must agree within a row, or a button ends up in another kind's
// slot.
const components::layout::Row<EquipPage> EquipPage::kOperation[] = {
    EQUIP_TAB_PANEL,
    { .name = "strip", .region = "tiaowen", .x = int32(centred), .y = 340 },
    EQUIP_LIST,
    { .name = "all", .kind = Kind::Custom, .x = alignLeft("strip"), .y = kindY, .bind = bindKind<0>,
        .make = [](EquipPage& page, const Ctx&) -> DisplayRef { return kindButton(page, 0); } },
    { .name = "wuqi", .kind = Kind::Custom, .x = alignLeft("strip", 120), .y = kindY,
        .bind = bindKind<1>, .make = [](EquipPage& page, const Ctx&) -> DisplayRef { return kindButton(page, 1); } },
    { .name = "fangju", .kind = Kind::Custom, .x = alignLeft("strip", 240), .y = kindY,
        .bind = bindKind<2>, .make = [](EquipPage& page, const Ctx&) -> DisplayRef { return kindButton(page, 2); } },
    { .name = "shipin", .kind = Kind::Custom, .x = alignLeft("strip", 360), .y = kindY,
        .bind = bindKind<3>, .make = [](EquipPage& page, const Ctx&) -> DisplayRef { return kindButton(page, 3); } },
    { .name = "selectTen", .kind = Kind::Button, .region = "btn_xuan_shijian_click", .down = "btn_xuan_shijian_clicked",
        .disabled = "btn_xuan_shijian_dis", .x = alignLeft("list", 20),
        .y = below("list", 10), .hidden = true, .tap = &EquipPage::onSelectTen,
        .bind = to<&EquipPage::_xuanShiJianBtn> },
    { .name = "confirm", .kind = Kind::Button, .region = "btn_queding_click", .down = "btn_queding_click",
        .disabled = "btn_queding_dis", .x = alignRight("list", -20),
        .y = below("list", 10), .hidden = true, .tap = &EquipPage::onConfirm,
        .bind = to<&EquipPage::_queDingBtn> },
    { .name = "titleSkin", .region = "textSkin", .x = int32(centred), .y = r(235), .hidden = true, .bind = to<&EquipPage::_titleSkin> },
    { .name = "hint", .kind = Kind::Text, .text = FRAGMENT_TITLE, .size = fonts::FontSize::LITTLE_SMALL, .color = HEAD_COLOUR,
        .hAlign = "center", .vAlign = "center", .width = widthOf("titleSkin"),
        .height = heightOf("titleSkin"), .x = alignLeft("titleSkin"),
        .y = alignTop("titleSkin"), .hidden = true, .bind = to<&EquipPage::_txt> },
};

// The layout with kind tabs. Everything but the tab strip is placed from "head", directly or
// through "strip", so moving that one row moves the title, list and sell button with it. The
// handles of the other layout stay null here.
const components::layout::Row<EquipPage> EquipPage::kKinds[] = {
    EQUIP_TAB_PANEL,
    { .name = "head", .region = "textSkin", .x = int32(centred), .y = r(255) },
    { .name = "title", .kind = Kind::Text, .text = BAG_TITLE, .size = fonts::FontSize::LITTLE_SMALL, .color = HEAD_COLOUR,
        .hAlign = "center", .vAlign = "center", .width = widthOf("head"),
        .height = heightOf("head"), .x = alignLeft("head"),
        .y = alignTop("head"), .bind = to<&EquipPage::_title> },
    { .name = "strip", .region = "tiaowen", .x = centreX("head"),
        .y = below("head", 5) },
    EQUIP_LIST,
    { .name = "sell", .kind = Kind::Button, .region = "btn_sell", .down = "btn_sell1",
        .x = alignRight("head", -20),
        .y = above("head", -10), .tap = &EquipPage::onSell,
        .bind = to<&EquipPage::_sellBtn> },
};

#undef EQUIP_TAB_PANEL
#undef EQUIP_LIST

EquipPage::EquipPage() : UIWindow(1)
{
    // Taken before any list exists, because showBag and showFragments pass this id along whenever
    // they ask for rows.
    _poolid = bag().pool(runtime::listener(this, &EquipPage::faceLoadComplete));
    if (auto* equip = equipManager())
        equip->equipOperateFromPage = "0102";
    fillRowHooks();
}

// The rows open the information windows through the page's side.
void EquipPage::fillRowHooks()
{
    // The hook is shared by the rows and captures nothing of this page, so it does not depend on
    // the page staying alive. Each new page sets it again.
    EquipRows::openInfo = [](const runtime::Ref<net::data::player::EquipData>& equip, int32_t mode) {
        runtime::Ref<components::VQPopupWindow> window;
        if (mode == EquipRows::GEM_WINDOW)
            window = runtime::make<baoshi::GemstoneItemInfoPopWindow>(equip, mode, true, EquipInfoBase::DEFAULT_TITLE);
        else
            window = runtime::make<EquipInfoPanel>(equip, mode, mode == 3 ? EquipInfoBase::DEFAULT_TITLE : "");
        common::VQPopUpManager::addPopUp(window, true);
    };
}

void EquipPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void EquipPage::initUI()
{
    UIWindow::initUI();
    // Has to be set before the build, since kindButton hands this atlas to every button it makes.
    EquipRows::atlas = getAtlas(ATLAS);
    // Kept in a member so that the later handlers follow the layout actually built, even if the
    // setting changes afterwards. With no setting object the kind layout is used.
    _operationTabs = game::GlobalVars::setting && game::GlobalVars::setting->openRec;
    if (_operationTabs)
        components::layout::build(*this, kOperation, { .atlas = EquipRows::atlas });
    else
        components::layout::build(*this, kKinds, { .atlas = EquipRows::atlas });
    if (_tabPanel) {
        Value tabs = Value::newArray();
        for (const char* label : _operationTabs ? OPERATION_TABS : KIND_TABS) {
            Value tab = Value::newObject();
            tab.set("icon_name", Value(label));
            tabs.push(tab);
        }
        _tabPanel->setDataProvider(runtime::make<toolkit::data::ListCollection>(tabs));
        // The strip goes under everything the page shows.
        setChildIndex(_tabPanel.get(), 0);
    }
    // A stored bag takes the same way through setData as an answer from the server, so there is
    // one path for drawing. A request is sent only when nothing is stored.
    if (Value bag = storedBag(); !bag.isNullish())
        setData(ClientDataType::EQUIP_BAG_DATA.name, bag);
    else if (auto* equip = equipManager())
        equip->requestOpenBag();
}

Value EquipPage::storedBag() const
{
    return data::support::storedValue(ClientDataType::EQUIP_BAG_DATA);
}

int32_t EquipPage::selectIndex() const
{
    return _tabPanel ? _tabPanel->selectIndex() : 0;
}

void EquipPage::selectTab(int32_t index)
{
    if (_tabPanel)
        _tabPanel->setSelectIndex(index);
}

void EquipPage::setData(const std::string& key, const Value& data)
{
    // Hidden before the data is looked at, so an empty answer or an unknown key also ends the
    // waiting display.
    common::Loading::hideLoading();
    if (data.isNullish())
        return;
    // A smelt result is an event and not list data: it is shown in a window and not kept, and the
    // kind layout ignores it.
    if (key == ClientDataType::EQUIP_FENJIE_RES.name) {
        if (!_operationTabs)
            return;
        common::VQPopUpManager::addPopUp(runtime::make<chongzhu::FenJieResultPopWindow>(data.as<net::data::player::EquipSmeltRes>()), true);
        // Smelting changes the bag, so it is asked for again. The answer comes back to this method
        // under the bag key and redraws the list.
        if (auto* equip = equipManager())
            equip->requestOpenBag();
        return;
    }
    if (key == ClientDataType::EQUIP_BAG_DATA.name)
        _data = data;
    else if (key == ClientDataType::EQUIP_FRAGMENT_BAG_DATA.name)
        _fragmentData = data;
    else
        return;
    // Data can arrive before the atlas or the list is ready. It is then only kept, and initUI
    // draws later from the stored bag.
    if (!atlasLoadComplete() || !_list)
        return;
    if (_operationTabs) {
        tabBar_changeHandler();
        return;
    }
    // Data for the list that is not on show is kept but not drawn, so a late bag answer does not
    // replace the fragments on screen.
    if (key == ClientDataType::EQUIP_BAG_DATA.name && selectIndex() != FRAGMENT_TAB) {
        if (_title)
            _title->setText(BAG_TITLE);
        showBag(selectIndex() - 1, 0, false, false);
    } else if (key == ClientDataType::EQUIP_FRAGMENT_BAG_DATA.name && selectIndex() == FRAGMENT_TAB) {
        if (_title)
            _title->setText(FRAGMENT_TITLE);
        if (_sellBtn)
            _sellBtn->setVisible(false);
        showFragments();
    }
}

// The list takes its rows' kind before its data, so no row of the old kind draws new data.
void EquipPage::showBag(int32_t kind, int32_t mode, bool autoSelect, bool smeltRows)
{
    auto* equip = equipManager();
    if (!equip || !_list)
        return;
    if (smeltRows)
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<chongzhu::FenJieListRender>());
    else
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::EquipListRender>());
    // The rows are made from _data, the bag last given to setData, so that method must have
    // received a bag before this one can show it.
    _list->setDataProvider(equip->getEquipBagDataList(_data, Value(), _poolid, kind, mode, autoSelect));
}

void EquipPage::showFragments()
{
    auto* equip = equipManager();
    if (!equip || !_list)
        return;
    Value stored = data::support::storedValue(ClientDataType::EQUIP_FRAGMENT_BAG_DATA);
    // With nothing stored the list is left as it is. The answer arrives in setData, which leads
    // back here if the fragment tab is still open.
    if (stored.isNullish()) {
        equip->requestOpenFragmentBag();
        return;
    }
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::EquipFragmentListRender>());
    _list->setDataProvider(equip->getEquipFragmentList(stored, _poolid));
}

// Only the gap is scaled, as the list's y is a finished position. A board 1000 high, a list at 360
// and a gap of 45 give 595 at scale 1; the smelt gap of 145 gives 495.
void EquipPage::setListHeight(double gap)
{
    if (_list)
        _list->setHeight(Constants::MainBoardHeight() - _list->y() - gap * Constants::uiScale());
}

// Assigns a new array and does not empty the old one, so ids already taken by sendSmeltEquip for a
// request stay as they were.
void EquipPage::clearSmeltSelection()
{
    if (auto* equip = equipManager())
        equip->equipFenJieIds = Value::newArray();
}

// Runs when the player changes the tab and also from setData in the operation layout, so new bag
// data resets the page just as a tab change does.
void EquipPage::tabBar_changeHandler()
{
    auto self = selfRef();
    auto* equip = equipManager();
    if (!equip)
        return;
    const int32_t tab = selectIndex();
    // Set for both layouts and before any list is filled; the first tab gives -1.
    equip->selectType = tab - 1;
    // The kind layout is finished within this block. What follows handles elements that only the
    // operation layout has.
    if (!_operationTabs) {
        bool fragments = tab == FRAGMENT_TAB;
        if (_title)
            _title->setText(fragments ? FRAGMENT_TITLE : BAG_TITLE_TAB);
        if (_sellBtn)
            _sellBtn->setVisible(!fragments);
        if (fragments)
            showFragments();
        else if (!storedBag().isNullish())
            showBag(tab - 1, 0, false, false);
        else
            equip->requestOpenBag();
        return;
    }
    // Both smelt buttons disappear on every change of tab. fenLeihandler shows them again once it
    // has set the list's height for smelting.
    for (auto* button : { &_queDingBtn, &_xuanShiJianBtn }) {
        if (*button)
            (*button)->setVisible(false);
    }
    // The selection is cleared on all kind buttons first, so the one selected further down is the
    // only one left.
    for (auto& button : _kindBtns) {
        if (button) {
            button->setVisible(tab != FRAGMENT_TAB);
            button->setIsSelect(false);
        }
    }
    // The cast to the common base type lets one loop handle a text field and an image.
    for (auto* piece : { static_cast<engine::display::DisplayObject*>(_txt.get()), static_cast<engine::display::DisplayObject*>(_titleSkin.get()) }) {
        if (piece)
            piece->setVisible(tab == FRAGMENT_TAB);
    }
    if (tab == FRAGMENT_TAB) {
        showFragments();
    } else {
        // Turns the kind code back into a button index: 2 gives 3, 1 gives 2, 0 gives 1 and
        // anything else 0. The kind chosen last is thereby kept when the tab changes.
        size_t index = _typeIndex == 2 ? 3 : _typeIndex == 1 ? 2 : _typeIndex == 0 ? 1 : 0;
        if (_kindBtns[index])
            _kindBtns[index]->setIsSelect(true);
    }
    // Ids from an earlier visit to the smelt tab are dropped, so they cannot be sent along with a
    // new choice.
    if (tab == SMELT_TAB)
        clearSmeltSelection();
}

void EquipPage::onTouchHandler(engine::events::TouchEvent& event)
{
    auto self = selfRef();
    // Only the end of a touch counts; while the finger goes down or moves, the selection stays as
    // it is.
    auto touch = event.getTouch(this, "ended");
    if (!touch)
        return;
    for (auto& button : _kindBtns) {
        if (button)
            button->setIsSelect(false);
    }
    for (auto& button : _kindBtns) {
        // currentTarget is the object the listener was added to, so the comparison also holds when
        // the touch landed on something inside the button.
        if (button && event.currentTarget() == button.get()) {
            button->setIsSelect(true);
            return;
        }
    }
}

void EquipPage::fenLeihandler(const std::string& label)
{
    auto* equip = equipManager();
    const int32_t kind = kindOf(label);
    const bool smelt = selectIndex() == SMELT_TAB;
    // The height comes first, because the smelt buttons are placed from the list's lower edge.
    setListHeight(smelt ? SMELT_BOTTOM_GAP : LIST_BOTTOM_GAP);
    if (smelt) {
        // With the list at 360, 495 high and a scale of 1, the buttons go to 360 + 495 + 10 = 865.
        const double y = _list ? _list->y() + _list->height() + 10 * Constants::uiScale() : 0;
        for (auto* button : { &_queDingBtn, &_xuanShiJianBtn }) {
            if (*button) {
                (*button)->setVisible(true);
                (*button)->setY(y);
            }
        }
        if (!storedBag().isNullish())
            showBag(kind, SMELT_TAB, false, true);
        // Choosing another kind starts a new selection, so no id remains of a piece that is no
        // longer in the list.
        clearSmeltSelection();
    } else if (!storedBag().isNullish()) {
        // Outside smelting the open tab's index is passed as the mode, where the kind layout
        // passes 0.
        showBag(kind, selectIndex(), false, false);
    } else if (equip) {
        equip->requestOpenBag();
    }
    // Remembered for the next tab change, which selects the same kind again, and for onSelectTen,
    // which fills the list from it.
    _typeIndex = kind;
}

void EquipPage::onSell()
{
    if (auto hub = data::support::hub(); hub && hub->ui())
        hub->ui()->swapPage("02010203");
}

// Picks pieces in list order until SELECT_TEN is reached or the list ends. The choice is limited
// to the kind on show.
void EquipPage::onSelectTen()
{
    auto* equip = equipManager();
    if (!equip || !_list)
        return;
    // The list is rebuilt first, so the rows read below are the new ones, and the old ids are
    // cleared before the new picks are added.
    showBag(_typeIndex, selectIndex(), true, true);
    clearSmeltSelection();
    auto rows = _list->dataProvider();
    int32_t picked = 0;
    for (int32_t i = 0; rows && i < rows->length() && picked < SELECT_TEN; ++i) {
        auto row = rows->getItemAt(i).as<data::rows::EquipRow>();
        if (!row)
            continue;
        int32_t grade = row->apt.toInt32();
        // Grades 1 and 2 and pieces of type 2 are passed over; these are pieces that onConfirm
        // asks about before smelting.
        if (grade == 1 || grade == 2 || data::EquipDataManager::getEquipType(row->equip_id) == 2)
            continue;
        equip->equipFenJieIds.push(row->uid ? Value(*row->uid) : Value::null());
        ++picked;
    }
    // Scrolls by two rows less than the number picked: 10 picks give 8 rows, 8 * 165 = 1320 at
    // scale 1. abs keeps a single pick from giving a negative position, and with no pick the list
    // does not move.
    if (picked > 0)
        _list->setVerticalScrollPosition(std::abs(picked - 2) * ROW_HEIGHT * Constants::uiScale());
}

// Ends in one of three ways: a notice when nothing is picked, a question when a picked piece is of
// type 2 or of grade 2 or less, and otherwise the request itself.
void EquipPage::onConfirm()
{
    auto self = selfRef();
    auto* equip = equipManager();
    auto hub = data::support::hub();
    if (!equip || !hub)
        return;
    const Value& ids = equip->equipFenJieIds;
    if (!ids.isArray() || ids.length() == 0) {
        hub->addSystemNotice(NOTHING_SELECTED);
        return;
    }
    auto bag = data::support::stored(ClientDataType::EQUIP_BAG_DATA);
    // The selection holds uids only, so each one is looked up in the stored bag to learn its item
    // id. Without a bag the inner loop has nothing to go through and the id stays -1.
    for (size_t i = 0; i < ids.length(); ++i) {
        const std::string uid = ids[i].toString();
        int32_t itemId = -1;
        for (const auto& piece : bag ? bag->equips : decltype(bag->equips) {}) {
            if (piece && piece->uid && *piece->uid == uid) {
                itemId = piece->itemid;
                break;
            }
        }
        // A piece gone from the bag since it was ticked has no record to ask about.
        if (itemId == -1)
            continue;
        Value record = lumo::common::dat::DatTool::getDatObj("ZhuangBei", Value(itemId));
        int32_t grade = record.isObject() ? record["aptitude"].toInt32() : 0;
        // The grade counts only when a record exists, because a missing record also reads as 0.
        // The first match settles it: one question covers the whole selection, and sending is left
        // to the dialog's callback.
        if (data::EquipDataManager::getEquipType(itemId) == 2 || (record.isObject() && grade <= 2)) {
            hub->addPopNoticeWindow("提示", SMELT_CONFIRM, runtime::bind(this, &EquipPage::sendSmeltEquip), 0);
            return;
        }
    }
    sendSmeltEquip();
}

// Also called from the confirmation dialog, some time after onConfirm, so the manager and the ids
// are looked up again here.
void EquipPage::sendSmeltEquip()
{
    auto* equip = equipManager();
    if (!equip)
        return;
    Value ids = equip->equipFenJieIds;
    // The ids are captured by value, so the callback uses neither the page nor the manager when it
    // runs.
    data::support::send([ids](net::client::VQClient& client) { client.modEquip()->requestSmeltEquip(ids); });
}

// The pool gets this listener in the constructor, before the list exists, hence the test.
void EquipPage::faceLoadComplete()
{
    if (_list)
        _list->childrenFlatten();
}

// A page taken from the cache still shows its old rows. The new bag arrives through setData and
// replaces them.
void EquipPage::createFromCache()
{
    UIWindow::createFromCache();
    if (auto* equip = equipManager())
        equip->requestOpenBag();
}

// Resets what lives outside the page, the atlas shared with the rows and the picked ids in the
// manager, before the base class takes down the display.
void EquipPage::dispose()
{
    EquipRows::atlas = nullptr;
    clearSmeltSelection();
    UIWindow::dispose();
}

}
