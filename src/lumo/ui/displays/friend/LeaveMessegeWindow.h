#pragma once

#include <string>

#include "lumo/ui/displays/chat/MessageInputWindow.h"

namespace lumo::ui::displays::friend_ {

// The window that leaves a message for one player; it goes to the player as mail. The name is
// kept with the window and not shown.
class LeaveMessegeWindow : public chat::MessageInputWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::LeaveMessegeWindow";
    static constexpr const char* DEFUALT_TEXT = "留言";

    LeaveMessegeWindow(int32_t serverId, int32_t playerId, std::string playName);
    std::string className() const override { return NAME; }

    int32_t serverId() const { return _serverId; }
    int32_t playerId() const { return _playerId; }
    const std::string& playName() const { return _playName; }

protected:
    void send(const std::string& text) override;

private:
    int32_t _serverId;
    int32_t _playerId;
    std::string _playName;
};

}
