/*
 * Runs the events window: it asks the server for the event list, makes one cell per event and
 * keeps the header strip and the paged list on the same page. Opening the window builds the strip
 * and sends the query, and the answers arrive in setData, whose key chooses between building all
 * pages, passing on a gain and passing on updates. Cells are matched to answers by event id. A
 * choice in the strip moves the list through onPageChanged, and a finished scroll moves the strip
 * through list_scrollHandler; both record the page in _currentPage and the shared reward data.
 */
#include "lumo/ui/displays/reward/RewardPage.h"

#include "lumo/common/Constants.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/LTHuodongProcessor.h"
#include "lumo/net/data/huodong/lt/LTHuodongData.h"
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongPrizes.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/RewardHeaderList.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RewardDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/reward/ChouJiangCell.h"
#include "lumo/ui/displays/reward/RewardCell.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::reward {

using namespace components::layout;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::huodong::lt::LTHuodongData;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

namespace {

const Row<RewardPage> kStrip[] = {
    { .name = "strip", .kind = Kind::Custom, .y = r(67), .bind = to<&RewardPage::_headerList>,
        .make = [](RewardPage& page, const Ctx&) -> DisplayRef {
            auto strip = runtime::make<components::RewardHeaderList>();
            strip->pageChangedFun = runtime::bind(&page, [&page](int32_t index) { page.onPageChanged(index); });
            return strip;
        } },
};

// The pages' height is read before their place is set, so both take the top from here.
double pagesTop(const Ctx& c)
{
    auto& strip = c.owner<RewardPage>()._headerList;
    // With the strip at 134 and u = 2 the pages start at 134 + 270 = 404; without a strip they
    // start at 270.
    return (strip ? strip->y() : 0) + 135 * c.u;
}

// Made again for every event list.
const Row<RewardPage> kPages[] = {
    { .name = "pages", .kind = Kind::Custom, .width = fill,
        .height = [](const Ctx& c) { return c.B - pagesTop(c); }, .y = pagesTop,
        .bind = to<&RewardPage::_scroll>,
        .make = [](RewardPage& page, const Ctx&) -> DisplayRef {
            auto list = runtime::make<components::VQLayerPageList>("horizontal");
            list->setOnScrollComplete(runtime::bind(&page, [&page](int32_t index) { page.list_scrollHandler(index); }));
            return list;
        } },
};

// A lottery event draws its prizes at random: its first line says so.
bool isLottery(const LTHuodongData& event)
{
    // The checks run from left to right, so an event with no lines or an empty first line counts
    // as a plain one.
    return !event.prizes.empty() && event.prizes.front() && event.prizes.front()->prizeType.value_or("") == "random";
}

// Gives -1 for a value that holds no event record.
int32_t idOf(const runtime::Value& event)
{
    auto record = event.as<LTHuodongData>();
    return record ? record->id : -1;
}

}

void RewardPage::initialize()
{
    // Without a data centre _handle stays null, which is why the later methods test it before use.
    if (auto data = center())
        _handle = data->rewardData;
    if (_handle)
        _handle->initData();
    UIWindow::initialize();
}

void RewardPage::initUI()
{
    UIWindow::initUI();
    // The strip has to exist before any pages are built, because their top is measured from it.
    build(*this, kStrip);
    clearCells();
    requestData();
    lumo::common::mp3::MP3Player::getInstance().playMp3("xianshihuodong");
}

void RewardPage::requestData()
{
    common::Loading::showLoading(10, "");
    data::support::send([](net::client::VQClient& client) { client.modLTHuodong()->requestLTQuery(); });
}

void RewardPage::setData(const std::string& key, const runtime::Value& data)
{
    // Empty data returns before the loading sign is hidden, so it doesn't count as an answer.
    if (data.isNullish())
        return;
    common::Loading::hideLoading();
    // An answer that comes while the window is off the stage or its atlas isn't loaded hides the
    // loading sign but is otherwise dropped.
    if (!inStage || !atlasLoadComplete())
        return;
    if (key == ClientDataType::REWARD_PAGE)
        showEvents();
    else if (key == ClientDataType::REWARD_GET_GAIN)
        passGain(data);
    else if (key == ClientDataType::REWARD_UPDATE)
        passUpdates();
}

// The two kinds of cell each have their own data(), so the type has to be found out first. Any
// other cell gives an empty value, which idOf turns into -1.
runtime::Value RewardPage::eventOf(const components::VQLayerPageListRender& cell)
{
    if (auto* event = dynamic_cast<const RewardCell*>(&cell))
        return event->data();
    if (auto* lottery = dynamic_cast<const ChouJiangCell*>(&cell))
        return lottery->data();
    return runtime::Value();
}

