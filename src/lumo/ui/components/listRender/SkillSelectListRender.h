#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/listRender/SkillRowBase.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A row of the skill choice: the skill's icon (a tap opens its details), name, grade, level,
// attribute, worth and who has it equipped, and the dot that selects the row.
class SkillSelectListRender : public SkillRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::SkillSelectListRender";
    using Row = layout::Row<SkillSelectListRender>;

    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool selected) override;
    double width() override;

    SkillIcon* cell() const { return _cell.get(); }
    PointRadioBox* check() const { return _check.get(); }

protected:
    layout::Built buildFixedParts(const layout::Options& options) override;
    layout::Built showItemParts(const data::rows::SkillRow& row) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    friend struct SelectRowParts2;
    static const Row kFixed[];
    static const Row kItem[];

    bool _isSelected = false;
    layout::Handle<engine::display::DisplayObject> _bg;
    layout::Handle<SkillIcon> _cell;
    layout::Handle<VQIconLabel> _levelLabel;
    layout::Handle<PointRadioBox> _check;
};

}
