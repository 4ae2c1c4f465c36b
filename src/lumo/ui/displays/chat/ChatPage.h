#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::chat {

class ChatPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chat::ChatPage";
    std::string className() const override { return NAME; }
};

}
