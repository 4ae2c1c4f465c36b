#pragma once

#include "lumo/ui/displays/pop/CodeInputWindow.h"

namespace lumo::ui::displays::pop {

// The gift-code dialog. It stays open while the code is checked: the reply replaces it by the
// result dialog, or a notice lets the player correct the code. One code is checked at a time.
class CDKeyWindow : public CodeInputWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CDKeyWindow";
    std::string className() const override { return NAME; }

protected:
    Texts texts() const override;
    bool ready() const override;
    bool send(const std::string& code) override;
};

}
