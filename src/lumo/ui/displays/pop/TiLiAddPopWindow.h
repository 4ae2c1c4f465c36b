#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::pop {

// The stamina purchase: it asks for the day's purchases when it builds, buys on OK, redraws
// from the data centre's record on `refreshTili`, and clears the campaign manager's `tiliPop`
// when it goes.
class TiLiAddPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::TiLiAddPopWindow";
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;
    void clickOk();
    void refreshTili() { ++_refreshes; }
    int32_t refreshCount() const { return _refreshes; }

private:
    int32_t _refreshes = 0;
};

}
