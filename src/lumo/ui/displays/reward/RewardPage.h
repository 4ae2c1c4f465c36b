#pragma once

#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::reward {

// The limited-time events ("0901"): one page per event in a swiped page list, lottery events
// on their own cell, and a strip of event headers that follows the page shown.
class RewardPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.reward::RewardPage";

    std::string className() const override { return NAME; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    void requestData();
    void onPageChanged(int32_t index, bool force = false);
    void list_scrollHandler(int32_t index);
    void dispose() override;

    int32_t currentPage() const { return _currentPage; }
    const std::vector<runtime::Ref<components::VQLayerPageListRender>>& cells() const { return _cells; }
    // The event a cell shows, as the page matches cells by its id.
    static runtime::Value eventOf(const components::VQLayerPageListRender& cell);

    components::layout::Handle<components::RewardHeaderList> _headerList;
    components::layout::Handle<components::VQLayerPageList> _scroll;

protected:
    void initialize() override;

private:
    void showEvents();
    void passGain(const runtime::Value& data);
    void passUpdates();
    void clearCells();

    runtime::Ref<data::RewardDataManager> _handle;
    std::vector<runtime::Ref<components::VQLayerPageListRender>> _cells;
    int32_t _currentPage = 0;
};

}
