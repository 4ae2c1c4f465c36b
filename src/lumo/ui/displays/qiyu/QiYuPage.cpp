/*
 * Runs a page of activity cells: it asks the server for their data, builds the cells from the list
 * of activities and hands each arriving item to the cell it concerns. requestData sends the
 * queries and restarts the count of answers, setData counts and routes them, and onDataReady
 * rebuilds the cells once the batch is complete. _cellMap ties the two halves together, giving the
 * position of a cell for a route key. Positions shift when a cell is removed, so the map, the
 * current page and the header strip have to be brought into line each time.
 */
#include "lumo/ui/displays/qiyu/QiYuPage.h"

#include <algorithm>
#include <cstring>

#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/client/handlers/FudiProcessor.h"
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/TeaProcessor.h"
#include "lumo/net/client/handlers/ZhaoCaiProcessor.h"
#include "lumo/net/client/handlers/ZhidianProcessor.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/ActivityHeaderList.h"
#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/LevelPrizeCell.h"
#include "lumo/ui/displays/qiyu/XuYuanCell.h"
#include "lumo/ui/displays/qiyu/ZhaoCaiCell.h"
#include "lumo/ui/displays/qiyu/ZhiDianCell.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/FudiManager.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "runtime/Bind.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::qiyu {

using components::VQLayerPageListRender;
using game::dataCenter::ClientDataType;
using lumo::ui::common::Loading;
using runtime::Value;

namespace {

// ONLY_ROUTE_KEY counts an arrival only if its key is exactly the rule's route key. Other keys of
// the same family reach the same cell without moving the count.
enum class Count { NO, YES, ONLY_ROUTE_KEY };

// The first rule that matches an arriving key names its cell's route key and whether the
// arrival counts as a reply of the request batch.
struct RouteRule {
    const char* match;
    // True looks for the text anywhere in the key; false asks for the whole key to be equal.
    bool contains;
    const char* routeKey;
    Count count;
};
// The order matters, since the search stops at the first hit; a broad substring rule must not
// stand ahead of a narrower one it would swallow. Claim results carry the route key of their
// query, so both arrive at one cell.
constexpr RouteRule ROUTES[] = {
    { ClientDataType::LEVEL_PRIZE_DATA.name, false, ClientDataType::LEVEL_PRIZE_DATA.name, Count::YES },
    { ClientDataType::LEVEL_GAIN_RES.name, false, ClientDataType::LEVEL_PRIZE_DATA.name, Count::YES },
    { "zhaocai", true, ClientDataType::ZHAOCAI_QUERY.name, Count::ONLY_ROUTE_KEY },
    { "langhuanfudi", true, ClientDataType::LANGHUANFUDI_QUERY.name, Count::ONLY_ROUTE_KEY },
    { ClientDataType::CONTINUOUS_LANDING_RESULT.name, false, ClientDataType::CONTINUOUS_LANDING_RESULT.name, Count::YES },
    { ClientDataType::CONTINUOUS_PRIZE_RESULT.name, false, ClientDataType::CONTINUOUS_LANDING_RESULT.name, Count::YES },
    { ClientDataType::CONSUME_REBATE_QUERY.name, false, ClientDataType::CONSUME_REBATE_QUERY.name, Count::YES },
    { ClientDataType::CONSUME_REBATE_GAIN.name, false, ClientDataType::CONSUME_REBATE_QUERY.name, Count::NO },
    { ClientDataType::TANBAO_OPEN.name, false, ClientDataType::TANBAO_OPEN.name, Count::NO },
    { ClientDataType::CAI_QUAN_DATA.name, false, ClientDataType::CAI_QUAN_DATA.name, Count::NO },
    { ClientDataType::CAI_QUAN_RESULT.name, false, ClientDataType::CAI_QUAN_DATA.name, Count::NO },
    { "kaorou", true, ClientDataType::KAOROU_FIRST_PAGE.name, Count::ONLY_ROUTE_KEY },
    { "xiulian", true, ClientDataType::XIULIAN_OPEN.name, Count::NO },
    { "monthCard", true, ClientDataType::MONTH_CARD_QUERY.name, Count::YES },
    { ClientDataType::INVITATION_CODE_QUERY.name, false, ClientDataType::INVITATION_CODE_QUERY.name, Count::YES },
    { ClientDataType::INVITATION_CODE_GAIN.name, false, ClientDataType::INVITATION_CODE_QUERY.name, Count::NO },
};

// The continuous-login cells that take an element of an arriving list, by element index.
constexpr int32_t CONTINUOUS_CELLS = 2;

// Type "abc" with index 1 gives "abc_1". route builds the same form to find the login cells and
// finishedOneZhiDian takes it apart again, so the format must stay the same in all three places.
std::string indexKey(const std::string& type, const Value& data)
{
    return type + "_" + std::to_string(data["index"].toInt32());
}

}

