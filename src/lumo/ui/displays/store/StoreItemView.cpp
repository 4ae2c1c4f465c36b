/*
 * Fills a scrolling list with shop rows, either items or gift packs. The atlas is loaded in
 * initialize and fetched in initUI, which builds the item list at once but the gift list only when
 * its data is stored or arrives through setData. Both end in createStoreList, which reads the
 * entries from the cash shop's data manager.
 */
#include "lumo/ui/displays/store/StoreItemView.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/displays/store/StoreItemElement.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::store {

using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using namespace components::layout::vocabulary;

// The rows, above the shop's foot strip.
const components::layout::Row<StoreItemView> StoreItemView::kList[] = {
    { .name = "list", .kind = Kind::Custom, .width = fill,
        .height = fillPage(r(270) + 20), .y = r(60),
        .bind = to<&StoreItemView::_layerScrollContainer>, .make = [](StoreItemView&, const Ctx&) -> DisplayRef {
            auto rows = runtime::make<common::layerScrollController::LayerScrollContainer>();
            // The rows are stacked downwards, so only vertical scrolling is left on.
            rows->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return rows;
        } },
};

StoreItemView::StoreItemView(std::string itemType, int32_t poolId, double listWidth)
    : _itemType(std::move(itemType)), _poolid(poolId), _listWidth(listWidth)
{
}

void StoreItemView::initialize()
{
    VQToolkitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void StoreItemView::initUI()
{
    VQToolkitControl::initUI();
    _atlas = getAtlas(ATLAS);
    if (_itemType == "daoju") {
        createStoreList();
        return;
    }
    runtime::Value bought = storedValue(ClientDataType::LIBAO_LIST_DATA);
    // Stored data takes the same way as data that arrives later, checks included; it is asked for
    // only when none is stored.
    if (!bought.isNullish())
        setData(ClientDataType::LIBAO_LIST_DATA.name, bought);
    else if (center() && center()->cashShopData)
        center()->cashShopData->requestVipLibaoQuery();
}

void StoreItemView::setData(const std::string& key, const runtime::Value& data)
{
    // Rows build nothing without the atlas, so data is passed over until it is there and the view
    // is on stage.
    if (data.isNullish() || !inStage || !_atlas)
        return;
    // The data only signals that the packs are there; createStoreList fetches them itself.
    if (key == ClientDataType::LIBAO_LIST_DATA.name)
        createStoreList();
}

void StoreItemView::createStoreList()
{
    // Gift data can come more than once, and without this a second list would lie over the first.
    components::layout::drop(_layerScrollContainer);
    components::layout::build(*this, kList);
    auto rows = _layerScrollContainer.ref();
    if (!rows)
        return;
    runtime::ValueArray entries;
    if (auto data = center(); data && data->cashShopData)
        entries = _itemType == "daoju" ? data->cashShopData->getCashItems(_itemType) : data->cashShopData->getLiBaoItems();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto item = runtime::Value::newObject();
        item.set("poolid", _poolid);
        item.set("itemData", entries[i]);
        auto row = StoreItemElement::create<StoreItemElement>(_atlas, item, _listWidth);
        // Rows share one picture and one width, so their heights agree: at 120 high with a gap of
        // 5 they stand at 0, 125 and 250.
        row->setY(double(i) * (row->renderHeight() + lumo::common::VQUtil::numberDPITransPC(5)));
        rows->addElement(row);
    }
}

void StoreItemView::imgFlatten()
{
    // The gift list may not have been built yet.
    if (_layerScrollContainer)
        _layerScrollContainer->flattenAllLayers();
}

void StoreItemView::dispose()
{
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}
