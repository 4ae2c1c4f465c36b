#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::components {
class ActivityHeaderList;
class VQLayerPageList;
class VQLayerPageListRender;
}
namespace lumo::ui::data {
class CanJuanDataManager;
class QiYuDataManager;
}

namespace lumo::ui::displays::fire {

// The fight hub, page "09": a strip of activity icons over a paged list of the world boss, the
// trial tower and one page per six fragment skills. It asks only for the fragments; every
// other item reaches the cell of its key.
class FirePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fire::FirePage";

    // The cell key an arriving item goes to; empty for the keys the page handles itself.
    static std::string routeOf(const std::string& key);

    FirePage();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using UIWindow::setData;
    void requestData();
    void createCells();
    void onPageChanged(int32_t index, bool force = false);
    // The list settled on `index` after a swipe.
    void list_scrollHandler(int32_t index);
    void onCanJuanDataChanged(const runtime::Value& data);
    // Clamps the current page to the last cell; false without cells.
    bool checkCellIndex();
    // The cell on view, null without cells.
    runtime::Ref<components::VQLayerPageListRender> curentPageView();
    void addToCache() override;
    void dispose() override;

    int32_t currentPage() const { return _currentPage; }
    int32_t cellCount() const;
    runtime::Ref<components::VQLayerPageListRender> cellAt(int32_t position) const;
    int32_t cellPosition(const std::string& cellKey) const;
    const components::layout::Handle<components::ActivityHeaderList>& headerList() const { return _headerList; }
    const components::layout::Handle<components::VQLayerPageList>& scroll() const { return _scroll; }

protected:
    void initialize() override;
    void initUI() override;
    void createFromCache() override;

private:
    static const components::layout::Row<FirePage> kLayout[];

    void updatePageView();
    void forward(const std::string& cellKey, const std::string& key, const runtime::Value& data);

    bool _ready = false;
    int32_t _currentPage = -1;
    runtime::Ref<data::QiYuDataManager> _handle;
    runtime::Ref<data::CanJuanDataManager> _canJuanHandle;
    components::layout::Handle<components::ActivityHeaderList> _headerList;
    components::layout::Handle<components::VQLayerPageList> _scroll;
    std::vector<std::pair<std::string, int32_t>> _cellMap;
};

}
