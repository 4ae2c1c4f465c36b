#pragma once

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A fusion target's head in the fusion panel's strip; a tap has the cultivation page show
// that target's page.
class RongHeHeadListRender : public VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::RongHeHeadListRender";

    RongHeHeadListRender() : VQListRender(true) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double width() override;
    double height() override;
    void flatten() override;

    RoleHeadCell* head() const { return _dis.get(); }

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    layout::Handle<RoleHeadCell> _dis;
};

}
