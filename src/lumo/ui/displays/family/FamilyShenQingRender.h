#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// One applicant: name, level and arena rank, with approve and reject for the leader and the
// deputy. The row never changes itself after a decision; the next list shows the outcome.
class FamilyShenQingRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyShenQingRender";
    FamilyShenQingRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double width() override;
    double height() override;

    void onPizhun();
    void onJujue();

    std::vector<std::string> columns() const;
    const components::layout::Handle<components::VQButton>& pizhunButton() const { return _pizhunBtn; }
    const components::layout::Handle<components::VQButton>& jujueButton() const { return _jujueBtn; }
    // Binds a column's text, in column order.
    bool addColumn(const runtime::Ref<engine::display::DisplayObject>& made);

private:
    static const components::layout::Row<FamilyShenQingRender> kLayout[];

    components::layout::Handle<engine::display::Image> _cellbg;
    std::vector<components::layout::Handle<engine::text::TextField>> _infoArr;
    components::layout::Handle<components::VQButton> _jujueBtn;
    components::layout::Handle<components::VQButton> _pizhunBtn;
};

}
