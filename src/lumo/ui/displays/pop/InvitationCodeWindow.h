#pragma once

#include "lumo/ui/displays/pop/CodeInputWindow.h"

namespace lumo::ui::displays::pop {

// The invitation-code dialog: sends the code of the player who invited this one and closes.
class InvitationCodeWindow : public CodeInputWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::InvitationCodeWindow";
    std::string className() const override { return NAME; }

protected:
    Texts texts() const override;
    bool send(const std::string& code) override;
};

}
