#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/listRender/SkillRowBase.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A row of the skill bag: icon, name, level, quality, attribute, worth and who has it
// equipped; a tap on the icon opens the skill's details, the button leads to comprehension.
class SkillListRender : public SkillRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::SkillListRender";
    using Row = layout::Row<SkillListRender>;

    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;

    // The comprehension button: the row becomes the comprehension target, the skill bag the
    // page to come back to.
    void onThink();

    SkillIcon* cell() const { return _cell.get(); }
    VQButton* thinkButton() const { return _strengthBtn.get(); }

protected:
    layout::Built buildFixedParts(const layout::Options& options) override;
    layout::Built showItemParts(const data::rows::SkillRow& row) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    friend struct SkillRowParts;
    static const Row kFixed[];
    static const Row kItem[];
    layout::Handle<SkillIcon> _cell;
    layout::Handle<engine::display::Image> _levelIcon;
    layout::Handle<VQButton> _strengthBtn;
};

}
