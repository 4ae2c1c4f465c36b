#include "lumo/ui/displays/fire/FirePage.h"

#include <algorithm>

#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/ActivityHeaderList.h"
#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/qiyu/CanJuanCell2.h"
#include "lumo/ui/displays/qiyu/XueZhanCell.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuCell.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::fire {

using components::VQLayerPageListRender;
using components::layout::Ctx;
using namespace components::layout::vocabulary;
using components::layout::Kind;
using components::layout::to;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using lumo::ui::common::Loading;
using runtime::Value;

namespace {

using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

double listTop(const Ctx& c) { return c["strip"].y() + c["strip"].height() - 20 * c.u; }

std::string cellKeyOf(const Value& row)
{
    std::string type = row["type"].toString();
    if (type == qiyu::CanJuanCell2::TYPE)
        return type + "_" + std::to_string(row["pageid"].toInt32());
    return type;
}

}

const components::layout::Row<FirePage> FirePage::kLayout[] = {
    { .name = "strip", .kind = Kind::Custom, .y = components::layout::r(66), .bind = to<&FirePage::_headerList>,
        .make = [](FirePage& page, const Ctx&) -> DisplayRef {
            auto strip = runtime::make<components::ActivityHeaderList>();
            strip->pageChangedFun = runtime::bind(&page, [&page](int32_t index) { page.onPageChanged(index); });
            return strip;
        } },
    // The list reaches up under the strip's lower edge.
    { .name = "list", .kind = Kind::Custom, .width = fill,
        .height = [](const Ctx& c) { return Constants::StageHeight - listTop(c); }, .y = listTop, .below = "strip",
        .bind = to<&FirePage::_scroll>, .make = [](FirePage& page, const Ctx&) -> DisplayRef {
            auto list = runtime::make<components::VQLayerPageList>("horizontal");
            list->setOnScrollComplete(runtime::bind(&page, [&page](int32_t index) { page.list_scrollHandler(index); }));
            return list;
        } },
};

std::string FirePage::routeOf(const std::string& key)
{
    if (key == ClientDataType::CAN_JUAN_BAG_DATA.name || key == ClientDataType::CAN_JUAN_SINGLE_DATA.name)
        return {};
    if (key.find("xueZhan") != std::string::npos)
        return ClientDataType::XUE_ZHAN_INDEX.name;
    return key;
}

FirePage::FirePage() : UIWindow(0) {}

void FirePage::initialize()
{
    if (auto data = center()) {
        _handle = data->qiyuData;
        _canJuanHandle = data->canjuanData;
    }
    UIWindow::initialize();
}

void FirePage::initUI()
{
    UIWindow::initUI();
    components::layout::build(*this, kLayout);
    if (_scroll)
        data::QiYuDataManager::pageHeight = Constants::StageHeight - _scroll->y();
    _ready = true;
    requestData();
    createCells();
}

void FirePage::requestData()
{
    Loading::showLoading(10, "");
    if (_canJuanHandle)
        _canJuanHandle->requestCanjuanList();
}

int32_t FirePage::cellCount() const { return _scroll ? static_cast<int32_t>(_scroll->cells().size()) : 0; }

runtime::Ref<VQLayerPageListRender> FirePage::cellAt(int32_t position) const
{
    if (!_scroll || position < 0 || position >= cellCount())
        return nullptr;
    return _scroll->cells()[static_cast<size_t>(position)];
}

int32_t FirePage::cellPosition(const std::string& cellKey) const
{
    for (const auto& [key, position] : _cellMap) {
        if (key == cellKey)
            return position;
    }
    return -1;
}

