#pragma once

#include "lumo/ui/displays/friend/EnYuanItemRenderer.h"

namespace lumo::ui::displays::friend_ {

// A friend: a message button; a tap opens the friend's window.
class FriendItemRenderer : public EnYuanItemRenderer {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::FriendItemRenderer";
    std::string className() const override { return NAME; }

    void leaveMessage();

protected:
    void onTouch(engine::events::TouchEvent& event) override;
    const RowButton* rowButton() const override;
};

}
