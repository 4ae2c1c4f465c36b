/*
 * Shows the bag as a scrolling list of tickable rows and sends the ticked ones off for sale. Each
 * new bag goes through onBag, which either rebuilds the list from scratch or takes it down, so
 * ticks do not outlive a bag update. The OK button collects the uids and sells at once, or asks
 * first when a high grade is among them. The rows are held both by the scroll container and by
 * _cells, and it is _cells that the selling code reads.
 */
#include "lumo/ui/displays/equip/EquipSellPage.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/displays/equip/EquipPage.h"
#include "lumo/ui/displays/equip/EquipSellElementRender.h"
#include "lumo/ui/displays/equip/EquipManager.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::equip {

using common::layerScrollController::LayerScrollContainer;
using components::VQLayerElementRender;
using namespace components::layout::vocabulary;
using components::layout::Row;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using runtime::Value;

namespace {

constexpr const char* EQUIP_PAGE = "0102";
constexpr double SELL_GAP = 5;

// Registered during static initialisation, so that a singleton reset also lets go of the static
// atlas.
const bool kSellAtlasReset = (runtime::registerSingletonReset([] { EquipSellPage::atlas = nullptr; }), true);

}

struct EquipSellPage::Layout {
    static constexpr Row<EquipSellPage> kRows[] = {
        { .name = "panel", .kind = Kind::Custom, .y = r(130),
            .make = [](EquipSellPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return runtime::make<components::VQTitlePanel>("text_equipsell");
            } },
        // The button's right margin is 30 stage pixels, unscaled.
        { .name = "ok", .kind = Kind::Button, .region = "btn_ok", .down = "btn_ok1",
            .x = fromRight(components::layout::px(30)), .y = alignTop("panel", 30),
            .tap = &EquipSellPage::onTrigger, .bind = to<&EquipSellPage::_okBtn> },
        { .name = "tiaowen", .region = "tiaowen", .x = centred, .y = r(245) },
    };
    // The bag's rows, down to 45 units above the board's foot.
    static constexpr Row<EquipSellPage> kList[] = {
        { .name = "list", .kind = Kind::Custom, .width = 480, .height = fillPage(r(265) + 45),
            .x = centred, .y = r(265), .bind = to<&EquipSellPage::_layerScrollContainer>,
            .make = [](EquipSellPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                auto list = runtime::make<LayerScrollContainer>();
                list->setScrollerDelayMoveDuration(20);
                // The list moves up and down only.
                list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
                return list;
            } },
    };
};

EquipSellPage::EquipSellPage() : UIWindow(1)
{
    _poolid = bag().pool(runtime::listener(this, &EquipSellPage::faceLoadComplete));
    forward(ClientDataType::EQUIP_BAG_DATA, &EquipSellPage::onBag);
    // The rows open a piece's information through a static hook, which has to be filled before one
    // is tapped.
    EquipPage::fillRowHooks();
}

void EquipSellPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void EquipSellPage::initUI()
{
    UIWindow::initUI();
    // Has to come before onBag, which keeps the bag but builds no list while the atlas is missing.
    atlas = getAtlas(ATLAS);
    components::layout::build(*this, Layout::kRows, { .atlas = atlas });
    // A bag already held is shown at once; otherwise the list appears when the requested one
    // arrives through the forwarded event.
    if (auto held = storedValue(ClientDataType::EQUIP_BAG_DATA); !held.isNullish())
        onBag(held);
    else if (auto* equip = equipManager())
        equip->requestOpenBag();
}

// An empty bag takes the list down: its pieces are gone (sold), and a tick on one would send
// a uid the server no longer knows.
void EquipSellPage::onBag(const Value& bag)
{
    // Null means no news rather than an empty bag, so the present list and its ticks stay.
    if (bag.isNullish())
        return;
    _data = bag;
    if (!atlas)
        return;
    // A value of another type gives null here and is treated like an empty bag.
    auto equips = bag.as<net::data::player::EquipBagData>();
    if (equips && !equips->equips.empty())
        createBagList();
    else
        dropList();
}

// Takes down the list from any state: with no cells and no container it has nothing to do. The
// cells are disposed and forgotten before the container that shows them is dropped.
void EquipSellPage::dropList()
{
    for (auto& cell : _cells) {
        if (cell)
            cell->dispose();
    }
    _cells.clear();
    components::layout::drop(_layerScrollContainer);
}

