#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// A hub page of a strip of activity icons over a horizontally paged list of one cell per
// icon: the activity and the fight hubs. Turning either turns the other, and the activity
// manager remembers the page on view in the field the hub names.
class ActivityStripPage : public lumo::ui::displays::UIWindow {
public:
    using Remembered = int32_t data::QiYuDataManager::*;

    void onPageChanged(int32_t page, bool force = false);
    // The list settled on `page` after a swipe.
    void list_scrollHandler(int32_t page);
    void dispose() override;

    int32_t currentPage() const { return _currentPage; }
    int32_t cellCount() const;
    runtime::Ref<components::VQLayerPageListRender> cellAt(int32_t position) const;
    const components::layout::Handle<components::ActivityHeaderList>& headerList() const { return _headerList; }
    const components::layout::Handle<components::VQLayerPageList>& scroll() const { return _scroll; }
    // The cell position of a route key, -1 when it has none.
    int32_t cellPosition(const std::string& routeKey) const;
    const std::vector<std::pair<std::string, int32_t>>& cellMap() const { return _cellMap; }

    // The hub's queries, and its cells made again from the rows its manager lists.
    virtual void requestData() = 0;
    virtual void createCells() = 0;

protected:
    explicit ActivityStripPage(Remembered remembered);
    // The strip and the list, then the queries and the cells.
    void initUI() override;
    // Makes the strip and the list; the activity pages are as high as the stage below it.
    void buildStrip();
    virtual void updatePageView() = 0;
    // The route key's position, replaced where the key has one.
    void setMapEntry(const std::string& routeKey, int32_t position);
    // The strip shows the rows, the current page selected.
    void showStrip(runtime::ValueArray rows);

    // Set once the page's build is done; items before it only hide the indicator.
    bool _ready = false;
    std::vector<std::pair<std::string, int32_t>> _cellMap;
    int32_t _currentPage = -1;
    runtime::Ref<data::QiYuDataManager> _handle;
    components::layout::Handle<components::ActivityHeaderList> _headerList;
    components::layout::Handle<components::VQLayerPageList> _scroll;

private:
    static const components::layout::Row<ActivityStripPage> kStrip[];

    void remember(int32_t page);

    Remembered _remembered;
};

}
