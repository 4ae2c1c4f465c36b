#pragma once

#include "lumo/ui/components/listRender/SquareHeadTile.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A head of the training strip: the product of one fusion recipe, a skill or an engraving.
// A tap shows that recipe's page.
class SkillHeadRender : public SquareHeadTile {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::SkillHeadRender";

    SkillHeadRender() = default;
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    void dispose() override;

    VQCell* cell() const;

protected:
    void onTouch(engine::events::TouchEvent& event) override;
};

}
