#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQListRender.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace lumo::ui::components {
class VQButton;
}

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
    void dispose() override;

    void onPizhun();
    void onJujue();

    std::vector<std::string> columns() const;
    const runtime::Ref<components::VQButton>& pizhunButton() const { return _pizhunBtn; }
    const runtime::Ref<components::VQButton>& jujueButton() const { return _jujueBtn; }

private:
    void removeAllDis();

    runtime::Ref<engine::display::Image> _cellbg;
    std::vector<runtime::Ref<engine::text::TextField>> _infoArr;
    runtime::Ref<components::VQButton> _jujueBtn;
    runtime::Ref<components::VQButton> _pizhunBtn;
};

}
