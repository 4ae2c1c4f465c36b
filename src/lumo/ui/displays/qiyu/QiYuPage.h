#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityStripPage.h"

namespace lumo::ui::displays::qiyu {

// The activity hub, page "04": a strip of activity icons over a paged list of one cell per
// activity. It sends the activities' queries when it opens, rebuilds its cells once enough
// replies came, and hands every item that arrives to the cell of its route key.
class QiYuPage : public ActivityStripPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::QiYuPage";
    // Counted replies of a request batch before the cells are rebuilt.
    static constexpr int32_t BATCH_ARRIVALS = 4;
    static constexpr double SHOW_TYPE_MS = 3000;

    // Where an item goes and whether it counts as a reply of the batch.
    struct Route {
        std::string key;
        bool counted;
    };
    static Route routeOf(const std::string& key);

    QiYuPage();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using UIWindow::setData;
    // The guidance of that stored index was thanked: its cell goes.
    void finishedOneZhiDian(int32_t index);
    // Every level prize is claimed: the level-prize cell goes.
    void hideHuoDongPage();
    // The bag changed: the prayer cell recounts while current.
    void onItemDataChanged();
    void requestData() override;
    void createCells() override;
    void addToCache() override;
    void dispose() override;

    // The cell on view; kept as the current page changes.
    runtime::WeakRef<components::VQToolkitControl> curentPageView;

    int32_t dataState() const { return _dataState; }
    bool pageRequested() const { return _pageRequested; }

protected:
    void initialize() override;
    void createFromCache() override;

private:
    void onDataReady();
    void updatePageView() override;
    void route(const std::string& routeKey, const std::string& key, const runtime::Value& data);
    void removeCellAt(int32_t position);
    void refreshStrip(bool withIndexTable);
    void showLoading();

    int32_t _dataState = 0;
    bool _pageRequested = false;
};

}
