#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace toolkit::data {
class ListCollection;
}

namespace lumo::ui::displays::chongzhiyouli {

// The rebate window, as far as its rows go: it takes them from the rebate manager when it is
// built and again after a claim; closing it lets the manager forget it.
class ChongZhiYouLiPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhiyouli::ChongZhiYouLiPopWindow";
    ChongZhiYouLiPopWindow();
    std::string className() const override { return NAME; }

    void updateListData();
    void closeWindow() override;
    const runtime::Ref<toolkit::data::ListCollection>& rows() const { return _rows; }

protected:
    void configUI() override;

private:
    runtime::Ref<toolkit::data::ListCollection> _rows;
    int32_t _poolid = 0;
};

}
