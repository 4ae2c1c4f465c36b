#pragma once

#include "lumo/ui/displays/chat/MessageInputWindow.h"

namespace lumo::ui::displays::chat {

// The window that sends one chat line to the world or the guild channel; the line shows when
// the server's record of it comes back.
class SendMessageWindow : public MessageInputWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chat::SendMessageWindow";
    static constexpr int32_t MESSAGE_POS__CHAT = 0;
    static constexpr int32_t MESSAGE_POS__CHAT_FAMILY = 1;

    explicit SendMessageWindow(int32_t chatType);
    std::string className() const override { return NAME; }

    int32_t chatType() const { return _chatType; }

protected:
    void send(const std::string& text) override;

private:
    int32_t _chatType;
};

}