QiYuPage::Route QiYuPage::routeOf(const std::string& key)
{
    for (const auto& rule : ROUTES) {
        bool hit = rule.contains ? key.find(rule.match) != std::string::npos : key == rule.match;
        if (!hit)
            continue;
        bool counted = rule.count == Count::YES || (rule.count == Count::ONLY_ROUTE_KEY && key == rule.routeKey);
        return { rule.routeKey, counted };
    }
    // A key without a rule is routed under its own name and not counted; if no cell is registered
    // for it, route drops it.
    return { key, false };
}

QiYuPage::QiYuPage() : ActivityStripPage(&data::QiYuDataManager::showPage) {}

void QiYuPage::initialize()
{
    // Set before the window's own initialization, so that whatever this starts already finds the
    // manager. Without it createCells does nothing.
    if (auto data = center())
        _handle = data->qiyuData;
    UIWindow::initialize();
}

void QiYuPage::requestData()
{
    Loading::showLoading(10, "");
    auto& client = game::GameClient::inst().client();
    if (client) {
        client->modZhidian()->requestQuery();
        client->modLevelPrize()->requestQuery();
        client->modZhaocai()->requestQuery();
    }
    // A stored login list is replayed through setData as if it had just arrived; the server is
    // asked only when there is none. Stored prizes are replayed as well, but never requested here.
    Value logins = storedValue(ClientDataType::CONTINUOUS_LANDING_RESULT);
    if (!logins.isUndefined())
        setData(ClientDataType::CONTINUOUS_LANDING_RESULT.name, logins);
    else if (client)
        client->modFudi()->requestQueryForContinuousLogin();
    Value prizes = storedValue(ClientDataType::CONTINUOUS_PRIZE_RESULT);
    if (!prizes.isUndefined())
        setData(ClientDataType::CONTINUOUS_PRIZE_RESULT.name, prizes);
    bool askForDigs = true;
    auto data = center();
    if (auto digs = data ? data->fudiManager : nullptr) {
        // For the same activity as last time, the list is asked for only if it is missing. A
        // changed id is remembered and leaves the flag true, and so does having no manager.
        if (digs->preHuoDongID.strictEquals(digs->curHuoDOngID))
            askForDigs = digs->fudis.isNullish();
        else
            digs->preHuoDongID = digs->curHuoDOngID;
    }
    if (client) {
        client->modFudi()->requestQuery(askForDigs);
        int32_t level = data::support::playerLevel();
        // Activities with a level limit are queried only for players who have reached it; this one
        // also needs the manager, which holds the limit.
        if (_handle && level >= _handle->KAOROU_LEVEL)
            client->modTea()->requestQuery();
        if (level >= data::QiYuDataManager::XIULIAN_LEVEL)
            client->modPlayer()->requestOpenBiguan();
        client->modCZHuoDong()->requestOpenConsumeHuodong();
        client->modCZHuoDong()->requestOpenMonthCardHuodong();
        client->modCZHuoDong()->requestOpenInvPrize();
    }
    // Reset at the end, so the stored values replayed above do not count towards the new batch.
    _dataState = 0;
    _pageRequested = true;
}

void QiYuPage::onDataReady()
{
    _dataState += 1;
    // During a batch the cells are built once, when the count reaches BATCH_ARRIVALS. Outside a
    // batch each counted arrival rebuilds them at once.
    if (!_pageRequested || _dataState == BATCH_ARRIVALS) {
        // Cleared before the rebuild, so later arrivals are treated as single updates.
        _pageRequested = false;
        createCells();
    }
}