void FirePage::createCells()
{
    if (!_handle || !_scroll)
        return;
    auto rows = _handle->getFireAcitivities(Value::newObject());
    _cellMap.clear();
    int32_t position = 0;
    for (const Value& row : rows) {
        const auto* cls = data::support::cellClassOf(row["page"]);
        if (!cls)
            continue;
        auto standing = cellAt(position);
        auto fragments = std::dynamic_pointer_cast<qiyu::CanJuanCell2>(standing);
        if (standing && cls->isInstance(*standing)) {
            _scroll->setCellIndex(standing.get(), position);
            if (fragments)
                fragments->updateData(row);
        } else if (auto cell = std::dynamic_pointer_cast<VQLayerPageListRender>(cls->create())) {
            if (auto fresh = std::dynamic_pointer_cast<qiyu::CanJuanCell2>(cell))
                fresh->updateData(row);
            _scroll->addCellAt(cell, position);
        } else {
            continue;
        }
        _cellMap.emplace_back(cellKeyOf(row), position);
        ++position;
    }
    while (cellCount() > position) {
        auto last = cellAt(cellCount() - 1);
        _scroll->removeCell(last.get());
        last->dispose();
    }
    if (_headerList) {
        _headerList->setSelectedItemIndex(_currentPage);
        _headerList->setDataProvider(Value::newArray(std::move(rows)));
    }
    // A remembered page past the last (a merge took a fragment page away) shows the last one.
    onPageChanged(std::clamp(_handle->showFirePage, 0, std::max(0, cellCount() - 1)), true);
}

void FirePage::setData(const std::string& key, const Value& data)
{
    if (data.isNullish())
        return;
    Loading::hideLoading();
    if (!_ready || isDisposed() || !stage())
        return;
    if (key == ClientDataType::CAN_JUAN_BAG_DATA.name) {
        createCells();
        return;
    }
    if (key == ClientDataType::CAN_JUAN_SINGLE_DATA.name) {
        onCanJuanDataChanged(data);
        return;
    }
    forward(routeOf(key), key, data);
}

void FirePage::forward(const std::string& cellKey, const std::string& key, const Value& data)
{
    if (auto cell = cellAt(cellPosition(cellKey)))
        cell->setData(key, data);
}

void FirePage::onCanJuanDataChanged(const Value& data)
{
    for (int32_t i = 0; i < cellCount(); ++i) {
        if (auto fragments = std::dynamic_pointer_cast<qiyu::CanJuanCell2>(cellAt(i)))
            fragments->setData("", data);
    }
}

void FirePage::onPageChanged(int32_t index, bool force)
{
    if (index == _currentPage && !force)
        return;
    _currentPage = index;
    if (_handle)
        _handle->showFirePage = index;
    if (_scroll) {
        _scroll->setQiYuCellInitState(index);
        _scroll->scrollToPageIndex(index);
    }
    // The strip reports its selected icon again once its atlas is in: it must name this page.
    if (_headerList)
        _headerList->setSelectedItemIndex(index);
    updatePageView();
}

void FirePage::list_scrollHandler(int32_t index)
{
    _currentPage = index;
    if (_handle)
        _handle->showFirePage = index;
    if (_headerList)
        _headerList->setSelectedItemIndex(index);
    updatePageView();
}

bool FirePage::checkCellIndex()
{
    if (_currentPage >= cellCount())
        _currentPage = cellCount() - 1;
    return cellCount() > 0;
}

runtime::Ref<VQLayerPageListRender> FirePage::curentPageView()
{
    return checkCellIndex() ? cellAt(_currentPage) : nullptr;
}

void FirePage::updatePageView()
{
    auto current = curentPageView();
    auto data = center();
    if (std::dynamic_pointer_cast<qiyu::XueZhanCell>(current)) {
        if (data && data->xueZhanData)
            data->xueZhanData->showPaiHangRizeWindow();
    } else if (auto boss = std::dynamic_pointer_cast<qiyu::luoxu::LuoXuCell>(current)) {
        boss->requestOpen();
        if (data && data->luoxuData)
            data->luoxuData->showPendingPrize();
    }
}

void FirePage::addToCache()
{
    UIWindow::addToCache();
    if (auto current = curentPageView())
        current->addToCache();
}

void FirePage::createFromCache()
{
    UIWindow::createFromCache();
    if (auto current = curentPageView())
        current->resetCacheView();
    requestData();
}

void FirePage::dispose()
{
    _ready = false;
    if (auto list = _scroll.ref())
        list->removeFromParent(true);
    if (auto strip = _headerList.ref())
        strip->removeFromParent(true);
    _scroll = nullptr;
    _headerList = nullptr;
    _cellMap.clear();
    UIWindow::dispose();
}

}
