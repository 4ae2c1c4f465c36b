/*
 * Lists the pieces that can go into the slot held by the equipment manager and sends the chosen
 * one off as a change request. Bag data comes either from the stored value or through the
 * forwarded bag event; both go through onBag, which keeps the bag and has showRows build the list
 * from it. The sort button only flips a flag and rebuilds from the kept bag. The atlas and two row
 * hooks are static state, set while the page is set up and cleared in dispose.
 */
#include "lumo/ui/displays/equip/EquipSelectPage.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/EquipRowBase.h"
#include "lumo/ui/components/listRender/EquipSelectListRender.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/displays/equip/EquipPage.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/pop/RankPopWindow.h"
#include "lumo/ui/displays/equip/EquipManager.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::equip {

using namespace components::layout::vocabulary;
using components::layout::Row;
using components::listRender::EquipRows;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;

namespace {

constexpr const char* CREW_PAGE = "02";
constexpr const char* HOME_PAGE = "01";
constexpr int32_t GUIDE_OK = 16;

// The comma expression turns the registration into a bool, so it runs during static
// initialisation; the reset then lets go of the static atlas together with the singletons.
const bool kSelectAtlasReset = (runtime::registerSingletonReset([] { EquipSelectPage::atlas = nullptr; }), true);

// Falls back to crew position 0 when the data center or its role data is not there yet.
int32_t rolePos()
{
    auto& center = components::VQToolkitControl::center();
    return center && center->roleData ? center->roleData->selectRolePos : 0;
}

void swapTo(const char* code)
{
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage(code);
}

}

struct EquipSelectPage::Layout {
    static runtime::Ref<engine::display::DisplayObject> list(EquipSelectPage&, const Ctx& c)
    {
        // Rows stand 5 design units apart, so at a scale of 2 the gap is 10 stage pixels.
        auto l = runtime::make<components::VQList>();
        components::choice::column(*l, 5 * c.u);
        return l;
    }

    // Rows refer to each other by name: the strip hangs below "rank", and the list takes its
    // width, left edge and top from the strip. Renaming or moving one entry therefore shifts those
    // that lean on it.
    static constexpr Row<EquipSelectPage> kRows[] = {
        { .name = "panel", .kind = Kind::Custom, .y = r(130),
            .make = [](EquipSelectPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return runtime::make<components::VQTitlePanel>("txt_changeequip");
            } },
        components::choice::Rows<EquipSelectPage>::flourish(),
        components::choice::Rows<EquipSelectPage>::ok<&EquipSelectPage::onOk, &EquipSelectPage::_okBtn>(),
        components::choice::Rows<EquipSelectPage>::rank<&EquipSelectPage::onRank, &EquipSelectPage::_rankBtn>(),
        components::choice::Rows<EquipSelectPage>::select<&EquipSelectPage::onSelect, &EquipSelectPage::_selectBtn>(),
        { .name = "tiaowen", .region = "tiaowen", .x = centred,
            .y = below("rank", 5), .touchable = true },
        { .name = "list", .kind = Kind::Custom, .width = widthOf("tiaowen"),
            .height = rest("tiaowen", nullptr, 45),
            .x = alignLeft("tiaowen"),
            .y = below("tiaowen"), .bind = to<&EquipSelectPage::_list>,
            .make = list },
    };
};

EquipSelectPage::EquipSelectPage() : ChoicePage(1)
{
    // Bag events are forwarded from construction on, before any list exists. One that comes early
    // is only kept, because showRows returns until both the list and the atlas are there.
    _poolid = bag().pool(runtime::listener(this, &EquipSelectPage::faceLoadComplete));
    forward(ClientDataType::EQUIP_BAG_DATA, &EquipSelectPage::onBag);
    EquipPage::fillRowHooks();
    EquipRows::selectPageGuide = runtime::bind(this, &EquipSelectPage::showGuideView);
}

void EquipSelectPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void EquipSelectPage::initUI()
{
    UIWindow::initUI();
    // The atlas has to be set before the layout and before onBag: the layout draws from it, and
    // showRows does nothing without it.
    atlas = getAtlas(ATLAS);
    EquipRows::selectAtlas = atlas;
    components::layout::build(*this, Layout::kRows, { .atlas = atlas });
    // A bag already held is shown at once; otherwise it is requested, and the list stays empty
    // until the bag event calls onBag.
    if (auto held = storedValue(ClientDataType::EQUIP_BAG_DATA); !held.isNullish())
        onBag(held);
    else if (auto* equip = equipManager())
        equip->requestOpenBag();
    // Comes after the build because the guide points at the OK button, which the layout creates.
    // The rows can call the same method through selectPageGuide.
    showGuideView();
}

