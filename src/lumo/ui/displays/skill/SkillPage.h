#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::skill {

class SkillPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillPage";
    std::string className() const override { return NAME; }

    // Redraws the fusion (skill training) view.
    void refreshRongHeUI() { ++_rongHeRefreshes; }
    int32_t rongHeRefreshCount() const { return _rongHeRefreshes; }

private:
    int32_t _rongHeRefreshes = 0;
};

}
