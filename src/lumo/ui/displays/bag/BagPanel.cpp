/*
 * Keeps the bag page's scrolling list in step with the stored bag. onBag receives the data, from
 * initUI's stored value or from a later push, sorts it in place and queues createBagList, which
 * drops the old list and makes rows for the items isShown accepts. The list hangs below the
 * caption, so kLayout has to be built before kList. While the page is off stage or its atlas is
 * not loaded, onBag only stores and sorts.
 */
#include "lumo/ui/displays/bag/BagPanel.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/ItemInfo.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/bag/BagItemRender.h"
#include "lumo/ui/displays/bag/ListBelow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::bag {

using common::layerScrollController::LayerScrollContainer;
using namespace components::layout::vocabulary;
using fonts::FontSize;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using lumo::common::enum_::ItemType;
using lumo::net::data::player::ItemBagData;
using lumo::net::data::player::ItemData;
using runtime::Value;
namespace support = lumo::ui::data::support;

namespace {

constexpr const char* BAG_LOG = "BagPanel";

// Sort numbers, higher first: gift packs, boxes, the rest.
struct SortGroup {
    bool (*test)(int32_t itemid);
    int32_t number;
};
// getItemSortNum takes the first group that matches, so an item that fitted both would count as a
// gift pack. The lookup can return null for an id without a kind, and a string_view must not be
// made from null, hence the test of `k`.
const SortGroup SORT_GROUPS[] = {
    { [](int32_t id) { const char* k = ItemType::getItemTypeByItemid(id); return k && std::string_view(k) == ItemType::LiBao; }, 10000 },
    { ItemType::isItemABaoXiang, 1000 },
};

}

struct BagPanelParts {
};

// Separate from kLayout because a rebuild replaces the list alone and leaves the title, banner and
// caption standing.
const BagPanel::Row BagPanel::kList[] = {
    listBelow<BagPanel, &BagPanel::_title, 30>({ .name = "list", .kind = Kind::Custom, .bind = to<&BagPanel::_layerScrollContainer>,
        .make = [](BagPanel&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto list = runtime::make<LayerScrollContainer>();
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return list;
        } }),
};

const BagPanel::Row BagPanel::kLayout[] = {
    { .name = "titlePanel", .kind = Kind::Custom, .y = r(130),
        .make = [](BagPanel&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("txt_bag");
        } },
    { .name = "banner", .region = "textSkin", .x = centred, .y = r(243) },
    { .name = "caption", .kind = Kind::Text, .text = CAPTION, .size = FontSize::LITTLE_SMALL, .color = 0x442E13,
        .hAlign = "center", .vAlign = "center",
        .width = wholePx(widthOf("banner")),
        .height = wholePx(heightOf("banner")),
        .x = alignLeft("banner"), .y = alignTop("banner"),
        .bind = to<&BagPanel::_title> },
    { .name = "divider", .region = "tiaowen", .width = widthOf("banner"),
        .x = alignLeft("banner"),
        .y = below("banner", 5) },
};

BagPanel::BagPanel() : UIWindow(1)
{
    _poolid = bag().pool(runtime::listener(this, &BagPanel::poolLoadComplete));
    // Registered from construction on, so onBag can run before initUI; its stage and atlas test
    // covers that case.
    always(ClientDataType::BAG_DATA, &BagPanel::onBag);
}

void BagPanel::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void BagPanel::initUI()
{
    UIWindow::initUI();
    components::layout::Options options;
    options.atlas = getAtlas(ATLAS);
    components::layout::build(*this, kLayout, options);
    // A stored bag is shown without asking for it again; the request goes out only when nothing is
    // stored. This follows the build above because the list needs the `_title` bound there.
    Value stored = storedValue(ClientDataType::BAG_DATA);
    if (!stored.isNullish())
        onBag(stored);
    else if (const auto& data = center(); data && data->bagData)
        data->bagData->requestOpenBag();
}

