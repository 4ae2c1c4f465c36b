#pragma once

#include "lumo/ui/components/listRender/TaBenRowBase.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::taben {

// A row of the engraving chooser: one unset engraving of the skill; a tap on its background
// selects it, a second tap clears the selection. It keeps its selection to itself.
class TaBenSelectListRender : public components::listRender::TaBenRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.displays.taben::TaBenSelectListRender";
    using OwnRow = components::layout::Row<TaBenSelectListRender>;

    TaBenSelectListRender() : TaBenRowBase(false) {}
    std::string className() const override { return NAME; }

    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool selected) override;
    double width() override;

    components::PointRadioBox* check() const { return _check.get(); }

protected:
    runtime::Ref<engine::textures::TextureAtlas> partsAtlas() const override;
    uint32_t textColour() const override { return 0xFFFFFE; }
    bool backgroundTaps() const override { return true; }
    void buildOwnParts(const components::layout::Options& options) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const OwnRow kOwn[];
    bool _isSelected = false;
    components::layout::Handle<components::PointRadioBox> _check;
};

}
