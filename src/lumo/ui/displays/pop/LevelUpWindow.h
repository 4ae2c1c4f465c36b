#pragma once

#include "lumo/ui/components/SmallPopupWindow.h"

namespace lumo::ui::displays::pop {

// The player level-up window; its button closes it and shows the next parked dialog.
class LevelUpWindow : public components::SmallPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::LevelUpWindow";

    explicit LevelUpWindow(int32_t level) : _level(level) {}

    std::string className() const override { return NAME; }

    int32_t level() const { return _level; }
    void clickOk() { closeWindow(); }

private:
    int32_t _level;
};

}
