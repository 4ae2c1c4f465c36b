/*
 * Builds a strip of icons over a paged list and keeps the two on the same page. A tap on the strip
 * arrives in onPageChanged, which scrolls the list; a finished scroll arrives in
 * list_scrollHandler, which only reselects the icon, so the two do not chase each other. Both
 * store the page through remember and end in updatePageView. The derived hub supplies the queries,
 * the cells and the view update.
 */
#include "lumo/ui/displays/qiyu/ActivityStripPage.h"

#include "lumo/common/Constants.h"
#include "lumo/ui/components/ActivityHeaderList.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::qiyu {

using components::VQLayerPageListRender;
using namespace components::layout::vocabulary;
using lumo::common::Constants;

namespace {

// Must match the list row's own offset of -20 under the strip, or the list would miss the board's
// bottom. With u at 1, a strip at y 66 and 100 high gives 146.
double stripListTop(const Ctx& c) { return c["strip"].y() + c["strip"].height() - 20 * c.u; }

// The pages end on the bottom menu's top, which lies over the stage's foot.
double boardBottom() { return Constants::MainBoardHeight() > 0 ? Constants::MainBoardHeight() : Constants::StageHeight; }

}

const components::layout::Row<ActivityStripPage> ActivityStripPage::kStrip[] = {
    { .name = "strip", .kind = Kind::Custom, .y = r(66), .bind = to<&ActivityStripPage::_headerList>,
        .make = [](ActivityStripPage& page, const Ctx&) -> DisplayRef {
            auto strip = runtime::make<components::ActivityHeaderList>();
            strip->pageChangedFun = runtime::bind(&page, [&page](int32_t index) { page.onPageChanged(index); });
            return strip;
        } },
    // The list lies under the strip, whose lower edge overlaps it.
    { .name = "list", .kind = Kind::Custom, .width = fill,
        .height = [](const Ctx& c) { return boardBottom() - stripListTop(c); }, .y = below("strip", -20), .below = "strip",
        .bind = to<&ActivityStripPage::_scroll>, .make = [](ActivityStripPage& page, const Ctx&) -> DisplayRef {
            auto list = runtime::make<components::VQLayerPageList>("horizontal");
            list->setOnScrollComplete(runtime::bind(&page, [&page](int32_t index) { page.list_scrollHandler(index); }));
            return list;
        } },
};

ActivityStripPage::ActivityStripPage(Remembered remembered) : UIWindow(0), _remembered(remembered) {}

void ActivityStripPage::initUI()
{
    UIWindow::initUI();
    // Comes before createCells because it sets the shared page height that the cells are laid out
    // by.
    buildStrip();
    _ready = true;
    requestData();
    createCells();
}

void ActivityStripPage::buildStrip()
{
    components::layout::build(*this, kStrip);
    // The cells lay out for the list's own height, down to the menu's top, so none of their
    // buttons or lines stands under the menu.
    if (_scroll)
        data::QiYuDataManager::pageHeight = boardBottom() - _scroll->y();
}

int32_t ActivityStripPage::cellCount() const { return _scroll ? static_cast<int32_t>(_scroll->cells().size()) : 0; }

// A position outside the list, or a list not built yet, gives null, so callers must test the
// result.
runtime::Ref<VQLayerPageListRender> ActivityStripPage::cellAt(int32_t position) const
{
    if (!_scroll || position < 0 || position >= cellCount())
        return nullptr;
    return _scroll->cells()[static_cast<size_t>(position)];
}

int32_t ActivityStripPage::cellPosition(const std::string& routeKey) const
{
    for (const auto& [key, position] : _cellMap) {
        if (key == routeKey)
            return position;
    }
    return -1;
}

// Replacing in place keeps one entry per key and its order: setting a key to 2 and later to 5
// leaves a single entry holding 5.
void ActivityStripPage::setMapEntry(const std::string& routeKey, int32_t position)
{
    for (auto& entry : _cellMap) {
        if (entry.first == routeKey) {
            entry.second = position;
            return;
        }
    }
    _cellMap.emplace_back(routeKey, position);
}

void ActivityStripPage::showStrip(runtime::ValueArray rows)
{
    if (!_headerList)
        return;
    _headerList->setSelectedItemIndex(_currentPage);
    _headerList->setDataProvider(runtime::Value::newArray(std::move(rows)));
}

void ActivityStripPage::remember(int32_t page)
{
    _currentPage = page;
    // The member pointer picks which field of the manager is written; without a manager only
    // _currentPage changes.
    if (_handle)
        (*_handle).*_remembered = page;
}

void ActivityStripPage::onPageChanged(int32_t page, bool force)
{
    // Forcing repeats the scroll and the view update for a page that is already current.
    if (page == _currentPage && !force)
        return;
    remember(page);
    if (_scroll) {
        _scroll->setQiYuCellInitState(page);
        _scroll->scrollToPageIndex(page);
    }
    // The strip reselects its stored icon once its atlas is in; it must name this page then.
    if (_headerList)
        _headerList->setSelectedItemIndex(page);
    updatePageView();
}

void ActivityStripPage::list_scrollHandler(int32_t page)
{
    remember(page);
    if (_headerList)
        _headerList->setSelectedItemIndex(page);
    updatePageView();
}

void ActivityStripPage::dispose()
{
    // Cleared first, so that nothing arriving during the teardown finds the page marked as ready.
    _ready = false;
    _cellMap.clear();
    if (auto list = _scroll.ref())
        list->removeFromParent(true);
    if (auto strip = _headerList.ref())
        strip->removeFromParent(true);
    _scroll = nullptr;
    _headerList = nullptr;
    UIWindow::dispose();
}

}
