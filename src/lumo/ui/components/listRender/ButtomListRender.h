#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// Shows one of the bottom main menu's own buttons; the menu keeps and reuses them, so the
// renderer never disposes one.
class ButtomListRender : public VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::ButtomListRender";

    ButtomListRender() = default;
    std::string className() const override { return NAME; }

    double width() override;
    double height() override;
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    void dispose() override;

    const runtime::Ref<bottomMenu::BtnBottomMenuItem>& dis() const { return _dis; }

private:
    runtime::Ref<bottomMenu::BtnBottomMenuItem> _dis;
};

}