void RewardPage::showEvents()
{
    runtime::Value list = _handle ? _handle->getRewardList() : runtime::Value();
    // An empty list leaves the pages already shown untouched, as nothing has been cleared yet.
    if (!list.isArray() || list.length() == 0)
        return;
    clearCells();
    // The old list goes before kPages is built again, otherwise both would lie on the window.
    if (_scroll)
        _scroll->removeFromParent(true);
    build(*this, kPages);
    if (!_scroll)
        return;
    // Set after the list is placed, as it needs its y, and before the first cell is made. A board
    // 1136 high with the list at 204 gives 932.
    data::RewardDataManager::pageHeight = Constants::MainBoardHeight() - _scroll->y();
    int32_t opening = -1;
    for (size_t i = 0; i < list.length(); ++i) {
        const runtime::Value& event = list[i];
        auto record = event.as<LTHuodongData>();
        if (!record)
            continue;
        runtime::Ref<components::VQLayerPageListRender> cell;
        if (isLottery(*record)) {
            cell = runtime::make<ChouJiangCell>(record, true);
        } else {
            auto plain = runtime::make<RewardCell>();
            // The cell gets its event before it joins the list, so it has data whenever the list
            // asks it to build.
            plain->setData(ClientDataType::REWARD_PAGE.name, event);
            cell = plain;
        }
        // The first event with something to collect is opened. The number of cells so far is its
        // page, so entries skipped above don't shift it: prizeNum values of 0, 0 and 3 open page
        // 2.
        if (opening < 0 && record->prizeNum > 0)
            opening = static_cast<int32_t>(_cells.size());
        _cells.push_back(cell);
        _scroll->addCell(cell);
    }
    if (_headerList)
        _headerList->setDataProvider(list);
    // Forced, because the new list must be set up even if its opening page has the same number as
    // the current one. With nothing to collect, page 0 opens.
    onPageChanged(opening < 0 ? 0 : opening, true);
}

void RewardPage::passGain(const runtime::Value& data)
{
    auto gain = data.as<net::data::huodong::lt::LTHuodongGainRes>();
    if (!gain)
        return;
    for (auto& cell : _cells) {
        // Cells of other events aren't told about the gain.
        if (idOf(eventOf(*cell)) == gain->id)
            cell->setData(ClientDataType::REWARD_GET_GAIN.name, data);
    }
}

void RewardPage::passUpdates()
{
    runtime::Value updates = _handle ? _handle->getUpdateList() : runtime::Value();
    if (_cells.empty() || !updates.isArray() || updates.length() == 0)
        return;
    runtime::Value provider = _headerList ? _headerList->dataProvider() : runtime::Value();
    // The strip is given its data once after the loops, and only if an entry was really replaced.
    bool changed = false;
    for (size_t i = 0; i < _cells.size(); ++i) {
        int32_t id = idOf(eventOf(*_cells[i]));
        for (const auto& updated : updates.asArray()) {
            if (idOf(updated) != id)
                continue;
            _cells[i]->setData(ClientDataType::REWARD_UPDATE.name, updated);
            if (provider.isArray() && i < provider.length()) {
                provider.asArray()[i] = updated;
                changed = true;
            }
        }
    }
    if (changed && _headerList)
        _headerList->setDataProvider(provider);
}

void RewardPage::onPageChanged(int32_t index, bool force)
{
    // Stops the round trip when the strip reports the page that is already current.
    if (index == _currentPage && !force)
        return;
    _currentPage = index;
    if (_handle)
        _handle->activityPage = index;
    if (_scroll) {
        // The target page is announced to the list before the scroll towards it begins.
        _scroll->setQiYuCellInitState(index);
        _scroll->scrollToPageIndex(index);
    }
    if (_headerList)
        _headerList->setSelectedItemIndex(index);
}

void RewardPage::list_scrollHandler(int32_t index)
{
    // The list already stands on this page, so it isn't scrolled again. _currentPage is set before
    // the strip is, so a report of the same index from the strip ends at the first check in
    // onPageChanged.
    _currentPage = index;
    if (_handle)
        _handle->activityPage = index;
    if (_headerList)
        _headerList->setSelectedItemIndex(index);
}

void RewardPage::clearCells()
{
    // Dropping the references alone wouldn't do, as the paged list was given the same cells; each
    // is disposed explicitly first.
    for (auto& cell : _cells)
        cell->dispose();
    _cells.clear();
}

void RewardPage::dispose()
{
    // The cells are taken down while the window and its list still exist, and only then does the
    // base class dispose the rest.
    clearCells();
    _handle = nullptr;
    UIWindow::dispose();
}

}