void QiYuPage::createCells()
{
    if (!_handle || !_scroll)
        return;
    // Handed to the call below and read further down to find the page of the preselected type.
    Value indexParamsGet = Value::newObject();
    auto rows = _handle->getQiYuAcitivities(indexParamsGet);
    // Emptied first because the loop enters the positions afresh; old entries could point at cells
    // that have moved or gone.
    _cellMap.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Value& row = rows[i];
        const auto* cls = data::support::cellClassOf(row["page"]);
        if (!cls)
            continue;
        int32_t position = static_cast<int32_t>(i);
        std::string type = row["type"].toString();
        bool guidance = type == ClientDataType::ZHIDIAN_DATA.name;
        auto standing = cellAt(position);
        // A cell of the right class already at this position is kept and only told its index;
        // otherwise a new one is created and added there.
        if (standing && cls->isInstance(*standing)) {
            _scroll->setCellIndex(standing.get(), position);
            if (guidance)
                standing->setData(ClientDataType::ZHIDIAN_DATA.name, row["data"]);
        } else if (auto cell = std::dynamic_pointer_cast<VQLayerPageListRender>(cls->create())) {
            // Guidance cells get their data here because setData does not route that key; it only
            // counts it.
            if (guidance)
                cell->setData(ClientDataType::ZHIDIAN_DATA.name, row["data"]);
            _scroll->addCellAt(cell, position);
        }
        // These two types can fill more than one row, so their keys carry the index; a plain type
        // would let one row overwrite another.
        if (guidance || type == ClientDataType::CONTINUOUS_LANDING_RESULT.name)
            setMapEntry(indexKey(type, row["data"]), position);
        else
            setMapEntry(type, position);
    }
    // Trims from the end, where cells beyond the current rows are left over.
    while (cellCount() > static_cast<int32_t>(rows.size())) {
        auto last = cellAt(cellCount() - 1);
        // Out of the list for now; its countdown must not run on.
        last->removeDisExceptData();
        _scroll->removeCell(last.get());
    }
    int32_t showPage = _handle->showPage;
    const std::string& preselected = _handle->showPageType;
    // A preselected type takes precedence over the remembered page, provided that the list
    // contains it.
    if (!preselected.empty() && indexParamsGet.has(preselected)) {
        showPage = indexParamsGet[preselected].toInt32();
        auto manager = _handle;
        // The preselection is cleared after a delay and not at once, so a rebuild within that time
        // still opens the same page.
        runtime::utils::setTimeout(manager.get(), [m = manager.get()] { m->showPageType.clear(); }, SHOW_TYPE_MS);
    }
    // A remembered page past the rows (an activity ended) shows the last cell.
    showPage = std::clamp(showPage, 0, std::max(0, cellCount() - 1));
    // The rows are moved away here and must not be read after this.
    showStrip(std::move(rows));
    onPageChanged(showPage, true);
}

// Two kinds of cell ask for fresh data when they become the current page; the others show what
// they already have.
void QiYuPage::updatePageView()
{
    auto current = cellAt(_currentPage);
    curentPageView = current;
    if (std::dynamic_pointer_cast<xiulian::XiuLianCell>(current)) {
        if (auto& client = game::GameClient::inst().client())
            client->modPlayer()->requestOpenBiguan();
    } else if (auto dice = std::dynamic_pointer_cast<tanbao::TanBaoCell>(current)) {
        dice->requestOpen();
    }
}

void QiYuPage::setData(const std::string& key, const Value& data)
{
    if (data.isNullish())
        return;
    // Any answer with content ends the loading display, even one that the next check then ignores.
    Loading::hideLoading();
    if (!_ready || isDisposed())
        return;
    // Player data concerns one kind of cell here, and only while it is the current page. It is
    // neither counted nor routed.
    if (key == ClientDataType::PLAYER_DATA.name) {
        if (auto fortune = std::dynamic_pointer_cast<ZhaoCaiCell>(cellAt(_currentPage)))
            fortune->onPlayerDataChanged();
        return;
    }
    // Only the count matters: the guidance content reaches its cells through the rows that
    // createCells reads.
    if (key == ClientDataType::ZHIDIAN_DATA.name) {
        onDataReady();
        return;
    }
    Route target = routeOf(key);
    // Counting first: the rebuild it may cause renews the map the item is routed through.
    if (target.counted)
        onDataReady();
    route(target.key, key, data);
}

void QiYuPage::route(const std::string& routeKey, const std::string& key, const Value& data)
{
    // The list is shared out by place: element 0 goes to the cell under index 0, element 1 to the
    // one under index 1. A list with one element leaves the second cell untouched. The original
    // key goes along, so the cell can tell logins from prizes.
    if (routeKey == ClientDataType::CONTINUOUS_LANDING_RESULT.name) {
        for (int32_t index = 0; index < CONTINUOUS_CELLS; ++index) {
            auto cell = cellAt(cellPosition(routeKey + "_" + std::to_string(index)));
            if (cell && data.isArray() && data.length() > static_cast<size_t>(index))
                cell->setData(key, data[static_cast<size_t>(index)]);
        }
        return;
    }
    if (auto cell = cellAt(cellPosition(routeKey)))
        cell->setData(key, data);
}

