#pragma once

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

namespace engine::display {
class Image;
}
namespace lumo::ui::components {
class PointRadioBox;
}

namespace lumo::ui::displays::taben {

// A row of the engraving chooser: one unset engraving of the skill; a tap on its background
// selects it, a second tap clears the selection.
class TaBenSelectListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.taben::TaBenSelectListRender";
    using Row = components::layout::Row<TaBenSelectListRender>;

    TaBenSelectListRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool selected) override;
    double width() override;
    double height() override;
    void dispose() override;

    components::PointRadioBox* check() const { return _check.get(); }
    engine::display::Image* background() const { return _bg.get(); }

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    friend struct SelectRowParts;
    static const Row kRow[];
    void tapRow(engine::events::TouchEvent& event) { touchEventHandle(event); }

    bool _isSelected = false;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<components::PointRadioBox> _check;
};

}