void EquipSellPage::createBagList()
{
    auto* equip = equipManager();
    auto rowAtlas = getAtlas(ATLAS);
    // The old list goes before the manager is checked, so without a manager the page ends up with
    // no list rather than with outdated rows.
    dropList();
    if (!equip)
        return;
    // The list has a layout table of its own because it is built again for each bag, while the
    // panel, button and strip are built once in initUI.
    components::layout::build(*this, Layout::kList);
    if (!_layerScrollContainer)
        return;
    const double u = Constants::uiScale();
    auto items = equip->getEquipSellList(_data, Value::null(), _poolid, equip->selectType);
    // A null result skips the loop and leaves an empty container.
    for (int32_t i = 0; items && i < items->length(); ++i) {
        auto cell = common::layerScrollController::LayerElementBase::create<EquipSellElementRender>(rowAtlas, items->getItemAt(i));
        // Each row is placed by its index: at a scale of 2 a row is 320 high with a gap of 10, so
        // the rows start at 0, 330, 660 and so on.
        cell->setY(i * (cell->renderHeight() + SELL_GAP * u));
        _cells.push_back(cell);
        _layerScrollContainer->addElement(cell);
    }
    // Flattened only after the loop, when the layers hold the images of every row. The background
    // layer, which carries the tick, is in neither this nor the untouchable list, so the tick can
    // still change its picture and take touches.
    _layerScrollContainer->flattenLayer(VQLayerElementRender::LAYER_ATLAS);
    _layerScrollContainer->flattenLayer(VQLayerElementRender::LAYER_ITEM_BG);
    _layerScrollContainer->unTouchableLayers({ VQLayerElementRender::LAYER_ATLAS, VQLayerElementRender::LAYER_GAME_ICON,
        VQLayerElementRender::LAYER_TEXT, VQLayerElementRender::LAYER_ITEM_BG });
}

// With a flag to fill, the search stops at the first ticked piece whose apt is 2 or lower, and the
// list returned is incomplete: ticked pieces of 4, 2 and 5 give one uid and a true flag. With null
// the grade is not looked at and every ticked piece with row data is collected. The caller sets
// the flag to false beforehand, as it is only ever set to true here.
Value EquipSellPage::tickedUids(bool* highGrade) const
{
    Value uids = Value::newArray();
    for (const auto& cell : _cells) {
        if (!cell || !cell->selected())
            continue;
        auto row = cell->data().as<data::rows::EquipRow>();
        if (!row)
            continue;
        if (highGrade && row->apt.toInt32() <= 2) {
            *highGrade = true;
            return uids;
        }
        uids.push(Value(row->uid.value_or("")));
    }
    return uids;
}

void EquipSellPage::sell(const Value& uids)
{
    // Keeps the page alive to the end of the method, since the swap below may release it.
    auto self = selfRef();
    // With nothing ticked no request is sent, yet the page is still left for the equipment page.
    if (uids.length() > 0) {
        if (auto* equip = equipManager())
            equip->requestSellEquip(uids);
    }
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage(EQUIP_PAGE);
}

void EquipSellPage::onTrigger()
{
    bool highGrade = false;
    Value uids = tickedUids(&highGrade);
    // The uids gathered so far are dropped here, being incomplete. The sale waits for the
    // confirmation, and if there is no hub to show the window, nothing is sold.
    if (highGrade) {
        if (auto& hub = game::handlers::GameHandle::getInstance())
            hub->addPopNoticeWindow(CONFIRM_TITLE, CONFIRM_TEXT, runtime::bind(this, &EquipSellPage::sureToSell), 0);
        return;
    }
    sell(uids);
}

void EquipSellPage::sureToSell()
{
    // Collects the ticks again rather than reusing the earlier list, so what is sold is what is
    // ticked at the moment of confirming, even if the bag was rebuilt in between.
    sell(tickedUids(nullptr));
}

void EquipSellPage::dispose()
{
    // The rows and their container go first, while the window they belong to is still whole.
    dropList();
    _data = Value::null();
    atlas = nullptr;
    UIWindow::dispose();
}

}