void QiYuPage::removeCellAt(int32_t position)
{
    auto cell = cellAt(position);
    if (!cell)
        return;
    // The cell leaves the list before it is disposed, so the list never holds a disposed one.
    _scroll->removeCell(cell.get());
    cell->dispose();
    // The cells behind moved down one place; their route keys follow them.
    std::erase_if(_cellMap, [position](const auto& entry) { return entry.second == position; });
    // With cells at 0 to 3 and position 1 removed, the entries for 2 and 3 become 1 and 2, while 0
    // stays.
    for (auto& entry : _cellMap) {
        if (entry.second > position)
            --entry.second;
    }
}

void QiYuPage::refreshStrip(bool)
{
    // If page 4 was the last of five and one cell is gone, 4 >= 4 holds and the page becomes 3. A
    // page still in range is left alone.
    if (_currentPage >= cellCount())
        onPageChanged(cellCount() - 1, false);
}

// Takes the guidance's index in the stored list, which is not its position among the cells; the
// first loop finds the one from the other. An index that no cell has changes nothing.
void QiYuPage::finishedOneZhiDian(int32_t index)
{
    int32_t position = -1;
    for (int32_t i = 0; i < cellCount(); ++i) {
        auto guidance = std::dynamic_pointer_cast<ZhiDianCell>(cellAt(i));
        if (guidance && guidance->zhiDianIndex() == index) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return;
    removeCellAt(position);
    // The stored list lost that guidance: the ones behind it moved up one place in it.
    const std::string prefix = std::string(ClientDataType::ZHIDIAN_DATA.name) + "_";
    // With guidances 0, 1 and 2 and number 1 finished, the cell that had 2 now has 1. Lower ones
    // keep their index.
    for (int32_t i = 0; i < cellCount(); ++i) {
        auto guidance = std::dynamic_pointer_cast<ZhiDianCell>(cellAt(i));
        if (!guidance || guidance->zhiDianIndex() <= index)
            continue;
        guidance->setZhiDianIndex(guidance->zhiDianIndex() - 1);
    }
    // The keys need the same shift as the cells. removeCellAt has already erased the finished
    // one's entry, so its key is free for the next to take.
    for (auto& entry : _cellMap) {
        if (entry.first.rfind(prefix, 0) != 0)
            continue;
        // Relies on indexKey having put nothing but the number after the prefix.
        int32_t listed = std::stoi(entry.first.substr(prefix.size()));
        if (listed > index)
            entry.first = prefix + std::to_string(listed - 1);
    }
    // Comes before the current cell is looked up, since the removal may have left _currentPage
    // past the end.
    refreshStrip(false);
    if (auto current = cellAt(_currentPage))
        current->createUIWidthData();
    if (_handle)
        showStrip(_handle->getQiYuAcitivities());
}

void QiYuPage::hideHuoDongPage()
{
    for (int32_t i = 0; i < cellCount(); ++i) {
        if (!std::dynamic_pointer_cast<LevelPrizeCell>(cellAt(i)))
            continue;
        removeCellAt(i);
        refreshStrip(false);
        if (_headerList) {
            _headerList->setSelectedItemIndex(_currentPage);
            if (_handle)
                _headerList->setDataProvider(Value::newArray(_handle->getQiYuAcitivities()));
        }
        // Stops after the first match: the removal has shifted the positions that the loop was
        // walking.
        return;
    }
}

void QiYuPage::onItemDataChanged()
{
    if (auto prayer = std::dynamic_pointer_cast<XuYuanCell>(cellAt(_currentPage)))
        prayer->updateItemCount();
}

void QiYuPage::addToCache()
{
    UIWindow::addToCache();
    if (auto current = cellAt(_currentPage))
        current->addToCache();
}

// Coming back from a battle only shows the loading display, and the flag is used up in doing so.
// Otherwise the current cell resets its view and the whole batch is requested again.
void QiYuPage::createFromCache()
{
    UIWindow::createFromCache();
    auto data = center();
    if (data && data->xueZhanData && data->xueZhanData->inBattle) {
        data->xueZhanData->inBattle = false;
        // Put off through callater so that it runs after this call and not inside it.
        callater([this] { showLoading(); });
        return;
    }
    if (auto current = cellAt(_currentPage))
        current->resetCacheView();
    requestData();
}

void QiYuPage::showLoading() { Loading::showLoading(10, ""); }

void QiYuPage::dispose()
{
    curentPageView.reset();
    // The flag lives in shared data and would outlast this page; left set, it would make a later
    // createFromCache skip its requests.
    if (auto data = center(); data && data->xueZhanData)
        data->xueZhanData->inBattle = false;
    ActivityStripPage::dispose();
}

}
