#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::friend_ {

// The leave-a-message dialog for a player.
class LeaveMessegeWindow : public lumo::ui::components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::LeaveMessegeWindow";

    LeaveMessegeWindow(int32_t serverId, int32_t playerId, std::string playerName)
        : VQPopupWindow(true), serverId(serverId), playerId(playerId), playerName(std::move(playerName))
    {
    }
    std::string className() const override { return NAME; }

    int32_t serverId;
    int32_t playerId;
    std::string playerName;
};

}
