#pragma once

#include "lumo/ui/displays/friend/EnYuanItemRenderer.h"

namespace lumo::ui::displays::friend_ {

// A search result: an invite button that asks once and goes until the row's data is set again.
class AddFriendItemRenderer : public EnYuanItemRenderer {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::AddFriendItemRenderer";
    std::string className() const override { return NAME; }

    void invite();

protected:
    void onTouch(engine::events::TouchEvent& event) override;
    const RowButton* rowButton() const override;
};

}
