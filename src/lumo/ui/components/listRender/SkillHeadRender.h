#pragma once

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A head of the training strip: the product of one fusion recipe, a skill or an engraving.
// A tap shows that recipe's page.
class SkillHeadRender : public VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::SkillHeadRender";

    SkillHeadRender() : VQListRender(true) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    double width() override;
    double height() override;
    void flatten() override;
    void dispose() override;

    VQCell* cell() const { return _cell.get(); }

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    layout::Handle<VQCell> _cell;
};

}
