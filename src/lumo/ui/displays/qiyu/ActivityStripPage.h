#pragma once

#include <cstdint>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::components {
class ActivityHeaderList;
class VQLayerPageList;
class VQLayerPageListRender;
}
namespace lumo::ui::data {
class QiYuDataManager;
}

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

protected:
    explicit ActivityStripPage(Remembered remembered);
    // Makes the strip and the list; the activity pages are as high as the stage below it.
    void buildStrip();
    virtual void updatePageView() = 0;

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
