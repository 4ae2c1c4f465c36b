#pragma once

#include "lumo/ui/components/listRender/SquareHeadTile.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A fusion target's head in the fusion panel's strip; a tap has the cultivation page show
// that target's page.
class RongHeHeadListRender : public SquareHeadTile {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::RongHeHeadListRender";

    RongHeHeadListRender() = default;
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;

    RoleHeadCell* head() const;

protected:
    void onTouch(engine::events::TouchEvent& event) override;
};

}
