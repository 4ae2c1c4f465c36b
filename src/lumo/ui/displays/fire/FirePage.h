#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/displays/qiyu/ActivityStripPage.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::fire {

// The fight hub, page "09": a strip of activity icons over a paged list of the world boss, the
// trial tower and one page per six fragment skills. It asks only for the fragments; every
// other item reaches the cell of its key.
class FirePage : public qiyu::ActivityStripPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fire::FirePage";

    // The cell key an arriving item goes to; empty for the keys the page handles itself.
    static std::string routeOf(const std::string& key);

    FirePage();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using UIWindow::setData;
    void requestData() override;
    void createCells() override;
    void onCanJuanDataChanged(const runtime::Value& data);
    // Clamps the current page to the last cell; false without cells.
    bool checkCellIndex();
    // The cell on view, null without cells.
    runtime::Ref<components::VQLayerPageListRender> curentPageView();
    void addToCache() override;

protected:
    void initialize() override;
    void createFromCache() override;

private:
    void updatePageView() override;
    void forward(const std::string& cellKey, const std::string& key, const runtime::Value& data);

    runtime::Ref<data::CanJuanDataManager> _canJuanHandle;
};

}
