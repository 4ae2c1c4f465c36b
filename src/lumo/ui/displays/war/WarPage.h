#pragma once

#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::war {

class WarPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.war::WarPage";
    std::string className() const override { return NAME; }

    // Redraws the refreshed mission.
    void refreshQuest(const runtime::Value& res) { refreshed.push_back(res); }
    // Redraws every mission cell (sweep state and cooldown).
    void updateAllCell() { ++cellUpdates; }
    // Redraws the chapter meal row.
    void updateEated(const runtime::Value& eat) { eaten.push_back(eat); }

    std::vector<runtime::Value> refreshed;
    std::vector<runtime::Value> eaten;
    int32_t cellUpdates = 0;
};

}