int32_t BagPanel::getItemSortNum(int32_t itemid)
{
    for (const auto& group : SORT_GROUPS) {
        if (group.test(itemid))
            return group.number;
    }
    return 0;
}

int BagPanel::itemSortFun(const ItemData& a, const ItemData& b)
{
    // The group decides first: a box (1000) precedes an ungrouped item (0) whatever their ids.
    // Within a group the lower id leads, so 5 comes before 7.
    const int32_t sa = getItemSortNum(a.itemid), sb = getItemSortNum(b.itemid);
    if (sa != sb)
        return sa > sb ? -1 : 1;
    return a.itemid == b.itemid ? 0 : (a.itemid > b.itemid ? 1 : -1);
}

bool BagPanel::isShown(const ItemData& item)
{
    // A named pack needs neither kind nor record, since its row draws the fixed pack icon and the
    // pack's own texts. The row of another item reads its name and description from the game's
    // record.
    if (item.extra && !item.extra->name.value_or("").empty())
        return true;
    return ItemType::getItemTypeByItemid(item.itemid) && lumo::common::dat::DatTool::getItemObj(item.itemid).isObject();
}

void BagPanel::onBag(const Value& data)
{
    auto bag = data.as<ItemBagData>();
    if (!bag)
        return;
    _itemBagData = data;
    std::stable_sort(bag->items.begin(), bag->items.end(), [](const auto& a, const auto& b) {
        return a && b && itemSortFun(*a, *b) < 0;
    });
    // While a rebuild is queued, further pushes only replace and sort the data. The queued call
    // reads `_itemBagData` when it runs, so it shows the latest push.
    if (!inStage || !atlasLoadComplete() || _rebuildQueued)
        return;
    _rebuildQueued = true;
    callater(std::function<void()>([this] {
        // Cleared before the rebuild, so a push that arrives during it can queue another.
        _rebuildQueued = false;
        createBagList();
    }));
}

void BagPanel::createBagList()
{
    const double u = Constants::uiScale();
    // The scroll position has to be read before the old list is dropped; the first build starts at
    // 0.
    double position = 0;
    if (_layerScrollContainer)
        position = _layerScrollContainer->verticalScrollPosition();
    components::layout::drop(_layerScrollContainer);
    _rows.clear();
    if (!_title)
        return;
    ++_rebuilds;
    components::layout::build(*this, kList);
    auto list = _layerScrollContainer.ref();
    if (!list)
        return;
    auto bag = _itemBagData.as<ItemBagData>();
    const auto atlas = getAtlas(ATLAS);
    double y = 0;
    for (size_t i = 0; bag && i < bag->items.size(); ++i) {
        const auto& item = bag->items[i];
        // An item no row can show stays in the stored bag: counts elsewhere still read it.
        if (!item || !isShown(*item)) {
            support::logSkipped(BAG_LOG, "item " + std::to_string(item ? item->itemid : 0) + " has no kind or record");
            continue;
        }
        // A record that throws while its row is made costs only that row: the error is logged and
        // the loop goes on.
        try {
            Value input = Value::newObject();
            input.set("poolid", _poolid);
            input.set("itemData", Value(item));
            auto row = common::layerScrollController::LayerElementBase::create<BagItemRender>(atlas, input);
            row->setY(y);
            // At a scale of 1, rows 129 high stand at 0, 134 and 268. Items skipped above do not
            // advance y, so they leave no gap.
            y += row->renderHeight() + 5 * u;
            list->addElement(row);
            _rows.push_back(row);
        } catch (const std::exception& e) {
            support::logSkipped(BAG_LOG, std::string("++++item error ") + e.what() + "++++++");
        }
    }
    // The background layer stays touchable along with the buttons because it holds the frame whose
    // tap opens the preview.
    list->unTouchableAllLayerExcept({ BagItemRender::LAYER_BTN, BagItemRender::LAYER_BG });
    // Restored last, once the rows are in; an empty list would have no height to scroll through.
    list->setVerticalScrollPosition(position);
}

void BagPanel::dispose()
{
    _rows.clear();
    UIWindow::dispose();
}

}
