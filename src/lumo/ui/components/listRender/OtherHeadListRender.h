#pragma once

#include "lumo/ui/components/listRender/HeadListRender.h"

namespace lumo::ui::components::listRender {

// A head of another player's crew strip: the same items, but a tap only tells the strip which
// one it was; nothing of the player's own crew changes.
class OtherHeadListRender : public HeadListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::OtherHeadListRender";
    std::string className() const override { return NAME; }

protected:
    void onTouch(engine::events::TouchEvent& event) override;
};

}