// A new bag or filter starts again from the filter's own direction: the sort button's flip
// would otherwise read as on while the list no longer shows it.
void EquipSelectPage::onBag(const runtime::Value& bag)
{
    // A null bag is ignored, so the rows already shown stay.
    if (bag.isNullish())
        return;
    _data = bag;
    _isOrder = false;
    showRows();
}

void EquipSelectPage::showRows()
{
    auto* equip = equipManager();
    if (!equip || !_list || _data.isNullish() || !atlas)
        return;
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::EquipSelectListRender>());
    // The whole provider is replaced on each call, with the slot and the sort flag read afresh, so
    // a changed flag needs nothing more than another call.
    _list->setDataProvider(equip->getEquipSelectListData(_data, runtime::Value(std::static_pointer_cast<runtime::Object>(atlas)),
        _poolid, equip->selectEquipPos, true, _isOrder));
}

std::string EquipSelectPage::selectedUid() const
{
    // An index below zero means no selection. A row of another type or one without a uid also ends
    // as "", which callers take as nothing to send.
    if (!_list || _list->selectedIndex() < 0 || !_list->dataProvider())
        return "";
    auto row = _list->dataProvider()->getItemAt(_list->selectedIndex()).as<data::rows::EquipRow>();
    return row ? row->uid.value_or("") : "";
}

void EquipSelectPage::onOk()
{
    // Holds a reference to the page until the method ends, since swapping pages may release it
    // while its own handler is still running.
    auto self = selfRef();
    auto* equip = equipManager();
    // With no row selected nothing is sent, but the page still goes back to the crew page.
    if (const std::string uid = selectedUid(); !uid.empty() && equip)
        equip->requestChangeEquip(rolePos(), equip->selectEquipPos, uid);
    swapTo(CREW_PAGE);
}

void EquipSelectPage::onRank()
{
    // Flipped before the rebuild, since showRows reads the flag; a second tap brings the first
    // order back.
    _isOrder = !_isOrder;
    showRows();
}

void EquipSelectPage::onSelect()
{
    auto* equip = equipManager();
    // Slots count from 0 here but the window is given a number from 1: slot 0 opens it with 1,
    // slot 3 with 4. Without a manager it also gets 1.
    common::VQPopUpManager::addPopUp(runtime::make<pop::RankPopWindow>((equip ? equip->selectEquipPos : 0) + 1), true);
}

void EquipSelectPage::showGuideView()
{
    auto& guide = guide::GuideManager::getInstance();
    // May be called more than once and at any time: it does nothing unless this guide step is due
    // and the button has been built.
    if (!guide.isNeedGuide(GUIDE_OK) || !_okBtn)
        return;
    // A button 100 wide and 40 high gives the local point (50, 20), which is turned into stage
    // coordinates; at a scale of 2 the guide then stands 20 pixels left of it.
    auto centre = _okBtn->localToGlobal(runtime::geom::Point(_okBtn->width() / 2, _okBtn->height() / 2));
    guide.showGuide(GUIDE_OK, centre.x - 10 * Constants::uiScale(), centre.y, runtime::bind(this, &EquipSelectPage::onFinishGuide),
        0.4, 2, -1, -1);
}

// The tutorial equips the first crew member's weapon, whatever the page was opened for.
void EquipSelectPage::onFinishGuide()
{
    // The page is kept alive here too, as the swap to the home page comes last.
    auto self = selfRef();
    if (const std::string uid = selectedUid(); !uid.empty()) {
        if (auto* equip = equipManager())
            equip->requestChangeEquip(0, 0, uid);
    }
    swapTo(HOME_PAGE);
}

void EquipSelectPage::dispose()
{
    // Only the remembered piece is cleared; the slot number in the manager is left as it was.
    if (auto* equip = equipManager())
        equip->selectEquip = runtime::Value::null();
    _data = runtime::Value::null();
    atlas = nullptr;
    EquipRows::selectAtlas = nullptr;
    // This hook is bound to the page itself, so leaving it set would let a later row call into a
    // page that has been disposed.
    EquipRows::selectPageGuide = nullptr;
    UIWindow::dispose();
}

}
