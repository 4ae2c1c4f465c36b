#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::bottom {

// The bottom menu board of the UI shell; the shell shows its home-page buttons on the home
// page only.
class BottomPage : public lumo::ui::components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bottom::BottomPage";
    std::string className() const override { return NAME; }

    virtual void showIndexButtons() { _indexButtonsShown = true; }
    virtual void hideIndexButtons() { _indexButtonsShown = false; }
    bool indexButtonsShown() const { return _indexButtonsShown; }

private:
    bool _indexButtonsShown = false;
};

}
