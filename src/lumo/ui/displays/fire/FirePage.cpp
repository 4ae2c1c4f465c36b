/*
 * Turns the activity rows from _handle into a strip of icons and a parallel list of page cells,
 * then steers arriving data to those cells. createCells rebuilds the list in place and records in
 * _cellMap which cell key stands at which position; setData later uses routeOf and that map to
 * find the receiver. Bag data rebuilds the cells instead, and single fragment data goes straight
 * to the fragment cells. The current page is clamped before use, since a rebuild can shorten the
 * list.
 */
#include "lumo/ui/displays/fire/FirePage.h"

#include <algorithm>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/ActivityHeaderList.h"
#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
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
using game::dataCenter::ClientDataType;
using lumo::ui::common::Loading;
using runtime::Value;

namespace {

// Fragment pages share one type, so the page id keeps their keys distinct: pageid 2 gives the type
// followed by "_2". Other rows use the bare type.
std::string cellKeyOf(const Value& row)
{
    std::string type = row["type"].toString();
    if (type == qiyu::CanJuanCell2::TYPE)
        return type + "_" + std::to_string(row["pageid"].toInt32());
    return type;
}

}

std::string FirePage::routeOf(const std::string& key)
{
    if (key == ClientDataType::CAN_JUAN_BAG_DATA.name || key == ClientDataType::CAN_JUAN_SINGLE_DATA.name)
        return {};
    // A key with "xueZhan" anywhere in it goes to one cell, so a new key with that text is routed
    // there too; other keys must equal the cell key they are meant for.
    if (key.find("xueZhan") != std::string::npos)
        return ClientDataType::XUE_ZHAN_INDEX.name;
    return key;
}

FirePage::FirePage() : ActivityStripPage(&data::QiYuDataManager::showFirePage) {}

void FirePage::initialize()
{
    if (auto data = center()) {
        _handle = data->qiyuData;
        _canJuanHandle = data->canjuanData;
    }
    UIWindow::initialize();
}

void FirePage::requestData()
{
    Loading::showLoading(10, "");
    if (_canJuanHandle)
        _canJuanHandle->requestCanjuanList();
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
        // A row without a known cell class takes no position, so the positions in _cellMap have no
        // gaps.
        if (!cls)
            continue;
        auto standing = cellAt(position);
        auto fragments = std::dynamic_pointer_cast<qiyu::CanJuanCell2>(standing);
        // A standing cell of the right class is kept; a fragment cell also needs the new row,
        // because the same class may now have to show another page.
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
    // Cells left beyond the last placed row go from the end; the local reference keeps each one
    // alive between its removal and dispose().
    while (cellCount() > position) {
        auto last = cellAt(cellCount() - 1);
        _scroll->removeCell(last.get());
        last->dispose();
    }
    showStrip(std::move(rows));
    // A remembered page past the last (a merge took a fragment page away) shows the last one.
    onPageChanged(std::clamp(_handle->showFirePage, 0, std::max(0, cellCount() - 1)), true);
}

void FirePage::setData(const std::string& key, const Value& data)
{
    // Null data returns before the loading sign is hidden; other items hide it even when the page
    // is not ready to show them.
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

bool FirePage::checkCellIndex()
{
    // Page 4 with 3 cells becomes 2; page 0 with no cells becomes -1, and the false result keeps
    // curentPageView from looking it up.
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
    // addToCache passes the call to the current cell alone, so the reset goes to the current cell
    // alone as well.
    if (auto current = curentPageView())
        current->resetCacheView();
    requestData();
}

}
