#pragma once

#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/listRender/EquipRowBase.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::chongzhu {

// A tick row of the smelt tab: the piece, and a tick that keeps its uid in the manager's
// smelt selection (once, however often it is ticked).
class FenJieListRender : public components::listRender::EquipRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhu::FenJieListRender";

    FenJieListRender();
    std::string className() const override { return NAME; }

    bool isselected() const { return _isSelected; }
    void setIsselected(bool value);

    const Handle<components::LeafCheckBox>& check() const { return _check; }

protected:
    void buildOwn() override {}
    void fillOwn() override;
    void placeRefineMark(engine::display::Image& mark) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const components::layout::Row<FenJieListRender> kCheck[];

    bool _isSelected = false;
    Handle<components::LeafCheckBox> _check;
};

}
